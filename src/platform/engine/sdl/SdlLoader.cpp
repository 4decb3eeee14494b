// The SDL backend's side in the programs: Create loads the backend's module at its first call.
#include "platform/base/Module.h"
#include "platform/engine/sdl/SdlBackend.h"

namespace Varnok::Engine {

std::unique_ptr<SdlBackend> SdlBackend::Create(const SdlOptions& options, std::string* error) {
    std::string why;
    auto create = reinterpret_cast<SdlModuleCreate>(Common::ModuleEntry(kSdlModule, kSdlModuleEntry, &why));
    if (!create) {
        if (error) *error = why;
        return nullptr;
    }
    return std::unique_ptr<SdlBackend>(create(options, error, &Common::ForwardModuleLog));
}

}  // namespace Varnok::Engine
