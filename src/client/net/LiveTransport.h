// "live": requests to a server through libcurl's multi interface, driven by Poll() on the main
// loop. Only HTTPS with the certificate checked reaches another host; plain HTTP reaches only this
// machine (127.0.0.0/8, ::1, localhost). Redirects are not followed.
//
// The work is done in the module "varnok-curl.so" (client/net/curl), loaded with libcurl by the
// first live transport: a run that never goes live never loads them. Without the module every
// request fails, with the reason.
#pragma once

#include <memory>

#include "client/net/NetTransport.h"

namespace Varnok::Client {

class LiveTransport : public INetTransport {
public:
    // `baseUrl`: the web service's address; a "/" is added when it has none at its end.
    explicit LiveTransport(std::string baseUrl);
    ~LiveTransport() override;
    LiveTransport(const LiveTransport&) = delete;
    LiveTransport& operator=(const LiveTransport&) = delete;

    NetRequestId PostForm(std::string url, NetFields form, NetFields headers, NetCompletion done,
                          std::chrono::milliseconds timeout = PostTimeout) override;
    NetRequestId Get(std::string url, NetCompletion done, std::chrono::milliseconds timeout = DownloadTimeout) override;
    void Poll() override;
    void Cancel(NetRequestId id) override;
    std::size_t Pending() const override;
    std::string ServiceUrl(std::string_view path) const override;
    std::string_view Mode() const override { return "live"; }

    // Whether an address may be reached: https, or http to this machine. Fills `why` when not.
    static bool AddressAllowed(const std::string& url, std::string& why);

private:
    std::unique_ptr<INetTransport> impl_;
};

// The module's entries.
using CurlModuleCreate = INetTransport* (*)(const std::string& baseUrl);
using CurlModuleAddressAllowed = bool (*)(const std::string& url, std::string& why);
inline constexpr const char* kCurlModule = "varnok-curl.so";

}  // namespace Varnok::Client
