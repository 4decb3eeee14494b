// Team templates and their share codes; account data, mail and used codes from the web service.
#include <algorithm>
#include <stdexcept>

#include "units/Adventurer.h"
#include "config/EquipConfig.h"
#include "config/NPCConfig.h"
#include "config/ProfessionConfig.h"
#include "core/Encryptor.h"
#include "core/Guid.h"
#include "core/MsgManager.h"
#include "units/EquipData.h"
#include "player/PlayerData.h"
#include "platform/base/Json.h"

namespace Varnok::Base {

namespace {
// Saves line-ups as templates, turns them into share codes and back, and takes over account data
// and mail. A code is the template's JSON, enciphered, wrapped as JSON again and put into text
// form; reading undoes these layers in reverse and then passes the hero and each role through
// CheckRole. Reading returns a template without adding it to teamTemplateLst. The account id and
// name stored by UpdateAccountInfo are what new templates are stamped with.
constexpr std::size_t MaxTemplateRoles = 5;  // the formation holds six: the hero and five more
constexpr int32_t MaxUnitLevel = 12;
// A full line-up with its equipment stays far below this; anything longer is not read at all.
constexpr std::size_t MaxShareCodeChars = 256 * 1024;


// A role read from outside must name rows that exist and stay within the game's ranges.
void CheckRole(const RoleDataPtr& role, const std::string& which) {
    // Always throws, so the checks after the null test can use role freely. The text names the
    // role at fault through which.
    auto bad = [&](const std::string& why) { throw std::invalid_argument("team template: " + which + " " + why); };
    if (!role) bad("is missing");
    // An NPC id other than 0 decides alone: the profession is then not looked up.
    if (role->npcId != 0) {
        if (!Config::NPCConfigManager::Instance().GetConfig(role->npcId))
            bad("names NPC " + std::to_string(role->npcId) + ", which does not exist");
    } else if (!Config::ProfessionConfigManager::Instance().GetConfig(role->profession)) {
        bad("names profession " + std::to_string(role->profession) + ", which does not exist");
    }
    // The text states the range by hand, so it has to change together with MaxUnitLevel.
    if (role->level < 1 || role->level > MaxUnitLevel) bad("has level " + std::to_string(role->level) + " (1 to 12)");
    if (role->soldierBreakCount < 0 || role->soldierBreakCount > 4) bad("has a break count out of range");
    if (role->professionLevel < 0 || role->professionLevel > Adventurer::MaxProfessionLevel)
        bad("has a profession level out of range");
    if (role->professionMasterPoint < 0 || role->professionMasterPoint > Adventurer::MaxProfessionPoint)
        bad("has profession points out of range");
    // Both rates run from 0 to 100, and both ends are allowed.
    if (role->hpRate < 0 || role->hpRate > 100 || role->bpRate < 0 || role->bpRate > 100)
        bad("has a health rate out of range");
    if (role->abilitys.size() > 6) bad("has more than six abilities");
    // Only the range is tested, not whether an ability with that number exists.
    for (int32_t a : role->abilitys)
        if (a < 0 || a > 9999) bad("has an ability out of range");
    // Worn and mission equipment follow the same rules. The mission list is optional, hence the
    // plain pointer that may be null.
    for (const auto* list : {&role->equipList, role->missionEquipLst.get()}) {
        if (!list) continue;
        for (const auto& piece : *list) {
            // A null piece or an id of 0 is an empty slot and passes.
            if (!piece || piece->equipId == 0) continue;
            if (!Config::EquipConfigManager::GetEquipConfig(piece->equipId))
                bad("wears equipment " + std::to_string(piece->equipId) + ", which does not exist");
            if (piece->level < 1 || piece->level > EquipData::MaxLevel) bad("wears equipment of a level out of range");
        }
    }
}
}  // namespace

// The hero and the roles are stored as role data made from the units. The new guid tells apart two
// templates with the same name and team.
void PlayerData::AddNewTemplate(const std::string& name, const Adventurer& heroRole, const AdventurerList& roleLst) {
    auto t = std::make_shared<TeamTemplate>();
    t->heroRole = std::make_shared<SerializableRoleData>(heroRole);
    t->roleLst = Utils::AdventurerLstToRoleDataLst(roleLst);
    t->accountId = accountId;
    t->accountName = userName;
    t->guid = Utils::GetGuid();
    t->name = name;
    teamTemplateLst.push_back(t);
    MsgManager::Instance().DispatchMsg(EEvent::TeamTemplateChanged);
}

// Looks for the same object and not for equal content. The message is sent even if nothing was
// removed.
void PlayerData::DeleteTemplate(const TeamTemplatePtr& teamTemplate) {
    std::erase(teamTemplateLst, teamTemplate);
    MsgManager::Instance().DispatchMsg(EEvent::TeamTemplateChanged);
}

// ReadShareCode undoes these steps in the opposite order, so a change to either one needs the same
// change in the other, and codes already handed out would stop being readable.
std::string PlayerData::ToShareCode(const TeamTemplate& teamTemplate) {
    ByteData bytes(Utils::SaveCipher().EncodeStringIntoByte(Json::ToJson(teamTemplate)));
    return Utils::Encryptor::StringToString64(Json::ToJson(bytes));
}

// Text that cannot be decoded and a team that breaks a rule both end in invalid_argument, so a
// caller handles one kind of error.
TeamTemplatePtr PlayerData::ReadShareCode(const std::string& code) {
    // Tested before any decoding, so an overlong text costs no work. Exactly 262144 characters
    // still pass.
    if (code.size() > MaxShareCodeChars) throw std::invalid_argument("team template: the share code is too long");
    auto t = std::make_shared<TeamTemplate>();
    // Any failure in the text form, the cipher or the JSON becomes the same short message, which
    // keeps the inner error texts from the player.
    try {
        ByteData bytes;
        Json::FromJson(Utils::Encryptor::String64ToString(code), bytes);
        auto node = Json::ParseText(Utils::SaveCipher().DecodeByte(bytes.dataLst));
        // Asks for the hero's key up front, so that some other JSON object is not read as a team.
        if (!node.is_object() || !node.contains("heroRole")) throw std::invalid_argument("not a team");
        Json::Read(node, *t);
    } catch (const std::invalid_argument&) {
        throw std::invalid_argument("this share code is not a team template");
    } catch (const std::exception&) {
        throw std::invalid_argument("this share code is not a team template");
    }
    // These checks stand outside the try block, so their precise reasons reach the caller and are
    // not replaced by the general message.
    if (t->roleLst.size() > MaxTemplateRoles) throw std::invalid_argument("team template: more than five roles");
    CheckRole(t->heroRole, "hero");
    for (std::size_t i = 0; i < t->roleLst.size(); ++i) CheckRole(t->roleLst[i], "role " + std::to_string(i + 1));
    return t;
}

void PlayerData::UpdateAccountInfo(const AccountInfo& info) {
    accountId = info.id;
    userName = info.nickName;
    portraitIndex = info.portrait;
}

// Replaces the whole list; mails that are not in the new one are gone.
void PlayerData::SetMailLst(std::vector<MailPtr> mails) {
    mailLst = std::move(mails);
    MsgManager::Instance().DispatchMsg(EEvent::MailChanged);
}

// A mail without a reward is simply removed. The reward goes to the current player's global store
// before the mail leaves the list.
void PlayerData::GetMailReward(const MailPtr& mail) {
    if (mail && mail->reward) CurrentPlayer().AddGlobalReward(mail->reward);
    std::erase(mailLst, mail);
    MsgManager::Instance().DispatchMsg(EEvent::MailChanged);
}

}  // namespace Varnok::Base
