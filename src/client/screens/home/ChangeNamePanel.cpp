#include "client/screens/home/ChangeNamePanel.h"

#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "client/TypedName.h"
#include "platform/engine/Ui.h"
#include "player/PlayerData.h"
#include "units/Adventurer.h"
#include "world/MainGame.h"

namespace Varnok::Client {

void ChangeNamePanel::OnOpen() {
    adventurer = args.adventurer;
    inputField->SetTextWithoutNotify(adventurer ? adventurer->Name : std::string());
}

void ChangeNamePanel::ConfirmName() {
    if (!adventurer) {
        ClosePanel();
        return;
    }
    // An empty name is the player's choice; a name with markup or a pasted line break is not.
    const std::string name = CleanTypedName(inputField->text());
    if (const std::string refusal = TypedNameRefusal(name); !refusal.empty()) {
        GameHelper::ShowHint(refusal);
        return;
    }
    adventurer->SetName(name);
    if (auto* player = Base::MainGame::playerData.get()) {
        player->ChangeRoleName(adventurer->guid, name);
        // The hero the expedition took along is its own copy of the hub's hero.
        if (!adventurer->IsHire)
            for (const auto& hero : player->GetHeroLst())
                if (hero && hero != adventurer && hero->guid == adventurer->guid) hero->SetName(name);
    }
    ClosePanel();
}

VARNOK_SCREEN(ChangeNamePanel) {
    screen.Arg("adventurer", &ChangeNamePanel::Args::adventurer).Required()
        .Field("inputField", &ChangeNamePanel::inputField).Required()
        .Bind("ConfirmName", &ChangeNamePanel::ConfirmName)
        .Bind("ClickClose", &ChangeNamePanel::ClickClose)
        .Preview([] {
            auto* player = Base::MainGame::playerData.get();
            std::shared_ptr<Base::Adventurer> unit;
            if (player && !player->GetHeroLst().empty()) unit = player->GetHeroLst().front();
            return PanelArgs{unit};
        });
}

}  // namespace Varnok::Client
