// The diviner at a stage building: one wish stone of the building's store buys a draw of three
// omens, and the omen taken is added to the building. The cards drawn wait on the building until
// one is taken, so a closed screen or a load loses no draw; meanwhile no second stone is spent.
#pragma once

#include <memory>
#include <vector>

#include "client/UIList.h"
#include "client/UIPanel.h"
#include "world/CellBuilding.h"

namespace Varnok::Config {
struct EventTagConfig;
}

namespace Varnok::Engine {
class Text;
}

namespace Varnok::Client {

class DivinationCardItem : public UIListItem<const Config::EventTagConfig*> {
public:
    Engine::Text* nameText = nullptr;
    void DrawToDo(const Config::EventTagConfig* const& tag) override;
};

class DivinationPanel : public UIPanel {
public:
    static constexpr int32_t kCardCount = 3;

    Engine::GameObject* selectCardRoot = nullptr;
    UIListRoot* cardLstRoot = nullptr;
    Engine::Text* leftText = nullptr;

    void OnOpen() override;
    void OnClose() override;
    // Spends one stone and draws; nothing while cards wait, without a stone, or with no omen to
    // draw from.
    void OnClickDivination();
    // Adds the omen to the building and clears the cards; only a card of the waiting draw counts.
    void ChooseCard(const Config::EventTagConfig* tag);

private:
    // The building the screen was opened at, while the party still stands there.
    Base::CellBuildingPtr Diviner() const;
    void Redraw();
    std::weak_ptr<Base::CellBuilding> building_;
    std::unique_ptr<UIList<const Config::EventTagConfig*, DivinationCardItem>> cardLst_;
};

}  // namespace Varnok::Client
