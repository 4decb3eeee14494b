/*
 * Lists the visitors' carts at the tavern and carries out what each visitor offers. A card's
 * button leads to Serve, which checks that the cart is still there and then branches by its kind.
 * Some kinds just open another screen, while the slot opener and the diviner go through a chain of
 * pickers and a confirm box. These chains pass the cart along in callbacks, and time runs on
 * between the steps, so the last step checks everything again before it charges. A completed
 * service changes the player's data first and saves afterwards.
 */
#include "client/screens/home/CartLstPanel.h"

#include <algorithm>

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/Resources.h"
#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "client/UIPanelType.h"
#include "client/screens/common/CounterDownItem.h"
#include "client/screens/common/EquipListPanel.h"
#include "client/screens/common/RoleData.h"
#include "client/screens/common/SelectMultiRolePanel.h"
#include "client/screens/home/TavernPanel.h"
#include "client/texts/GameHelperTexts.h"
#include "config/EquipConfig.h"
#include "config/ProfessionConfig.h"
#include "core/TimeManager.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/ItemData.h"
#include "player/PlayerData.h"
#include "player/PlayerRecords.h"
#include "player/Warehouse.h"
#include "units/Adventurer.h"
#include "units/EquipData.h"
#include "world/CellBuilding.h"
#include "world/MainGame.h"
#include "world/Tavern.h"

