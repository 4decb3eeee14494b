// `varnok --autoplay [--seed N] [--quit-at-end] [--shots DIR]` with a display: the main road of
// `varnok --headless --autoplay` walked by the same walk (app/RoadWalk.h), each step made through
// the screens with clicks at the buttons' centres, as a player makes it, and the same lines printed.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Backend.h"

namespace Varnok::Engine {
class Engine;
}

namespace Varnok::App {

class RoadHands;

struct WindowRoadOptions {
    std::optional<int32_t> seed;
    bool quitAtEnd = false;  // quit once the road is home and saved
    std::string shotsDir;    // when set: DIR/<Name>.png of each screen as it first opens
};

// Walks the road in a window on the given backend (none: the window's; where no window can open,
// the headless road runs instead). The process's exit status: 0 once the road is home and saved,
// 1 (after a message on err) when it could not be walked.
int RunWindowRoad(const WindowRoadOptions& options, std::FILE* out, std::FILE* err,
                  std::unique_ptr<Engine::IBackend> backend = nullptr);

// The window's hands on a running client: each step clicked through the screens, the engine's
// frames run as the step needs them.
std::unique_ptr<RoadHands> MakeWindowHands(Engine::Engine& engine);

}  // namespace Varnok::App
