#include "platform/base/Module.h"

#include <dlfcn.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>
#include <vector>

#include "platform/base/Log.h"

#ifndef VARNOK_MODULE_DIR
#define VARNOK_MODULE_DIR ""
#endif

namespace Varnok::Common {

namespace fs = std::filesystem;

namespace {

// Beside the program first (an installed game); tests and benchmarks run from folders of the build
// and find the modules in the build's top folder.
std::vector<fs::path> ModuleFolders() {
    std::vector<fs::path> folders;
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) folders.push_back(self.parent_path());
    if (*VARNOK_MODULE_DIR) folders.emplace_back(VARNOK_MODULE_DIR);
    return folders;
}

void* Open(const std::string& file, std::string& why) {
    for (const auto& folder : ModuleFolders()) {
        const fs::path path = folder / file;
        std::error_code ec;
        if (!fs::exists(path, ec)) continue;
        // Never closed: the objects a module makes live until the program ends.
        if (void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) return handle;
        const char* error = ::dlerror();
        why = error ? error : "cannot load " + path.string();
        return nullptr;
    }
    why = "the module " + file + " is missing";
    return nullptr;
}

}  // namespace

void* ModuleEntry(const std::string& file, const char* symbol, std::string* error) {
    static std::mutex lock;
    static std::map<std::string, std::pair<void*, std::string>> opened;  // handle, or why not
    std::lock_guard<std::mutex> guard(lock);
    auto it = opened.find(file);
    if (it == opened.end()) {
        std::string why;
        void* handle = Open(file, why);
        it = opened.emplace(file, std::make_pair(handle, why)).first;
    }
    if (!it->second.first) {
        if (error) *error = it->second.second;
        return nullptr;
    }
    void* entry = ::dlsym(it->second.first, symbol);
    if (!entry && error) *error = file + " has no entry " + symbol;
    return entry;
}

void ForwardModuleLog(int level, const char* message) {
    LogWrite(static_cast<LogLevel>(level), message ? message : "");
}

}  // namespace Varnok::Common
