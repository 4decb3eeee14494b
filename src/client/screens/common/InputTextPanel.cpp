#include "client/screens/common/InputTextPanel.h"

#include <algorithm>

#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "platform/base/Format.h"
#include "platform/engine/Ui.h"

namespace Varnok::Client {
namespace {

std::size_t CharacterCount(const std::string& utf8) {
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

void InputTextPanel::OnOpen() {
    if (!args.title.empty()) titleText->SetText(args.title);
    inputField->SetTextWithoutNotify(args.init);
}

void InputTextPanel::ClickConfirm() {
    const std::string text = inputField->text();
    if (args.limit != -1 && CharacterCount(text) > static_cast<std::size_t>(args.limit)) {
        GameHelper::ShowHint(Common::StrFormat("文本超过上限(最大{0}字符)!", args.limit));
        return;
    }
    auto action = args.onText;
    ClosePanel();
    if (action) action(text);
}

VARNOK_SCREEN(InputTextPanel) {
    screen.Arg("onText", &InputTextPanel::Args::onText)
        .Arg("limit", &InputTextPanel::Args::limit)
        .Arg("title", &InputTextPanel::Args::title)
        .Arg("init", &InputTextPanel::Args::init)
        .Field("titleText", &InputTextPanel::titleText).Required()
        .Field("inputField", &InputTextPanel::inputField).Required()
        .Bind("ClickConfirm", &InputTextPanel::ClickConfirm)
        .Bind("ClickClose", &InputTextPanel::ClickClose);
}

}  // namespace Varnok::Client
