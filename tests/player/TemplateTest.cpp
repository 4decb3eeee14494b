// Team templates and their share codes; account data, mail and used codes.
#include <gtest/gtest.h>

#include "units/Adventurer.h"
#include "core/Encryptor.h"
#include "platform/base/Json.h"
#include "support/PlayerFixture.h"

namespace Varnok::Testing {
namespace {

using Base::PlayerData;

// Saves the hero and units as team templates, turns a template into a share code and back, and
// applies mail, account data and reward codes to the player. A share code passes through several
// layers, so the tests both compare a full round trip and feed in codes that decode well but hold
// bad values. Reading a code only returns a template; the player's list stays as it was. A second
// group of tests covers how a unit is chosen from a list of offers.
class TemplateTest : public PlayerTest {};

TEST_F(TemplateTest, TemplatesFillUpToTheirLimitAndRebuildTheirUnits) {
    auto roles = P().GetCityAdventurers();
    // Five additions reach the limit, and one deletion makes room again.
    for (int i = 0; i < 5; ++i) P().AddNewTemplate("队" + std::to_string(i), *P().heroLst[0], {roles[0], roles[1], roles[2]});
    EXPECT_TRUE(P().IsTeamTemplateFull());
    P().DeleteTemplate(P().teamTemplateLst[0]);
    EXPECT_FALSE(P().IsTeamTemplateFull());
    auto units = P().teamTemplateLst[0]->GetRoleLst();
    // The hero comes first, followed by the three roles, which makes four units.
    ASSERT_EQ(units.size(), 4u);
    EXPECT_EQ(units[0]->guid, P().heroLst[0]->guid);
}

TEST_F(TemplateTest, AShareCodeReadsBackFieldForField) {
    P().accountId = 42;
    // The name is set before the template is made, because the template carries it as accountName.
    P().userName = "玩家";
    P().AddNewTemplate("先锋", *P().heroLst[0], P().GetCityAdventurers());
    const auto& made = *P().teamTemplateLst[0];
    auto read = PlayerData::ReadShareCode(PlayerData::ToShareCode(made));
    // Comparing the JSON of both checks every serialised field at once.
    EXPECT_EQ(Json::ToJson(*read), Json::ToJson(made));
    EXPECT_EQ(read->guid, made.guid);
    EXPECT_EQ(read->accountName, "玩家");
    EXPECT_EQ(P().teamTemplateLst.size(), 1u);  // read, shown, not added
}

TEST_F(TemplateTest, ABadShareCodeIsRefusedWithAClearError) {
    P().AddNewTemplate("先锋", *P().heroLst[0], P().GetCityAdventurers());
    auto doc = nlohmann::json::parse(Json::ToJson(*P().teamTemplateLst[0]));
    // Packs an edited document in the same layers as a real share code: cipher, JSON around the
    // bytes, then base64. The spoiled value therefore gets through the decoding and is caught by
    // the check on the content.
    auto code = [](const nlohmann::json& d) {
        Base::ByteData bytes(Base::Utils::SaveCipher().EncodeStringIntoByte(d.dump()));
        return Base::Utils::Encryptor::StringToString64(Json::ToJson(bytes));
    };
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> spoil;
        // A part of the error text that must appear, so a refusal for another reason does not
        // pass.
        const char* says;
    };
    const std::vector<Case> cases = {
        {"unknown profession", [](auto& d) { d["roleLst"][0]["profession"] = 77777; }, "profession 77777"},
        {"level out of range", [](auto& d) { d["heroRole"]["level"] = 99; }, "level 99"},
        {"unknown equipment",
         [](auto& d) { d["roleLst"][1]["equipList"] = {{{"equipId", 55555}, {"level", 1}}}; }, "equipment 55555"},
        {"too many roles", [](auto& d) { for (int i = 0; i < 3; ++i) d["roleLst"].push_back(d["roleLst"][0]); }, "more than five"},
        {"no hero", [](auto& d) { d["heroRole"] = nullptr; }, "hero"},
    };
    for (const auto& c : cases) {
        // Each case spoils a new copy, so the changes do not add up.
        auto spoiled = doc;
        c.spoil(spoiled);
        try {
            PlayerData::ReadShareCode(code(spoiled));
            // Reached only when nothing was thrown; the failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.what << ": " << e.what();
        }
    }
    // Errors from any decoding layer have to arrive as invalid_argument, the same type as a
    // refused value.
    for (const char* junk : {"", "not base64 at all!", "aGVsbG8="}) {
        EXPECT_THROW(PlayerData::ReadShareCode(junk), std::invalid_argument) << junk;
    }
    // A pasted text of any size is refused before it is decoded.
    try {
        // The letter A is valid in base64, so these 307,200 characters can be refused for their
        // length alone.
        PlayerData::ReadShareCode(std::string(300 * 1024, 'A'));
        ADD_FAILURE() << "an oversized code was accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("too long"), std::string::npos) << e.what();
    }
    EXPECT_EQ(P().teamTemplateLst.size(), 1u);
}

TEST_F(TemplateTest, AccountMailAndCodes) {
    P().UpdateAccountInfo({7, "星", 3});
    EXPECT_EQ(P().accountId, 7);
    EXPECT_EQ(P().userName, "星");
    EXPECT_EQ(P().portraitIndex, 3);
    auto mail = std::make_shared<Base::MailData>();
    mail->reward = std::make_shared<Base::CommonReward>();
    mail->reward->AddItem(27, 9);
    P().SetMailLst({mail});
    P().GetMailReward(mail);
    // Collecting the reward also removes the mail, so it cannot be collected a second time.
    EXPECT_TRUE(P().mailLst.empty());
    EXPECT_EQ(P().GetItemCountScoreWarehouse(27), 9);
    EXPECT_FALSE(P().IsRewardCodeUsed("GIFT"));
    P().SaveRewardCode("GIFT");
    EXPECT_TRUE(P().IsRewardCodeUsed("GIFT"));
}

}  // namespace
}  // namespace Varnok::Testing

namespace Varnok::Testing {
namespace {

class ServerHelpTest : public PlayerTest {};

TEST_F(ServerHelpTest, OffersAreChosenAtRandomOrByHand) {
    auto empty = std::make_shared<Base::ServerHelpData>();
    Base::ServerHelpUserData lender(empty, "abc", "12");
    // Text that is not a number reads as 0, while "12" reads as 12.
    EXPECT_EQ(lender.time, 0);
    EXPECT_EQ(lender.invitedCount, 12);
    lender.GenerateRandomUser();
    ASSERT_TRUE(lender.choosedData);
    // With nothing on offer a choice is still set, but its roleData is null, so check both before
    // use.
    EXPECT_FALSE(lender.choosedData->roleData);

    auto offer = std::make_shared<Base::ServerHelpData>();
    for (auto& r : P().cityRoleLst) {
        auto e = std::make_shared<Base::ServerHelpRoleData>();
        e->roleData = r;
        offer->newRoleLst.push_back(e);
    }
    Base::ServerHelpUserData user(offer, "30", "1");
    // The unit passed in is rebuilt from the role data, yet the choice ends up holding the offered
    // entry itself, so the match cannot rest on the object's address.
    user.ManualChoose(*Base::Utils::GetAdventurerFromData(*P().cityRoleLst[2]));
    EXPECT_EQ(user.choosedData->roleData, P().cityRoleLst[2]);
    user.ManualChoose(*P().heroLst[0]);  // not offered: the choice stays
    EXPECT_EQ(user.choosedData->roleData, P().cityRoleLst[2]);
}

}  // namespace
}  // namespace Varnok::Testing
