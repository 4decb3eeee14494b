/*
 * Shows a slider's value against its maximum and passes a confirm on to the owner's confirmEvent.
 * The owner calls Init for the title and range, then reads GetCurValue.
 */
#include "client/screens/common/SelectCountPanel.h"

#include "client/ScreenRegistry.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"

namespace Varnok::Client {

void SelectCountPanel::Awake() {
    if (slider) slider->onValueChanged.AddListener([this](float) { Redraw(); });
}

void SelectCountPanel::Init(const std::string& title, int32_t m) {
    titleText->SetText(title);
    slider->maxValue = static_cast<float>(m);
    // The new maximum has to be set first: a value of 8 under a new maximum of 5 comes back as 5.
    slider->SetValue(slider->value(), false);  // back within the new maximum
    Redraw();
}

// A value of 3.7 counts as 3; without a slider the count is 0.
int32_t SelectCountPanel::GetCurValue() const { return slider ? static_cast<int32_t>(slider->value()) : 0; }

void SelectCountPanel::OnConfirm() {
    // Runs a copy, so the action may replace or clear confirmEvent while it is running.
    if (auto action = confirmEvent) action();
}

void SelectCountPanel::Redraw() {
    if (numText && slider) numText->SetText(Common::StrFormat("{0}/{1}", GetCurValue(), slider->maxValue));
}

VARNOK_CLASSES(SelectCountPanel) {
    Engine::Registry::Register<SelectCountPanel>("SelectCountPanel")
        .Field("numText", &SelectCountPanel::numText).Required()
        .Field("titleText", &SelectCountPanel::titleText).Required()
        .Field("slider", &SelectCountPanel::slider).Required()
        .Bind("OnConfirm", &SelectCountPanel::OnConfirm);
}

}  // namespace Varnok::Client
