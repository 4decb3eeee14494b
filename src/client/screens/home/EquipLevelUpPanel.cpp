/*
 * Lists the spare pieces of one kind and raises the selected one by a level for a price. OnOpen
 * fixes the kind from args, then Refresh does all the drawing: it rebuilds the list, checks the
 * selection and shows the attributes before and after. Selecting a piece and a paid upgrade both
 * end in Refresh, so the panel follows _selected and its level. The price shown and the price
 * taken both come from CostPoolId, which keeps them the same.
 */
#include "client/screens/home/EquipLevelUpPanel.h"

#include <algorithm>

#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "client/screens/common/EquipListItem.h"
#include "client/screens/common/ResBars.h"
#include "client/screens/home/SmithyShared.h"
#include "client/texts/GameHelperTexts.h"
#include "config/EquipConfig.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/PlayerData.h"
#include "units/EquipData.h"
#include "world/MainGame.h"

namespace Varnok::Client {

namespace {

// The level-up prices: row base + the piece's current level.
constexpr int32_t kEquipTempPoolBase = 44;
// The last current level that has a price: pieces of type EquipTemp use rows 45 to 48 for levels 1
// to 4.
constexpr int32_t kEquipTempLastPricedLevel = 4;
constexpr int32_t kOtherPoolBase = 73;
// The other types count from their own base, so levels 1 to 9 map to rows 74 to 82.
constexpr int32_t kOtherLastPricedLevel = 9;

}  // namespace

// The level is the one the piece has now, before the upgrade. At level 3 an EquipTemp piece gets
// 44 + 3 = 47, another type 73 + 3 = 76; an EquipTemp piece at level 5 gets 0. A piece without a
// config row is priced as another type.
int32_t EquipLevelUpPanel::CostPoolId(const Base::EquipData& piece) {
    const auto* row = piece.GetEquipConfig();
    const bool temp = row && row->modifyType == Base::EModifyType::EquipTemp;
    const int32_t last = temp ? kEquipTempLastPricedLevel : kOtherLastPricedLevel;
    if (piece.level < 1 || piece.level > last) return 0;
    return (temp ? kEquipTempPoolBase : kOtherPoolBase) + piece.level;
}

void EquipLevelUpPanel::Awake() { equipLst_ = UIList<Base::EquipPtr, EquipListItem>::Create(equipLstRoot, true); }

void EquipLevelUpPanel::OnOpen() {
    // The cast checks nothing; a number outside the enum matches no case in ShownPieces and gives
    // an empty list.
    levelUpType = static_cast<EEquipLevelUpType>(args.levelUpType);
    if (rewardCostBarRoot) rewardCostBarRoot->Init(this);
    Refresh();
}

Base::EquipList EquipLevelUpPanel::ShownPieces() const {
    switch (levelUpType) {
        case EEquipLevelUpType::Equip: return Smithy::SparePieces(Base::EModifyType::EquipTemp);
        case EEquipLevelUpType::Toolsman: return Smithy::SparePieces(Base::EModifyType::ToolsmanModify);
    }
    return {};
}

void EquipLevelUpPanel::Refresh() {
    const auto pieces = ShownPieces();
    // A piece that has left the spare list (put on, recycled) is no longer the one worked on.
    if (_selected && std::find(pieces.begin(), pieces.end(), _selected) == pieces.end()) _selected.reset();
    if (equipLst_) {
        // A selection re-enters Refresh, which builds the list anew and marks the piece again from
        // _selected.
        equipLst_->Init(pieces, nullptr, [this](const Base::EquipPtr& piece, EquipListItem*) {
            _selected = piece;
            Refresh();
        });
        equipLst_->SetSingleSelected(_selected);
    }
    selectedRoot->SetActive(_selected != nullptr);
    if (!_selected) return;
    selectedNameText->SetText(Common::StrFormat("{0} Lv.{1}", _selected->GetNameStr(), _selected->level));
    selectedAttrBefore->SetText(GameHelper::GetEquipAttrStr(*_selected, nullptr));
    const bool maxed = _selected->level >= Base::EquipData::MaxLevel;
    rewardCostBarRoot->gameObject()->SetActive(!maxed);
    // Returns before the price is looked up, as the cost bar is hidden for a maxed piece.
    if (maxed) {
        selectedAttrAfter->SetText("已满级");
        return;
    }
    // The preview levels up a copy; _selected gets its own LevelUp only in OnClickUpgrade, once
    // paid.
    Base::EquipData next(*_selected);
    next.LevelUp();
    selectedAttrAfter->SetText(GameHelper::GetEquipAttrStr(next, nullptr));
    rewardCostBarRoot->SetConfig(CostPoolId(*_selected));
}

void EquipLevelUpPanel::OnClickUpgrade() {
    if (!_selected) return;
    if (_selected->level > kEquipTempLastPricedLevel) {
        GameHelper::ShowHint("装备已满级！");
        return;
    }
    // Hints "物资不足!" itself; a level with no price row is refused the same way, never given free.
    if (!GameHelper::CostScoreItem(CostPoolId(*_selected))) return;
    // Comes after the payment, so a refusal leaves the level alone. An EquipTemp piece at level 2
    // pays row 46 and rises to 3.
    _selected->LevelUp();
    Refresh();
}

// A new game's smithy with one spare piece of each recipe, the first one chosen.
static PanelArgs EquipLevelUpPreview() {
    // The samples go into the player data itself, so they are added only when no spare EquipTemp
    // piece is there.
    if (auto& player = Base::MainGame::playerData; player && Smithy::SparePieces(Base::EModifyType::EquipTemp).empty()) {
        Smithy::SampleDraws keep;
        for (const auto* row : Config::EquipConfigManager::GetModifyByType(Base::EModifyType::EquipTemp, -1))
            player->AddCityEquipment(Base::Utils::GenerateEquip(row->ID, 1, 0));
    }
    return PanelArgs{int32_t{static_cast<int32_t>(EEquipLevelUpType::Equip)}};
}

VARNOK_SCREEN(EquipLevelUpPanel) {
    screen.Arg("levelUpType", &EquipLevelUpPanel::Args::levelUpType).Required()
        .Field("equipLstRoot", &EquipLevelUpPanel::equipLstRoot).Required()
        .Field("selectedRoot", &EquipLevelUpPanel::selectedRoot).Required()
        .Field("selectedNameText", &EquipLevelUpPanel::selectedNameText).Required()
        .Field("selectedAttrBefore", &EquipLevelUpPanel::selectedAttrBefore).Required()
        .Field("selectedAttrAfter", &EquipLevelUpPanel::selectedAttrAfter).Required()
        .Field("rewardCostBarRoot", &EquipLevelUpPanel::rewardCostBarRoot).Required()
        .Bind("OnClickUpgrade", &EquipLevelUpPanel::OnClickUpgrade)
        .Preview(EquipLevelUpPreview);
}

}  // namespace Varnok::Client
