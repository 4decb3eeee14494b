#include "layers/LayerRules.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <utility>

namespace fs = std::filesystem;

namespace Varnok::Testing::Layers {

namespace {

// The chain, lowest first; each layer includes itself and those before it.
constexpr std::array<const char*, 11> kChain{"platform/base", "defs",   "core",   "config",   "units", "battle",
                                              "player",        "world",  "client", "devtools", "app"};
constexpr std::size_t kFirstModel = 1;  // defs
constexpr std::size_t kLastModel = 7;   // world

const std::string kEngine = "platform/engine";
const std::string kOlder = "world/older";
const std::string kServer = "server";
const std::array<std::string, 2> kBackends{"platform/engine/sdl", "platform/engine/headless"};

bool Under(const std::string& path, const std::string& folder) {
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

// The layer's folder that holds the path ("platform/engine" for the engine and its backends,
// "server"), or "" when none does.
std::string LayerOf(const std::string& path) {
    if (Under(path, kEngine)) return kEngine;
    if (Under(path, kServer)) return kServer;
    for (const char* layer : kChain)
        if (Under(path, layer)) return layer;
    return "";
}

std::optional<std::size_t> Rank(const std::string& layer) {
    auto it = std::find(kChain.begin(), kChain.end(), layer);
    if (it == kChain.end()) return std::nullopt;
    return static_cast<std::size_t>(it - kChain.begin());
}

std::string Backend(const std::string& path) {
    for (const auto& backend : kBackends)
        if (Under(path, backend)) return backend;
    return "";
}

// The name of an include line and whether it was quoted ("..." rather than <...>); nothing when the
// line is not an #include (a commented-out one is not).
std::optional<std::pair<std::string, bool>> IncludeOf(const std::string& line) {
    std::size_t i = 0;
    const auto skipSpace = [&] {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    };
    skipSpace();
    if (i >= line.size() || line[i] != '#') return std::nullopt;
    ++i;
    skipSpace();
    if (line.compare(i, 7, "include") != 0) return std::nullopt;
    i += 7;
    skipSpace();
    if (i >= line.size() || (line[i] != '"' && line[i] != '<')) return std::nullopt;
    const bool quoted = line[i] == '"';
    const auto end = line.find(quoted ? '"' : '>', i + 1);
    if (end == std::string::npos) return std::nullopt;
    return std::make_pair(line.substr(i + 1, end - i - 1), quoted);
}

std::string Join(const std::vector<std::string>& layers) {
    std::string out;
    for (const auto& l : layers) out += (out.empty() ? "" : ", ") + l;
    return out;
}

// What the layer may include besides itself.
std::vector<std::string> Allowed(const std::string& layer) {
    if (layer == kEngine) return {"platform/base"};
    if (layer == kServer) return {"platform/base", "defs", "core", "config"};
    std::vector<std::string> out;
    const std::size_t rank = *Rank(layer);
    for (std::size_t i = 0; i < rank; ++i) out.push_back(kChain[i]);
    if (rank > kLastModel) {  // client and above: the engine's interfaces and the web service's core
        out.push_back(kEngine);
        out.push_back(kServer);
    }
    return out;
}

}  // namespace

std::optional<std::string> UnplacedFile(const std::string& file) {
    if (!LayerOf(file).empty()) return std::nullopt;
    const auto slash = file.find('/');
    const std::string folder = slash == std::string::npos ? file : file.substr(0, slash + 1);
    return "src/" + folder + " has no place in the layer order (give it one in tests/layers/LayerRules)";
}

std::optional<std::string> ForbiddenInclude(const std::string& from, const std::string& to) {
    const std::string fromLayer = LayerOf(from), toLayer = LayerOf(to);
    if (fromLayer.empty() || toLayer.empty()) return std::nullopt;  // reported by UnplacedFile, or not game code

    // An engine backend is picked by the program: only the backend itself and the programs see it.
    const std::string toBackend = Backend(to);
    if (!toBackend.empty() && Backend(from) != toBackend && fromLayer != "app")
        return toBackend + " is an engine backend: only the backend itself and app/ include it";

    // The older modes sit beside the running game: the client's older screens and the programs may
    // reach them, the rest of the model never does.
    if (Under(to, kOlder) && !Under(from, kOlder))
        if (const auto rank = Rank(fromLayer); rank && *rank >= kFirstModel && *rank <= kLastModel)
            return "world/older/ holds the older modes, which the running model never reaches";

    if (toLayer == fromLayer) return std::nullopt;
    const auto allowed = Allowed(fromLayer);
    if (std::find(allowed.begin(), allowed.end(), toLayer) != allowed.end()) return std::nullopt;
    if (const auto rank = Rank(fromLayer); rank && *rank >= kFirstModel && *rank <= kLastModel &&
                                           (toLayer == "client" || toLayer == kEngine))
        return "the model never includes " + toLayer + "/ (it reaches the client through its seams)";
    return fromLayer + " may include only " + Join(allowed) + " and itself, not " + toLayer;
}

std::optional<std::string> ForbiddenSystemInclude(const std::string& from, const std::string& header) {
    const bool sdl = header.rfind("SDL", 0) == 0;  // SDL.h, SDL_ttf.h, SDL2/SDL.h, ...
    if (sdl && !Under(from, "platform/engine/sdl"))
        return "<" + header + "> is an SDL header: only platform/engine/sdl/ includes SDL";
    return std::nullopt;
}

std::vector<std::string> CheckTree(const fs::path& srcRoot) {
    static const std::array<std::string, 5> kSourceExtensions{".h", ".hpp", ".cpp", ".cc", ".inl"};

    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(srcRoot)) {
        const auto ext = entry.path().extension().string();
        if (entry.is_regular_file() &&
            std::find(kSourceExtensions.begin(), kSourceExtensions.end(), ext) != kSourceExtensions.end())
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());

    std::vector<std::string> problems;
    for (const auto& file : files) {
        const std::string from = fs::relative(file, srcRoot).generic_string();
        if (auto why = UnplacedFile(from)) {
            problems.push_back("src/" + from + ": " + *why);
            continue;
        }
        std::ifstream in(file);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            const auto include = IncludeOf(line);
            if (!include) continue;
            const auto& [name, quoted] = *include;
            std::optional<std::string> why;
            if (quoted) {
                std::string to = name;
                // A name next to the including file means that file; otherwise it is read from src/.
                if (fs::exists(file.parent_path() / to))
                    to = fs::relative(fs::weakly_canonical(file.parent_path() / to), fs::weakly_canonical(srcRoot))
                             .generic_string();
                why = ForbiddenInclude(from, to);
                if (why) why = "#include \"" + name + "\": " + *why;
            } else {
                why = ForbiddenSystemInclude(from, name);
                if (why) why = "#include <" + name + ">: " + *why;
            }
            if (why) problems.push_back("src/" + from + ":" + std::to_string(number) + ": " + *why);
        }
    }
    return problems;
}

}  // namespace Varnok::Testing::Layers
