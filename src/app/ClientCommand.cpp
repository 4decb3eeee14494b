#include "app/ClientCommand.h"

#include <cstdio>
#include <string>

#include "app/ChooseBackend.h"
#include "app/Services.h"
#include "client/ClientClasses.h"
#include "devtools/DebugConsoleOptions.h"
#include "devtools/DebugConsoleWindow.h"
#include "devtools/LabScripts.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Ui.h"

namespace Varnok::App {

int RunClient() {
    std::string note;
    auto backend = ChooseBackend(BackendChoice{}, &note);
    const bool headless = backend->Name() == "headless";
    if (!note.empty()) std::fprintf(stderr, "varnok: %s\n", note.c_str());
    Engine::Engine engine(std::move(backend));
    RegisterClientServices();
    Client::RegisterClientClasses();
    Client::RegisterClientScenes(engine.scenes());
    // The developer's lab scenes; in a player's game they load empty.
    Devtools::RegisterLabClasses();
    Devtools::RegisterLabScenes(engine.scenes());
    // A developer's game gets its console shortcuts once the first scene is there.
    Devtools::DebugConsoleOptions::OnStartupAfterFirstScene(engine.scenes());
    // Its window opens on the backquote key or F1, in a developer's game only.
    Devtools::DebugConsoleWindow::Install();
    engine.scenes().LoadSceneAsync(Client::kBootScene, Engine::LoadMode::Single);
    if (headless) {
        // Without a window there is nobody to click: start up, show what the screen holds, stop.
        engine.RunFor(2.0);
        std::printf("%s", Engine::DumpVisibleTree(engine).c_str());
        return 0;
    }
    return engine.Run();
}

}  // namespace Varnok::App
