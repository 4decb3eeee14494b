// The screens as their author checks them: which are built (--list-screens), and a picture of each
// built one over a new game's data (--shots DIR [--screen NAME]...).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace Varnok::App {

// One line per screen value in enumeration order: "<Name> built" or "<Name> stand-in".
int RunListScreensCommand(std::FILE* out);

struct ShotsOptions {
    std::string dir;
    std::vector<std::string> screens;  // none: every built screen
    std::string videoDriver;           // empty: the display's, or offscreen without one
};

// Writes DIR/<Name>.png at 1280x720 for each screen; 1 (naming each) when a screen did not open,
// wrote an error line or gave no picture.
int RunShotsCommand(const ShotsOptions& options, std::FILE* out, std::FILE* err);

}  // namespace Varnok::App
