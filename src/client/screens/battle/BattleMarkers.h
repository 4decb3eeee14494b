// Small battle widgets that no screen of the game places yet: a unit button that grows when
// selected, a unit's portrait with its own HUD, the reinforcement and line markers of a cell, a
// light or dark slot, and the rows of the luck-point card queue. They draw what they are given
// and nothing else.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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
class CellBattleGroup;
class CellState;
enum class EResBarType : int32_t;
}  // namespace Varnok::Base

namespace Varnok::Client {

class ActorInfoHud;
class UIDrag;
class UIProcess;
class UISelect;

// Which line a cell or a battle group stands on.
enum class ELineType : int32_t { FrontLine = 0, MobileLine = 1 };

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
    // Shows the one root of the line type; shared with the group markers.
    static void ShowLine(Engine::GameObject* front, Engine::GameObject* mobile, int32_t lineType);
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

// A battle group's marker on its line: the map figure of its first unit's profession (hidden
// while the group has no units), the front or mobile mark, faded while it is dragged. It hands
// its drag, press and release on with its id, so one action can serve every marker.
class LineGroupItem : public Engine::Component {
public:
    static constexpr float draggedAlpha = 0.5f;
    using Action = std::function<void(int32_t, Engine::PointerEventData&)>;
    Engine::Image* avatar = nullptr;
    Engine::GameObject* frontRoot = nullptr;
    Engine::GameObject* mobileRoot = nullptr;
    Engine::CanvasGroup* canvasGroup = nullptr;  // the item's own when unset
    UIDrag* drag = nullptr;                      // the item's own when unset
    std::shared_ptr<Base::CellBattleGroup> group;
    int32_t id = 0;
    Action onDrag, onPointerDown, onPointerUp;

    void Init(const std::shared_ptr<Base::CellBattleGroup>& battleGroup, int32_t groupId, int32_t lineType);
    void SetDragging(bool dragging);
};

// The luck-point queue: the holders of the waiting cards, the next one first, and a bar of the
// next holder's luck points.
class LPInfo : public Engine::Component {
public:
    static constexpr int32_t maxLuckyPoint = 50;  // a unit's luck points stay within 0 .. 50
    UIListRoot* lpLstRoot = nullptr;
    UIProcess* bar = nullptr;
    void Init(const std::vector<std::shared_ptr<Base::BattleActor>>& holders);

private:
    std::unique_ptr<UIList<std::shared_ptr<Base::BattleActor>, LPCardQueueItem>> lpLst_;
};

}  // namespace Varnok::Client
