// The data check: starts the model root, loads every table whose document ships in assets/Config/
// and prints the version, the data folder, each table's row count and any load error. The exit
// code is 0 when every shipped table loaded, else 1.
#pragma once

namespace Varnok::App {

int RunDataCheck(const char* version);

}  // namespace Varnok::App
