#include "client/screens/common/BlackScreenPanel.h"

#include <algorithm>

#include "client/ScreenRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Ui.h"

namespace Varnok::Client {
namespace {

Engine::Engine& E() { return Engine::Engine::Get(); }

}  // namespace

void BlackScreenPanel::OnOpen() {
    duration_ = std::max(args.duration, 0.0f);
    action_ = args.action;
    elapsed_ = 0;
    ran_ = false;
    if (black) black->SetAlpha(0);
}

void BlackScreenPanel::Update() {
    elapsed_ += E().time().deltaTime;
    const float third = duration_ / 3;
    float alpha = 1;
    if (third > 0 && elapsed_ < third) alpha = elapsed_ / third;
    if (elapsed_ >= third && !ran_) {
        ran_ = true;
        auto action = action_;
        if (action) action();
    }
    if (third > 0 && elapsed_ > 2 * third) alpha = std::max(0.0f, 1 - (elapsed_ - 2 * third) / third);
    if (black) black->SetAlpha(alpha);
    if (elapsed_ >= duration_ && ran_) ClosePanel();
}

VARNOK_SCREEN(BlackScreenPanel) {
    screen.Arg("duration", &BlackScreenPanel::Args::duration)
        .Arg("action", &BlackScreenPanel::Args::action)
        .Field("black", &BlackScreenPanel::black).Required();
}

}  // namespace Varnok::Client
