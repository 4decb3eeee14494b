#include "client/screens/common/InputTextPanel.h"

#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "platform/base/Format.h"
#include "platform/engine/Ui.h"

namespace Varnok::Client {
namespace {

// The limits the callers give are in UTF-16 units, as the web service counts names: a character
// beyond the basic plane (four UTF-8 bytes, an emoji) is two.
std::size_t Utf16Length(const std::string& utf8) {
    std::size_t n = 0;
    for (char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) == 0x80) continue;
        n += byte >= 0xF0 ? 2 : 1;
    }
    return n;
}

}  // namespace

void InputTextPanel::OnOpen() {
    if (!args.title.empty()) titleText->SetText(args.title);
    // A fresh field for every caller that gives no text of its own: a screen reused from the cache
    // must not offer the last player id or team name typed into it.
    inputField->SetTextWithoutNotify(args.init);
}

void InputTextPanel::OnConfirm() {
    const std::string text = inputField->text();
    if (args.limit != -1 && (args.limit < 0 || Utf16Length(text) > static_cast<std::size_t>(args.limit))) {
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
        .Bind("OnConfirm", &InputTextPanel::OnConfirm)
        .Bind("ClickClose", &InputTextPanel::ClickClose);
}

}  // namespace Varnok::Client
