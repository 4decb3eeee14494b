/*
 * Lets the player choose a gem kind and a slot of one piece, then pays for the gem and sets it.
 * OnOpen clears the choices of the last opening, copies the piece and the optional craftsman from
 * args and fills both lists. The list callbacks only record the choice in _selectedGemGood and
 * _selectedSlot; nothing is spent until ClickSetup, which tests everything before it takes
 * payment. RefreshEquip redraws the piece and its slots, RefreshCost the price and the magic
 * power, and both run again after a gem is set.
 */
#include "client/screens/home/GemSetupPanel.h"

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "client/screens/common/ResBars.h"
#include "client/screens/home/SmithyShared.h"
#include "client/texts/GameHelperTexts.h"
#include "config/EquipConfig.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "units/EquipData.h"

namespace Varnok::Client {

void GemGoodSelectItem::DrawToDo(const Config::EquipAttrConfig* const& kind) {
    if (!kind) return;
    costItemRoot->RefreshItemLst(kind->costLst);
    nameText->SetText(Smithy::RankColored(kind->rare, "[" + kind->Name + "] " + Smithy::SampleGemText(*kind)));
}

void GemSetupSlotItem::DrawToDo(const Base::GemSetupSlot& slot) {
    // The text 空 stands for a slot with no data as well as for one holding the kEmptyGemSlotId
    // marker. Id 0 is a filled slot that is shown without looking up a kind.
    std::string gem = "空";
    if (slot.data && slot.data->gemId == 0) {
        gem = "旧宝石";
    } else if (slot.data && slot.data->gemId != GameHelper::kEmptyGemSlotId) {
        const auto* kind = Config::EquipConfigManager::GetAttrConfig(slot.data->gemId);
        // An id with no config row still shows the gem's text, just without a kind name.
        gem = (kind ? kind->Name : std::string()) + " " + GameHelper::GetGemStr(*slot.data);
    }
    slotText->SetText(Common::StrFormat("[{0}] {1}", slot.index, gem));
}

std::vector<Base::GemSetupSlot> GemSetupPanel::SlotsOf(const Base::EquipData& piece) {
    std::vector<Base::GemSetupSlot> slots;
    // The craft count sets the number of slots, not the length of extraGemLst. With a count of 3
    // and one stored gem, slot 0 carries a copy of that gem and slots 1 and 2 have no data; stored
    // gems past the count are left out.
    const int32_t count = piece.GetCraftCount();
    for (int32_t i = 0; i < count; ++i) {
        Base::GemSetupSlot slot;
        slot.index = i;
        if (static_cast<std::size_t>(i) < piece.extraGemLst.size()) slot.data = piece.extraGemLst[static_cast<std::size_t>(i)];
        slots.push_back(std::move(slot));
    }
    return slots;
}

std::vector<const Config::EquipAttrConfig*> GemSetupPanel::GemGoodLst() const {
    std::vector<const Config::EquipAttrConfig*> kinds;
    if (_tavernEventData) {
        for (int32_t id : _tavernEventData->goodsLst)
            if (const auto* kind = Config::EquipConfigManager::GetAttrConfig(id)) kinds.push_back(kind);
        return kinds;
    }
    // At home only kinds of rare 0 are offered, while a craftsman's goods are taken whatever their
    // rarity.
    for (const auto* kind : Config::EquipConfigManager::GetAllGemLst())
        if (kind->rare == 0) kinds.push_back(kind);
    return kinds;
}

void GemSetupPanel::Awake() {
    gemGoodLst_ = UIList<const Config::EquipAttrConfig*, GemGoodSelectItem>::Create(gemGoodLstRoot, true);
    gemSetupSlotLst_ = UIList<Base::GemSetupSlot, GemSetupSlotItem>::Create(gemSetupSlotLstRoot, true);
}

void GemSetupPanel::OnOpen() {
    _selected = args.equip;
    _tavernEventData = args.tavernEventData;
    _selectedGemGood = nullptr;
    _selectedSlot.reset();
    if (gemGoodLst_) gemGoodLst_->SetSingleSelected(nullptr);
    // Slots compare equal by index and SlotsOf counts from 0, so index -1 matches no slot and
    // nothing starts out selected.
    if (gemSetupSlotLst_) gemSetupSlotLst_->SetSingleSelected(Base::GemSetupSlot{std::nullopt, -1});
    RefreshEquip();
    RefreshCost();
    if (gemGoodLst_)
        gemGoodLst_->Init(GemGoodLst(), nullptr, [this](const Config::EquipAttrConfig* const& kind, GemGoodSelectItem*) {
            _selectedGemGood = kind;
            RefreshCost();
        });
}

// The chosen kind and slot keep their values here; the next OnOpen clears them.
void GemSetupPanel::OnClose() {
    _selected.reset();
    _tavernEventData.reset();
}

void GemSetupPanel::RefreshEquip() {
    if (!_selected) {
        attrText->SetText("");
        // Without a piece the slot list is emptied, so no slots of an earlier piece stay on
        // screen.
        if (gemSetupSlotLst_) gemSetupSlotLst_->Init({});
        return;
    }
    attrText->SetText(Common::StrFormat("{0} Lv.{1}\r\n{2}", _selected->GetNameStr(), _selected->level,
                                        GameHelper::GetAllAbilityAttrStr(*_selected)));
    // The stored slot is a copy taken at the click, and its gem data may grow old; ClickSetup
    // reads only its index.
    if (gemSetupSlotLst_)
        gemSetupSlotLst_->Init(SlotsOf(*_selected), nullptr,
                               [this](const Base::GemSetupSlot& slot, GemSetupSlotItem*) { _selectedSlot = slot; });
}

void GemSetupPanel::RefreshCost() {
    costResBarRoot->SetConfig(_selectedGemGood ? _selectedGemGood->costLst : std::vector<Config::ItemKVP>{});
    // Power is shown only with both a chosen kind and a craftsman, as the text needs the cost of
    // one and the stock of the other.
    const bool showPower = _selectedGemGood && _tavernEventData;
    stamiaText->gameObject()->SetActive(showPower);
    if (showPower)
        stamiaText->SetText(Common::StrFormat("魔力消耗:{0} 当前魔力:{1}/{2}", _selectedGemGood->stamiaCost,
                                              _tavernEventData->stamia, _tavernEventData->maxStamia));
}

void GemSetupPanel::ClickSetup() {
    const auto* kind = _selectedGemGood;
    if (!kind) {
        GameHelper::ShowHint("请选择槽位和宝石!");
        return;
    }
    // Power equal to the cost is enough: 5 left and a cost of 5 passes and leaves 0, while a cost
    // of 6 is refused.
    if (_tavernEventData && _tavernEventData->stamia < kind->stamiaCost) {
        GameHelper::ShowHint("魔力不足!");
        return;
    }
    // The index is tested against the piece's current craft count, not the count at the time the
    // slot was chosen.
    if (!_selectedSlot || !_selected || _selectedSlot->index >= _selected->GetCraftCount()) {
        GameHelper::ShowHint("请选择槽位和宝石!");
        return;
    }
    if (!GameHelper::CostScoreItem(kind->costLst)) {
        GameHelper::ShowHint("物资不足!");
        return;
    }
    // Power is spent only after the store payment has gone through, so a refusal there costs none.
    if (_tavernEventData) _tavernEventData->stamia -= kind->stamiaCost;
    // Open slots before the chosen one are kept open, so the gem lands where the player put it.
    const auto slot = static_cast<std::size_t>(_selectedSlot->index);
    // With one stored gem and index 2 chosen, one marker is added at position 1 and SetupGem is
    // then called with index 2 on a list of two. An index already inside the list adds nothing.
    while (_selected->extraGemLst.size() < slot) {
        Base::EquipGem open;
        open.gemId = GameHelper::kEmptyGemSlotId;
        _selected->extraGemLst.push_back(open);
    }
    _selected->SetupGem(_selectedSlot->index, *kind);
    // Saved after both the payment and the gem, so the two reach the save together.
    ClientCore::Instance().SavePlayerData();
    // The slot list holds copies of the gems and must be built again to show the new one.
    RefreshEquip();
    RefreshCost();
}

// A level-5 piece with two slots opened (three in all), the first holding a gem.
static PanelArgs GemSetupPreview() {
    Smithy::SampleDraws keep;
    const auto recipes = Config::EquipConfigManager::GetModifyByType(Base::EModifyType::EquipTemp, -1);
    // An empty pointer is a valid argument here: RefreshEquip then draws blank text and no slots.
    if (recipes.empty()) return PanelArgs{Base::EquipPtr{}};
    auto piece = Base::Utils::GenerateEquip(recipes.front()->ID, 1, 0);
    while (piece->level < Base::EquipData::MaxLevel) piece->LevelUp();
    piece->isLegacy = false;
    piece->craftCount = 2;
    const auto gems = Config::EquipConfigManager::GetAllGemLst();
    if (!gems.empty()) piece->SetupGem(0, *gems.front());
    return PanelArgs{piece};
}

VARNOK_CLASSES(GemSetupPanel) {
    Engine::Registry::Register<GemGoodSelectItem>("GemGoodSelectItem", "BaseUIItem")
        .Field("nameText", &GemGoodSelectItem::nameText).Required()
        .Field("costItemRoot", &GemGoodSelectItem::costItemRoot).Required();
    Engine::Registry::Register<GemSetupSlotItem>("GemSetupSlotItem", "BaseUIItem")
        .Field("slotText", &GemSetupSlotItem::slotText).Required();
}

VARNOK_SCREEN(GemSetupPanel) {
    // The piece must be given; leaving out the craftsman selects the home smithy's kinds.
    screen.Arg("equip", &GemSetupPanel::Args::equip).Required()
        .Arg("tavernEventData", &GemSetupPanel::Args::tavernEventData)
        .Field("gemGoodLstRoot", &GemSetupPanel::gemGoodLstRoot).Required()
        .Field("gemSetupSlotLstRoot", &GemSetupPanel::gemSetupSlotLstRoot).Required()
        .Field("attrText", &GemSetupPanel::attrText).Required()
        .Field("costResBarRoot", &GemSetupPanel::costResBarRoot).Required()
        .Field("stamiaText", &GemSetupPanel::stamiaText).Required()
        .Bind("ClickSetup", &GemSetupPanel::ClickSetup)
        .Preview(GemSetupPreview);
}

}  // namespace Varnok::Client
