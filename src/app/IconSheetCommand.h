// varnok --shots DIR --icons: DIR/icons.png, one tall picture 1280 pixels wide of every sprite the
// tables, the code's path rules, the layout templates and the icon map name, grouped by folder,
// each drawn by the SDL backend as the game draws it (its picture, its icon, or its labelled tile)
// with its path under it. For whoever authors content: what a new row will look like.
#pragma once

#include <cstdio>
#include <string>

namespace Varnok::App {

// `videoDriver` empty: SDL's offscreen driver (the sheet is taller than a screen, so it is never
// shown in a window). 0 when the picture was written; 1 with the reason on `err` otherwise.
int RunIconSheetCommand(const std::string& dir, const std::string& videoDriver, FILE* out, FILE* err);

}  // namespace Varnok::App
