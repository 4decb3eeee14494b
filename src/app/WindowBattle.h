// `varnok --battle [--seed N] [--auto] [--quit-at-end] [--record FILE]` and `varnok --replay FILE`
// with a display: the battle the headless command plays, in the battle scene of the window, with
// the same lines printed. The player plays it (or, with --auto, the automatic player does and
// confirms the result); confirming returns to the title, or quits with --quit-at-end.
#pragma once

#include <cstdio>
#include <memory>

#include "app/BattleCommand.h"
#include "platform/engine/Backend.h"

namespace Varnok::App {

struct WindowBattleOptions {
    BattleCommandOptions battle;
    bool autoPlay = false;
    bool quitAtEnd = false;
};

// Runs the battle in a window on the given backend (none: the window's; where no window can open,
// the headless command runs instead). The process's exit status.
int RunWindowBattle(const WindowBattleOptions& options, std::FILE* out, std::FILE* err,
                    std::unique_ptr<Engine::IBackend> backend = nullptr);

}  // namespace Varnok::App
