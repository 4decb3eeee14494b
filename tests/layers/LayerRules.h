// The layer order of src/ and a reader of every #include that reports the edges against it.
//
//   platform/base <- defs <- core <- config <- units <- battle <- player <- world <- client <- devtools <- app
//
// A layer includes itself and the layers before it. Besides the chain:
// - platform/engine knows no game code (platform/base and itself only); its backends live in
//   platform/engine/sdl/ and platform/engine/headless/, which only the backend itself and the
//   programs (app) include, and only platform/engine/sdl/ includes SDL headers;
// - server (the web service's core) includes platform/base, defs, core and config only; the client
//   calls it in-process, the programs serve it;
// - the model (defs to world) never includes platform/engine, client, server, devtools or app;
// - world/older (the older modes) is included by itself, the client and the programs only.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Varnok::Testing::Layers {

// Why a file (path relative to src/) may not include a file of src/ (path relative to src/), or
// nothing when the edge is allowed.
std::optional<std::string> ForbiddenInclude(const std::string& from, const std::string& to);
// Why a file may not include the system header (the name between <>), or nothing.
std::optional<std::string> ForbiddenSystemInclude(const std::string& from, const std::string& header);
// Why a file of src/ has no place in the order (a folder the order does not know), or nothing.
std::optional<std::string> UnplacedFile(const std::string& file);

// Every forbidden edge of the sources under srcRoot, one "src/<file>:<line>: <why>" each, in file
// order.
std::vector<std::string> CheckTree(const std::filesystem::path& srcRoot);

}  // namespace Varnok::Testing::Layers
