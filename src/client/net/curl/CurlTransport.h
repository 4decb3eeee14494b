// The live transport's work, in the module "varnok-curl.so" (the programs reach it through
// LiveTransport): requests to a server through libcurl's multi interface, driven by Poll() on the main
// loop. Only HTTPS with the certificate checked reaches another host; plain HTTP reaches only this
// machine (127.0.0.0/8, ::1, localhost). Redirects are not followed.
#pragma once

#include <map>
#include <memory>

#include "client/net/NetTransport.h"

namespace Varnok::Client {

class CurlTransport : public INetTransport {
public:
    // `baseUrl`: the web service's address; a "/" is added when it has none at its end.
    explicit CurlTransport(std::string baseUrl);
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    NetRequestId PostForm(std::string url, NetFields form, NetFields headers, NetCompletion done,
                          std::chrono::milliseconds timeout = PostTimeout) override;
    NetRequestId Get(std::string url, NetCompletion done, std::chrono::milliseconds timeout = DownloadTimeout) override;
    void Poll() override;
    void Cancel(NetRequestId id) override;
    std::size_t Pending() const override;
    std::string ServiceUrl(std::string_view path) const override;
    std::string_view Mode() const override { return "live"; }

    static bool AddressAllowed(const std::string& url, std::string& why);

private:
    struct Transfer;
    NetRequestId Start(const std::string& url, const std::string* postBody, const NetFields& headers,
                       NetCompletion done, std::chrono::milliseconds timeout);
    NetRequestId FailLater(std::string error, NetCompletion done);
    std::string Resolve(const std::string& url) const;

    std::string baseUrl_;
    void* multi_ = nullptr;
    std::map<NetRequestId, std::unique_ptr<Transfer>> transfers_;
    NetRequestId nextId_ = 1;
};

}  // namespace Varnok::Client
