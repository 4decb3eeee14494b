/*
 * Keeps one process-wide table of screen descriptions, keyed by panel type. NewDesc fills it as
 * screens register and Swap exchanges entries, while the finders hand out pointers to descriptions
 * the table still owns.
 */
#include "client/ScreenRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>

namespace Varnok::Client {
namespace {

std::map<UIPanelType, std::unique_ptr<ScreenDesc>>& Descs() {
    static std::map<UIPanelType, std::unique_ptr<ScreenDesc>> descs;
    return descs;
}

}  // namespace

std::string TypeName(std::type_index t) {
    int status = 0;
    char* plain = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && plain ? plain : t.name();
    // The demangler allocates this buffer with malloc, so it is released here; freeing null after
    // a failure does nothing.
    std::free(plain);
    return out;
}

ScreenDesc& ScreenRegistry::NewDesc(UIPanelType type) {
    auto& slot = Descs()[type];
    if (slot) throw std::logic_error("the screen " + std::string(PanelName(type)) + " is described twice");
    slot = std::make_unique<ScreenDesc>();
    slot->type = type;
    slot->name = std::string(PanelName(type));
    return *slot;
}

// Returns the description that stood there, or null if there was none. Passing null removes the
// entry altogether, so FindClass, which dereferences each description, meets no empty slot left by
// an ended override.
std::unique_ptr<ScreenDesc> ScreenRegistry::Swap(UIPanelType type, std::unique_ptr<ScreenDesc> desc) {
    auto& slot = Descs()[type];
    std::swap(slot, desc);
    if (!slot) Descs().erase(type);
    return desc;
}

const ScreenDesc* ScreenRegistry::Find(UIPanelType type) {
    auto it = Descs().find(type);
    return it == Descs().end() ? nullptr : it->second.get();
}

const ScreenDesc* ScreenRegistry::Find(std::string_view name) {
    auto type = PanelTypeFromName(name);
    return type ? Find(*type) : nullptr;
}

const ScreenDesc* ScreenRegistry::FindClass(std::type_index classType) {
    for (const auto& [type, d] : Descs())
        if (d->classType == classType) return d.get();
    return nullptr;
}

std::vector<const ScreenDesc*> ScreenRegistry::All() {
    std::vector<const ScreenDesc*> out;
    for (const auto& [type, d] : Descs()) out.push_back(d.get());
    return out;
}

}  // namespace Varnok::Client
