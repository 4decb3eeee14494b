/*
 * Shows a speaker's portrait with a title and a text, and runs an optional action when the player
 * confirms. OnOpen fills the widgets from the arguments and keeps the action, which Confirm uses
 * up before closing the panel.
 */
#include "client/screens/common/CommonTalkPanel.h"

#include "client/Resources.h"
#include "client/ScreenRegistry.h"
#include "config/ProfessionConfig.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"

namespace Varnok::Client {

void CommonTalkPanel::OnOpen() {
    action_ = args.action;
    const auto* row = Config::ProfessionConfigManager::Instance().GetConfig(args.professionId);
    // A profession without a row is treated like one without a portrait: the image gets no sprite
    // and the texts are still shown.
    const std::string portrait = row ? row->GetPortrait(-1) : std::string();
    if (image) {
        image->SetSprite(portrait.empty() ? nullptr : ResourceManager::Instance().GetUnitImage(portrait, false));
        // The image takes the sprite's own width and height, so portraits of different sizes are
        // not stretched. Without a sprite the old size stays.
        if (const auto* sprite = image->sprite())
            image->gameObject()->rect.sizeDelta = {static_cast<float>(sprite->width), static_cast<float>(sprite->height)};
    }
    // Shown as said, never read as markup.
    if (titleText) titleText->SetText(args.title);
    if (contentText) contentText->SetText(args.content);
}

void CommonTalkPanel::Confirm() {
    // Taken first: the action may open this popup again with an action of its own.
    auto action = std::move(action_);
    // Emptied explicitly, since a moved-from std::function may still hold its target.
    action_ = nullptr;
    if (action) action();
    ClosePanel();
}

VARNOK_SCREEN(CommonTalkPanel) {
    screen.Arg("professionId", &CommonTalkPanel::Args::professionId).Required()
        .Arg("title", &CommonTalkPanel::Args::title).Required()
        .Arg("content", &CommonTalkPanel::Args::content).Required()
        .Arg("action", &CommonTalkPanel::Args::action)
        .Field("image", &CommonTalkPanel::image).Required()
        .Field("titleText", &CommonTalkPanel::titleText).Required()
        .Field("contentText", &CommonTalkPanel::contentText).Required()
        .Bind("Confirm", &CommonTalkPanel::Confirm)
        .Preview([] {
            // The values stand in the order of the Arg lines above. The function is empty, so
            // Confirm just closes.
            return PanelArgs{int32_t{1104}, std::string("补给官"), std::string("前方的道路并不太平，出发前请整顿好队伍。"),
                             std::function<void()>{}};
        });
}

}  // namespace Varnok::Client
