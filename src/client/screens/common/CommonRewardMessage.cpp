/*
 * Turns one or two rewards into rows of the popup: Init gathers their contents by kind, wraps each
 * entry as a single reward and hands each kind to its own list, and a kind with no entries has its
 * list's root hidden. CloseReward destroys the popup and then runs the close action.
 * ShowGrantedReward is the way in for a reward just granted and decides whether a popup appears at
 * all. The lists are made on first need, by Awake or by Init, whichever runs first.
 */
#include "client/screens/common/CommonRewardMessage.h"

#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "client/screens/common/CommonRewardItem.h"
#include "client/screens/common/EquipInfoPanel.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "units/Adventurer.h"
#include "units/CommonReward.h"
#include "units/SerializableRoleData.h"

namespace Varnok::Client {

namespace {

using SinglePtr = std::shared_ptr<Base::CommonSingleReward>;

// The root is switched off for an empty kind, so no bare frame is left standing. The list is still
// initialised with the empty entries. A null click leaves the rows without an action, as for items
// and cards.
void ShowList(CommonRewardMessage::SingleRewardList* list, UIListRoot* root, const std::vector<SinglePtr>& entries,
              std::function<void(const SinglePtr&, CommonRewardItem*)> click) {
    if (root) root->gameObject()->SetActive(!entries.empty());
    if (list) list->Init(entries, nullptr, std::move(click));
}

}  // namespace

void CommonRewardMessage::Awake() {
    Lists();
    if (titleText) titleText->gameObject()->SetActive(false);
}

// Makes just the lists that are not there yet, so Awake and each Init can both call it and a list
// made earlier is used again.
void CommonRewardMessage::Lists() {
    if (!memberLst) memberLst = SingleRewardList::Create(memberLstRoot, false);
    if (!itemLst) itemLst = SingleRewardList::Create(itemLstRoot, false);
    if (!equipLst) equipLst = SingleRewardList::Create(equipLstRoot, false);
    if (!cardLst) cardLst = SingleRewardList::Create(cardLstRoot, false);
}

void CommonRewardMessage::Init(const std::shared_ptr<Base::CommonReward>& reward,
                               const std::shared_ptr<Base::CommonReward>& extraReward) {
    Lists();
    // Each Init puts the default title back, so a caller who wants another must call InitTitle
    // afterwards, as ShowGrantedReward does.
    InitTitle(kDefaultTitle);
    // Both rewards side by side, unmerged: a stack in each is listed twice. Role modifications
    // are shown where they are chosen, not here.
    std::vector<Config::ItemKVP> items;
    std::vector<std::shared_ptr<Base::SerializableRoleData>> members;
    Base::EquipList equips;
    std::vector<int32_t> cards;
    // Either reward may be null and is then skipped. Entries of the first reward come before those
    // of the extra one: two stacks and then one give three rows in that order.
    for (const auto& r : {reward, extraReward}) {
        if (!r) continue;
        items.insert(items.end(), r->items.begin(), r->items.end());
        members.insert(members.end(), r->members.begin(), r->members.end());
        equips.insert(equips.end(), r->equipDatas.begin(), r->equipDatas.end());
        cards.insert(cards.end(), r->strategyLst.begin(), r->strategyLst.end());
    }
    std::vector<SinglePtr> itemEntries, equipEntries, cardEntries, memberEntries;
    for (const auto& stack : items) itemEntries.push_back(std::make_shared<Base::CommonSingleReward>(stack));
    for (const auto& piece : equips)
        if (piece) equipEntries.push_back(std::make_shared<Base::CommonSingleReward>(piece));
    for (int32_t card : cards) cardEntries.push_back(std::make_shared<Base::CommonSingleReward>(card));
    // Null members are dropped here, and the click below relies on it when it dereferences
    // roleData.
    for (const auto& role : members)
        if (role) memberEntries.push_back(std::make_shared<Base::CommonSingleReward>(role));

    ShowList(itemLst.get(), itemLstRoot, itemEntries, nullptr);
    ShowList(equipLst.get(), equipLstRoot, equipEntries, [](const SinglePtr& single, CommonRewardItem*) {
        UIManager::Instance().OpenTopPanel(UIPanelType::EquipInfoPanel, single->equipData,
                                           static_cast<int32_t>(EquipListType::OwnedList));
    });
    ShowList(cardLst.get(), cardLstRoot, cardEntries, nullptr);
    ShowList(memberLst.get(), memberLstRoot, memberEntries, [](const SinglePtr& single, CommonRewardItem*) {
        // The unit is built from the role's data at the click, not when the popup opens. If none
        // comes back, no panel opens.
        if (auto unit = Base::Utils::GetAdventurerFromData(*single->roleData))
            UIManager::Instance().OpenTopPanel(UIPanelType::RoleSimpleInfoPanel, unit);
    });
    if (roleLevelUpComponent) roleLevelUpComponent->SetActive(false);
    // CloseReward refuses to close while this flag is set, so clearing it lets the popup be
    // dismissed.
    isLevelUp = false;
}

void CommonRewardMessage::InitTitle(const std::string& title) {
    if (!titleText) return;
    titleText->SetText(title);
    titleText->gameObject()->SetActive(true);
}

// Both bound names, CloseReward and ClickClose, end here. The action is moved out of the member
// before the popup is destroyed, so it no longer depends on this object, and a second call finds
// nothing left to run.
void CommonRewardMessage::CloseReward() {
    if (isLevelUp) return;
    // Destroyed first: the action may open the next popup or change the scene.
    auto done = std::move(closeEvent);
    // A moved-from std::function may still hold something, so it is emptied explicitly.
    closeEvent = nullptr;
    Engine::Engine::Get().Destroy(gameObject());
    if (done) done();
}

CommonRewardMessage* CommonRewardMessage::ShowGrantedReward(const std::shared_ptr<Base::CommonReward>& reward,
                                                            bool homeBase) {
    if (!reward || !reward->showFlag) return nullptr;
    // Asked before the check for emptiness, so a redirect also receives empty rewards, though not
    // those marked not to show. It is copied before the call, so the running function stays alive
    // even if the redirect is changed meanwhile.
    if (const auto& redirect = GameHelper::CommonRewardRedirect()) {
        auto to = redirect;
        to(reward);
        return nullptr;
    }
    if (reward->IsEmpty()) return nullptr;
    Engine::GameObject* popup = GameHelper::ShowCommonReward(reward);
    auto* message = popup ? popup->GetComponent<CommonRewardMessage>() : nullptr;
    if (message && homeBase) message->InitTitle(kHomeBaseTitle);
    return message;
}

VARNOK_CLASSES(CommonRewardMessage) {
    Engine::Registry::Register<CommonRewardMessage>("CommonRewardMessage")
        .Field("titleText", &CommonRewardMessage::titleText).Required()
        .Field("memberLstRoot", &CommonRewardMessage::memberLstRoot).Required()
        .Field("itemLstRoot", &CommonRewardMessage::itemLstRoot).Required()
        .Field("equipLstRoot", &CommonRewardMessage::equipLstRoot).Required()
        .Field("cardLstRoot", &CommonRewardMessage::cardLstRoot).Required()
        .Field("roleLevelUpComponent", &CommonRewardMessage::roleLevelUpComponent)
        .Bind("CloseReward", &CommonRewardMessage::CloseReward)
        .Bind("ClickClose", &CommonRewardMessage::CloseReward);
}

}  // namespace Varnok::Client
