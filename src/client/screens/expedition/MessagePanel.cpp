#include "client/screens/expedition/MessagePanel.h"

#include <string>

#include "client/ScreenRegistry.h"
#include "config/ConfigManager.h"
#include "config/StoryTaskConfig.h"
#include "core/DebugInfo.h"
#include "platform/engine/Ui.h"

namespace Varnok::Client {

void MessagePanel::OnOpen() {
    _config = Config::GetConfig<Config::MessageConfig>(args.messageId);
    // A message the tables lack reads as a blank page rather than the last one shown.
    if (!_config) Base::DebugInfo::Warning("没有消息 " + std::to_string(args.messageId));
    content->SetText(_config ? _config->content : std::string());
}

VARNOK_SCREEN(MessagePanel) {
    screen.Arg("messageId", &MessagePanel::Args::messageId).Required()
        .Field("content", &MessagePanel::content).Required()
        .Bind("ClickClose", &MessagePanel::ClickClose)
        .Preview([] { return PanelArgs{int32_t{1}}; });
}

}  // namespace Varnok::Client
