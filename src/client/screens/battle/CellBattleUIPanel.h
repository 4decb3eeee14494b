// The battle screen: the hands of the player's units, a HUD above every unit, the enemy list, the
// element bar, the card banner and notices, the player's input turned into driver commands, and
// at the end the result with the reward choice and the way back.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "client/UIPanel.h"
#include "defs/WorldEnums.h"

namespace Varnok::Base {
class Adventurer;
class BattleActor;
class Card;
class CellBattleField;
}  // namespace Varnok::Base

namespace Varnok::Client {

class ActorInfoHud;
class CardItem;

enum class EActorDragCMDType : int32_t { None = 0, Card = 1, Move = 2 };

class CellBattleUIPanel : public UIPanel {
public:
    using ActorPtr = std::shared_ptr<Base::BattleActor>;

    std::shared_ptr<Base::CellBattleField> renderBattleField;
    Base::EBattleTeamType playerTeam = Base::EBattleTeamType::Attacker;
    Base::EBattleTeamType enemyTeam = Base::EBattleTeamType::Defender;
    ActorPtr selectedBattleActor;
    std::map<ActorPtr, ActorInfoHud*> actor2hpbar;

    void OnOpen() override;

    // --- called by the actor rows and their card items ---
    void FocusActor(const ActorPtr& actor);
    void ClickSelectedDetail(const std::shared_ptr<Base::Adventurer>& creature);
    void ShowShipChangeCardRoot();
    void HandleOnCardClick(const std::shared_ptr<Base::Card>& card, CardItem* item);

    // The result's confirm.
    void HandleOnClickResult();

    // --- called by the first battle's guide ---
    void ForceHideBuffDetail();
    ActorInfoHud* GetActorHud(const ActorPtr& actor) const;

    // Small version until the whole screen is in: back from the battle.
    Engine::Text* info = nullptr;
    void ClickBack();
};

}  // namespace Varnok::Client
