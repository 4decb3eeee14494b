// The count slider that a screen places inside its own layout (the trade screen's amount): a title,
// "value/maximum" and a confirm that the owner answers.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/Object.h"

namespace Varnok::Engine {
class Slider;
class Text;
}  // namespace Varnok::Engine

namespace Varnok::Client {

class SelectCountPanel : public Engine::Component {
public:
    Engine::Text* numText = nullptr;
    Engine::Text* titleText = nullptr;
    Engine::Slider* slider = nullptr;
    std::function<void()> confirmEvent;
    void Awake() override;
    void Init(const std::string& title, int32_t m);
    // The slider's value with its fraction cut off.
    int32_t GetCurValue() const;
    void OnConfirm();

private:
    void Redraw();
};

}  // namespace Varnok::Client