namespace Varnok::Client {

namespace {

using Base::ETavernEventType;

// A plain pointer for use within one call. The callbacks ask for it again instead of holding on to
// it.
Base::PlayerData* Player() { return Base::MainGame::playerData.get(); }

// Portraits of the visitors who are no recruits.
constexpr int32_t SmithPortrait = 1012;
constexpr int32_t EnchanterPortrait = 1013;
constexpr int32_t TravellerPortrait = 3041;
constexpr int32_t DivinerPortrait = 1009;

// Joins the test with its hint, so a caller has only to return when it is true.
bool Gone(const TavernEventPtr& cart) {
    if (CartLstPanel::StillHere(cart)) return false;
    GameHelper::ShowHint("马车已经离开了!");
    return true;
}

// A null piece or one without a config row is no match, which lets this serve directly as the
// filter over the city's equipment.
bool IsEquipTemp(const Base::EquipPtr& piece) {
    const auto* row = piece ? piece->GetEquipConfig() : nullptr;
    return row && row->modifyType == Base::EModifyType::EquipTemp;
}

void OpenEquipList(const Base::EquipList& pieces, EquipSelectAction pick, const std::string& caption = {}) {
    // The caption is no opening argument, so it is set on the panel afterwards; the cast gives
    // null when no such panel came back.
    auto* panel = dynamic_cast<EquipListPanel*>(UIManager::Instance().OpenPanel(
        UIPanelType::EquipListPanel, pieces, std::shared_ptr<Base::Creature>(), int32_t{0}, std::move(pick)));
    if (panel && !caption.empty()) panel->SetSelectHelperText(caption);
}

// Matched by guid, so a role object other than the stored record still finds its place in the
// barracks. Null means that the role is not there.
Base::RoleDataPtr BarracksRecord(const std::string& guid) {
    auto* player = Player();
    if (!player) return nullptr;
    for (const auto& record : player->cityRoleLst)
        if (record && record->guid == guid) return record;
    return nullptr;
}

}  // namespace

// ---------------- the card ----------------

void CartItem::DrawToDo(const TavernEventPtr& cart) {
    roleLst.clear();
    if (!cart) return;
    eventType->SetText(CartLstPanel::Label(*cart));
    roleLst = CartLstPanel::Portraits(*cart);
    RefreshRoleLst();
    const auto* player = Player();
    // Recruits stay until the tavern's next refresh, the others until their own time is up.
    int64_t due = cart->expiredTime;
    // The tavern's refresh time replaces the cart's own time only for recruits and only when the
    // player has that timer; otherwise expiredTime is kept.
    if (cart->eventType == ETavernEventType::Soldier && player && player->counterDownData)
        due = player->counterDownData->NextTavernUpdateTime;
    refreshCD->Init(due);
}

void CartItem::RefreshRoleLst() {
    // The slots are the children that already exist in the layout. With three slots and two
    // portraits the third is hidden; portraits beyond the last slot are not drawn.
    std::size_t slot = 0;
    for (const auto& child : roleLstRoot->children()) {
        auto* image = child->GetComponent<Engine::Image>();
        // A child without an image is decoration: it uses up no slot and keeps its state.
        if (!image) continue;
        const bool shown = slot < roleLst.size();
        child->SetActive(shown);
        if (shown) {
            const auto* row = Config::ProfessionConfigManager::Instance().GetConfig(roleLst[slot]);
            const std::string portrait = row ? row->GetPortrait(-1) : std::string();
            image->SetSprite(portrait.empty() ? nullptr : ResourceManager::Instance().GetUnitImage(portrait, false));
            // A visitor without a picture leaves the slot empty rather than a blank tile.
            image->color.a = image->sprite() ? 1.0f : 0.0f;
        }
        ++slot;
    }
}

// The card may still be on screen after its cart's time is up, so the decision is left to Serve,
// which tests the cart first.
void CartItem::ClickInteract() { CartLstPanel::Serve(data); }

// ---------------- the list ----------------

const char* CartLstPanel::Label(const Base::TavernEventData& cart) {
    switch (cart.eventType) {
        case ETavernEventType::Soldier: return "旅行者";
        case ETavernEventType::Smith: return "铁匠";
        case ETavernEventType::Gem: return "附魔师";
        case ETavernEventType::Task: return "旅行者";
        case ETavernEventType::ScoreTrade: return "军团商人";
        case ETavernEventType::OpenSlot: return "开孔师";
        case ETavernEventType::Talent: return "占卜师";
    }
    // Reached by a value without a case above; the card then has an empty label.
    return "";
}

std::vector<int32_t> CartLstPanel::Portraits(const Base::TavernEventData& cart) {
    switch (cart.eventType) {
        case ETavernEventType::Soldier: {
            // Recruits are shown by their professions, in the order of the cart's roles. A cart
            // without a building behind it yields an empty list, which hides the slots.
            std::vector<int32_t> ids;
            if (cart.cart)
                for (const auto& role : cart.cart->nonBattleRoles)
                    if (role) ids.push_back(role->profession);
            return ids;
        }
        case ETavernEventType::Smith: return {SmithPortrait};
        case ETavernEventType::Gem: return {EnchanterPortrait};
        case ETavernEventType::Task:
        case ETavernEventType::ScoreTrade: return {TravellerPortrait};
        case ETavernEventType::OpenSlot: return {SmithPortrait};
        case ETavernEventType::Talent: return {DivinerPortrait};
    }
    return {};
}

// A cart counts as present when it is in the tavern's current list and, unless it brings recruits,
// its time has not run out.
bool CartLstPanel::StillHere(const TavernEventPtr& cart) {
    const auto* player = Player();
    if (!cart || !player || !player->tavernData) return false;
    const auto carts = Base::Tavern::GetTavernEventLst(*player);
    // Compares the pointers, so a new cart of the same kind does not pass for the one a callback
    // still holds.
    if (std::find(carts.begin(), carts.end(), cart) == carts.end()) return false;
    // Recruit carts wait for the tavern's refresh, which replaces them.
    return cart->eventType == ETavernEventType::Soldier || !Base::Utils::IsTimerExpired(cart->expiredTime);
}

void CartLstPanel::OnOpen() {
    // Made at the first opening and reused later. Refresh uses it without a test, so it has to
    // exist before the call below.
    if (!cartLst_) cartLst_ = UIList<TavernEventPtr, CartItem>::Create(lstRoot, false);
    Refresh();
}

void CartLstPanel::AddListeners() {
    // Carts can come and go while the list is open; a redraw drops or adds the cards.
    AddListener(Base::EEvent::TavernCartChanged, [this](const Base::MsgParam&) { Refresh(); });
}

void CartLstPanel::Refresh() {
    std::vector<TavernEventPtr> carts;
    // The tavern's list can still contain carts whose time is up, so each passes StillHere before
    // it gets a card.
    if (const auto* player = Player(); player && player->tavernData)
        for (const auto& cart : Base::Tavern::GetTavernEventLst(*player))
            if (StillHere(cart)) carts.push_back(cart);
    cartLst_->Init(carts);
}

void CartLstPanel::ClickInn() {
    UIManager::Instance().OpenPanel(UIPanelType::TavernPanel, TavernPanel::PlayerTavernList());
}

void CartLstPanel::Serve(const TavernEventPtr& cart) {
    auto* player = Player();
    if (!cart || !player) return;
    if (Gone(cart)) {
        // The list on screen was out of date, so it is redrawn to drop the card. It is looked up
        // because this function is static and may run without the panel.
        if (auto* list = UIManager::Instance().GetCachedPanel<CartLstPanel>(UIPanelType::CartLstPanel)) list->Refresh();
        return;
    }
    auto& ui = UIManager::Instance();
    switch (cart->eventType) {
        case ETavernEventType::Soldier: ui.OpenPanel(UIPanelType::TavernPanel, TavernPanel::CartList(cart)); break;
        case ETavernEventType::Smith: ui.OpenPanel(UIPanelType::EquipCraftPanel, cart); break;
        case ETavernEventType::Gem: {
            // The enchanter works on EquipTemp pieces from the city's equipment. An empty
            // selection still opens the picker, unlike the slot opener below.
            Base::EquipList pieces;
            std::copy_if(player->cityEquipLst.begin(), player->cityEquipLst.end(), std::back_inserter(pieces), IsEquipTemp);
            OpenEquipList(pieces, [cart](const Base::EquipPtr& piece) {
                // The player may have spent a long time in the picker, so the cart is checked
                // again before the next screen opens.
                if (Gone(cart)) return;
                UIManager::Instance().OpenPanel(UIPanelType::GemSetupPanel, piece, cart);
            });
            break;
        }
        case ETavernEventType::Task:
            // A task that is missing and one already finished both end here with the same hint.
            if (!cart->task || cart->task->State == Base::ETaskState::Success) GameHelper::ShowHint("已完成交易!");
            else ui.OpenPanel(UIPanelType::GuildTaskDetailPanel, cart->task);
            break;
        case ETavernEventType::ScoreTrade: {
            // The goods belong to the building behind the cart. If it is of another type the cast
            // gives null and no shop opens.
            auto building = std::dynamic_pointer_cast<Base::CellBuilding>(cart->cart);
            if (!building) return;
            ui.OpenPanel(UIPanelType::ShopPanel, Base::EShopType::Score, building->goodsLst, building);
            break;
        }
        case ETavernEventType::OpenSlot: {
            // stamia is the number of openings this visitor can still do; OpenSlot takes one off
            // for each success.
            if (cart->stamia <= 0) {
                GameHelper::ShowHint("开孔师已经很疲惫了。");
                return;
            }
            const auto pieces = SlotEquipment();
            if (pieces.empty()) {
                GameHelper::ShowHint("没有可以开孔的装备！");
                return;
            }
            OpenEquipList(pieces, [cart](const Base::EquipPtr& piece) {
                if (!piece) return;
                // The price follows the piece's present slot count. At count 1 the box names a
                // price of 5 and the change 1->2.
                const int32_t price = OpenSlotPrice(*piece);
                // The amount held is read for display only. Whether it is enough is settled by the
                // payment in OpenSlot.
                const int32_t held = Player() ? Player()->scoreWarehouse->GetItemCount(Base::SpecialItem::OpenSlotItem) : 0;
                GameHelper::ShowConfirmMessageBox(
                    Common::StrFormat("消耗灌注精华x{0}(当前持有{1})使【{2}】孔位{3}->{4}?", price, held, piece->GetNameStr(),
                                      piece->craftCount, piece->craftCount + 1),
                    [cart, piece] { OpenSlot(cart, piece); });
            });
            break;
        }
        case ETavernEventType::Talent: SwitchTalent(cart); break;
    }
}

// ---------------- the slot opener ----------------

Base::EquipList CartLstPanel::SlotEquipment() {
    // Both the picker and the final check in OpenSlot use this list, so the rule for what may be
    // opened stands in one place: an EquipTemp piece, not legacy, with fewer than two slots
    // opened.
    Base::EquipList pieces;
    if (const auto* player = Player())
        for (const auto& piece : player->cityEquipLst)
            if (IsEquipTemp(piece) && !piece->isLegacy && piece->craftCount < 2) pieces.push_back(piece);
    return pieces;
}

int32_t CartLstPanel::OpenSlotPrice(const Base::EquipData& equip) {
    // The first slot costs 1 and the second 5, so 6 for both. SlotEquipment keeps out pieces that
    // already have two, for which 999 would be asked.
    switch (equip.craftCount) {
        case 0: return 1;
        case 1: return 5;
        default: return 999;
    }
}

void CartLstPanel::OpenSlot(const TavernEventPtr& cart, const Base::EquipPtr& equip) {
    // Checked again: the box may be answered after the cart left, the opener tired or the piece
    // changed hands.
    if (!equip || Gone(cart)) return;
    // A second confirm box may have used up the last opening since this one was offered.
    if (cart->stamia <= 0) {
        GameHelper::ShowHint("开孔师已经很疲惫了。");
        return;
    }
    const auto eligible = SlotEquipment();
    // Looks for the very same piece in a newly built list, so one that was sold or has reached two
    // slots since is refused.
    if (std::find(eligible.begin(), eligible.end(), equip) == eligible.end()) {
        GameHelper::ShowHint("没有可以开孔的装备！");
        return;
    }
    // The payment is the last check, so a refusal further up costs nothing. The price is worked
    // out before the slot is opened, while the count is still the old one.
    if (!GameHelper::CostScoreItem(Config::ItemKVP{Base::SpecialItem::OpenSlotItem, OpenSlotPrice(*equip)})) {
        GameHelper::ShowHint("物资不足！");
        return;
    }
    equip->OpenSlot();
    // Taken off only after the payment and the opening have gone through. The save below then
    // covers the payment, the slot and the visitor's remaining openings together.
    --cart->stamia;
    GameHelper::ShowHint("开孔成功！");
    ClientCore::Instance().SavePlayerData();
}

// ---------------- the diviner ----------------

void CartLstPanel::SwitchTalent(const TavernEventPtr& cart) {
    auto* player = Player();
    if (!player) return;
    if (player->cityRoleLst.empty()) {
        GameHelper::ShowHint("兵营空无一人!");
        return;
    }
    // The chain for the diviner goes from role to current talent to new talent to confirm box.
    // Each step holds the cart and the role by shared pointer, so they live on while a picker is
    // open.
    SelectRolesAction chosen = [cart](const std::vector<std::shared_ptr<Base::Adventurer>>& roles) {
        // Closing the choice without a role ends the chain. Of the roles handed back, the first is
        // used.
        if (roles.empty() || !roles.front()) return;
        ChooseTalentPool(cart, roles.front());
    };
    UIManager::Instance().OpenPanel(UIPanelType::SelectMultiRolePanel, player->cityRoleLst, int32_t{1}, chosen,
                                    std::string("请选择你要切换专精的角色"));
}

void CartLstPanel::ChooseTalentPool(const TavernEventPtr& cart, const std::shared_ptr<Base::Adventurer>& role) {
    // Talents are shown in the equipment picker through their modify piece. The picker therefore
    // returns a piece, which the callbacks below have to match back to its talent.
    Base::EquipList current;
    if (role->talentPoolLst)
        for (const auto& pool : *role->talentPoolLst)
            if (auto talent = pool ? pool->GetCurrentTalent() : nullptr; talent && talent->modify)
                current.push_back(talent->modify);
    // This counts pools that have a current talent, not the talents inside them; with one or none
    // the chain stops here.
    if (current.size() <= 1) {
        GameHelper::ShowHint("该角色只有一个专精，无法切换!");
        return;
    }
    OpenEquipList(current, [cart, role](const Base::EquipPtr& picked) {
        // Finds the pool that holds the picked piece by comparing pointers, so the picker has to
        // return the same objects it was given.
        std::shared_ptr<Base::RoleTalentPool> pool;
        for (const auto& candidate : *role->talentPoolLst)
            if (candidate && std::any_of(candidate->talentLst.begin(), candidate->talentLst.end(),
                                         [&](const auto& t) { return t && t->modify == picked; }))
                pool = candidate;
        if (!pool) return;
        const auto currentTalent = pool->GetCurrentTalent();
        // Offers the other talents of that same pool, leaving out the current one; talents cannot
        // be swapped across pools.
        Base::EquipList others;
        for (const auto& talent : pool->talentLst)
            if (talent && talent != currentTalent && talent->modify) others.push_back(talent->modify);
        OpenEquipList(others, [cart, role, pool](const Base::EquipPtr& target) {
            const auto it = std::find_if(pool->talentLst.begin(), pool->talentLst.end(),
                                         [&](const auto& t) { return t && t->modify == target; });
            if (it == pool->talentLst.end()) return;
            // The index counts within the pool's full list, not within the offered one. With
            // talents A, B and C and B current, C is second among those offered but has index 2
            // here.
            const auto newIndex = static_cast<int32_t>(it - pool->talentLst.begin());
            GameHelper::ShowConfirmMessageBox(
                Common::StrFormat("使用角色{0}点职业专精点来切换新专精？", Base::PlayerData::TalentSwitchProfessionPoints) +
                    GameHelper::GetEquipAttrStr(*(*it)->modify, nullptr),
                [cart, role, pool, newIndex] { ConfirmTalentSwitch(cart, role, pool, newIndex); });
        }, "请选择想要替换成的新专精");
    }, "请选择想要修改的专精");
}

void CartLstPanel::ConfirmTalentSwitch(const TavernEventPtr& cart, const std::shared_ptr<Base::Adventurer>& role,
                                       const std::shared_ptr<Base::RoleTalentPool>& pool, int32_t newIndex) {
    auto* player = Player();
    // The confirm box can be answered long after it was opened, so the cart is tested once more
    // before anything is charged.
    if (!player || !role || !pool || Gone(cart)) return;
    // The switch is written back into the barracks record: a role that left it is not charged.
    if (!BarracksRecord(role->guid)) {
        GameHelper::ShowHint("该角色不在兵营中!");
        return;
    }
    // The points are read from the role itself, so each role pays for its own switch.
    if (role->professionMasterPoint < Base::PlayerData::TalentSwitchProfessionPoints) {
        GameHelper::ShowHint("职业专精点不足!");
        return;
    }
    // When the change is refused, the record is not written and nothing is saved.
    if (!player->ChangeRoleTalentPoolSelected(role, *pool, newIndex, true)) return;
    // Has to come before the save: the player's stored data takes the role from the barracks
    // record, and the switch must have reached it by then.
    WriteBackRoleRecord(*role);
    GameHelper::ShowHint("专精切换成功!");
    ClientCore::Instance().SavePlayerData();
}

VARNOK_CLASSES(CartLstPanel) {
    Engine::Registry::Register<CartItem>("CartItem", "BaseUIItem")
        .Field("eventType", &CartItem::eventType).Required()
        .Field("roleLstRoot", &CartItem::roleLstRoot).Required()
        .Field("refreshCD", &CartItem::refreshCD).Required()
        .Bind("ClickInteract", &CartItem::ClickInteract);
}

VARNOK_SCREEN(CartLstPanel) {
    screen.Field("lstRoot", &CartLstPanel::lstRoot).Required()
        .Bind("ClickInn", &CartLstPanel::ClickInn)
        .Bind("ClickClose", &CartLstPanel::ClickClose)
        .Preview([] {
            // A new game's carts plus one of every special kind, so every card shows.
            if (auto* player = Player(); player && player->tavernData && player->tavernData->spCounterDownLst.empty()) {
                // Not done once spCounterDownLst has an entry, so a tavern with special carts
                // already under way is left as it is.
                Base::Tavern::UpdateTavern(*player);
                Base::Tavern::GenerateScoreTradeCart(*player);
                Base::Tavern::GenerateGemCart(*player);
                Base::Tavern::GenerateCraftCart(*player);
                Base::Tavern::GenerateOpenSlot(*player);
                Base::Tavern::GenerateTalentCart(*player);
            }
            return PanelArgs{};
        });
}

}  // namespace Varnok::Client
