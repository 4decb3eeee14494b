/*
 * Picks one transport from the settings, owned by the caller, and shapes the fields and the header
 * that service requests carry.
 */
#include "client/net/NetTransport.h"

#include "client/net/DeferredTransport.h"
#include "client/net/LiveTransport.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/base/Settings.h"

namespace Varnok::Client {

std::unique_ptr<INetTransport> MakeNetTransport() {
    std::string mode = Common::Settings::Get("net.mode");
    if (mode == "live") return std::make_unique<LiveTransport>(Common::Settings::Get("net.baseUrl"));
    if (mode == "off") return std::make_unique<OffTransport>();
    // An empty setting means local without a warning. The comparisons are exact, so "Live" is
    // logged as unknown and runs the local service too.
    if (!mode.empty() && mode != "local")
        Common::LogWrite(Common::LogLevel::Warning, "net.mode \"" + mode + "\" is unknown; the local service is used");
    return std::make_unique<LocalTransport>(Common::PersistentDataPath() / "Service");
}

NetFields ServiceForm(const NetFields& contents) {
    NetFields form;
    form.reserve(contents.size());
    // Keys and values stay unescaped here, as escaping belongs to the transport.
    for (const auto& [key, value] : contents) form.emplace_back("contents[" + key + "]", value);
    return form;
}

NetFields ServiceHeaders(int32_t watchAdsCount) { return {{"watch", std::to_string(watchAdsCount)}}; }

}  // namespace Varnok::Client
