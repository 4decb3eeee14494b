#include "client/net/InstallId.h"

#include <cstdio>

#include "platform/base/Entropy.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"

namespace Varnok::Client {

namespace {
constexpr std::size_t kDigits = 32;

bool IsInstallId(const std::string& text) {
    if (text.size() != kDigits) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string NewInstallId() {
    std::string id;
    for (std::size_t i = 0; i < kDigits / 8; ++i) {
        char part[9];
        std::snprintf(part, sizeof part, "%08x", Common::UnpredictableUInt32());
        id += part;
    }
    return id;
}
}  // namespace

std::string InstallId() {
    const auto file = Common::PersistentDataPath() / "Data" / "InstallId.txt";
    if (auto text = Common::ReadFileText(file)) {
        std::string id = *text;
        while (!id.empty() && (id.back() == '\n' || id.back() == '\r')) id.pop_back();
        if (IsInstallId(id)) return id;
    }
    std::string id = NewInstallId();
    try {
        Common::WriteFileAtomic(file, id + "\n");
    } catch (const std::exception& e) {
        // The id still serves this run; the next run makes another.
        Common::LogWrite(Common::LogLevel::Error, std::string("cannot keep the install id: ") + e.what());
    }
    return id;
}

}  // namespace Varnok::Client
