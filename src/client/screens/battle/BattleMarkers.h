// Small battle widgets that no screen of the game places yet: a unit button that grows when
// selected, a unit's portrait with its own HUD, the reinforcement and line markers of a cell, a
// light or dark slot, and the rows of the luck-point card queue. They draw what they are given
// and nothing else.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "client/UIList.h"
#include "platform/engine/Math.h"

namespace Varnok::Engine {
class Image;
class Text;
class Tween;
}  // namespace Varnok::Engine

namespace Varnok::Base {
class BattleActor;
class Card;
class CellState;
enum class EResBarType : int32_t;
}  // namespace Varnok::Base

namespace Varnok::Client {

class ActorInfoHud;
class UISelect;

// A unit's full portrait on a button; selecting plays its image's animation forward, deselecting
// backward.
class BattleActorBtnItem : public UIListItem<std::shared_ptr<Base::BattleActor>> {
public:
    Engine::Image* image = nullptr;
    Engine::Tween* tween = nullptr;  // the image's, found when first drawn
    void DrawToDo(const std::shared_ptr<Base::BattleActor>& actor) override;
    void SetGrey(bool isGrey);
    void SetSelected(bool selected);
};

// A unit's full portrait with its shadow, and a HUD of its own.
class BattleActorInfo : public Engine::Component {
public:
    Engine::Image* shadow = nullptr;
    Engine::Image* image = nullptr;
    ActorInfoHud* hud = nullptr;
    void Init(const std::shared_ptr<Base::BattleActor>& actor);
};

// A reinforcement waiting at a cell: the profession of its first role (red for the defender's,
// blue otherwise) and how far away it is.
class CellStateItem : public UIListItem<std::shared_ptr<Base::CellState>> {
public:
    static constexpr Engine::Color defenderColor{1, 0, 0, 1};
    static constexpr Engine::Color otherColor{0, 0, 1, 1};
    Engine::Text* nameText = nullptr;
    Engine::Text* distanceText = nullptr;
    void DrawToDo(const std::shared_ptr<Base::CellState>& state) override;
};

// The front-line or mobile-line mark of a cell (line type 0 front, 1 mobile).
class FrontCellItem : public Engine::Component {
public:
    Engine::GameObject* frontRoot = nullptr;
    Engine::GameObject* mobileRoot = nullptr;
    void Init(int32_t lineType);
};

// A light or dark slot: the selector shows the kind's number.
class ResBarItem : public UIListItem<Base::EResBarType> {
public:
    UISelect* select = nullptr;
    void DrawToDo(const Base::EResBarType& kind) override;
};

// A card waiting in the luck-point queue: "技能:" the card, "持有者:" its holder.
class LPQueueInfo : public Engine::Component {
public:
    Engine::Text* text = nullptr;
    void Init(const std::shared_ptr<Base::Card>& card, const std::shared_ptr<Base::BattleActor>& holder);
    static std::string GetText(const std::string& cardName, const std::string& holderName);
};

// A holder's portrait in the luck-point queue; the first stands at full size, the others smaller.
class LPCardQueueItem : public UIListItem<std::shared_ptr<Base::BattleActor>> {
public:
    static constexpr float otherScale = 0.6f;
    Engine::Image* portrait = nullptr;
    void DrawToDo(const std::shared_ptr<Base::BattleActor>& holder) override;
};

}  // namespace Varnok::Client
