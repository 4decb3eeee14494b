// Which backend the program runs the engine on: the headless one when asked (or when no display
// exists and SDL cannot start), else the SDL window.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Backend.h"

namespace Varnok::App {

struct BackendChoice {
    bool headless = false;
    // "offscreen" draws with no display; empty: SDL's own choice.
    std::string videoDriver;
};

// The backend, and in `note` why the headless one was taken when a window was wanted. The font
// comes from the setting "font" when it names one, else from the usual system places.
std::unique_ptr<Engine::IBackend> ChooseBackend(const BackendChoice& choice, std::string* note = nullptr);

// A backend that draws real pixels (for pictures of the screens): the window's, or SDL's offscreen
// driver where no display exists or `videoDriver` says "offscreen"; none (with the reason in
// `error`) when SDL cannot draw here.
std::unique_ptr<Engine::IBackend> PictureBackend(const std::string& videoDriver, std::string* error);

}  // namespace Varnok::App
