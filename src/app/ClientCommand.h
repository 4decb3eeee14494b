// The game itself: the client on the SDL window (or, with no display, a short headless run that
// prints what the screen shows).
#pragma once

namespace Varnok::App {

int RunClient();

}  // namespace Varnok::App
