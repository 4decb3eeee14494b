// The transports that answer without a network ("local" and "off"): a request is kept until the
// next Poll(), which answers it, so completions run on the main loop as a live reply's would.
#pragma once

#include <filesystem>
#include <memory>

#include "client/net/NetTransport.h"

namespace Varnok::Server {
class ServiceCore;
}

namespace Varnok::Client {

class DeferredTransport : public INetTransport {
public:
    NetRequestId PostForm(std::string url, NetFields form, NetFields headers, NetCompletion done,
                          std::chrono::milliseconds timeout = PostTimeout) override;
    NetRequestId Get(std::string url, NetCompletion done, std::chrono::milliseconds timeout = DownloadTimeout) override;
    void Poll() override;
    void Cancel(NetRequestId id) override;
    std::size_t Pending() const override { return pending_.size(); }

protected:
    struct Request {
        NetRequestId id = 0;
        std::string method;
        std::string url;
        NetFields form;
        NetFields headers;
        NetCompletion done;
    };
    virtual NetResponse Answer(const Request& request) = 0;

private:
    NetRequestId Keep(Request request);
    std::vector<Request> pending_;
    NetRequestId nextId_ = 1;
};

// "local": the web service inside the game.
class LocalTransport : public DeferredTransport {
public:
    // The service keeps its database in `serviceDir` (made on the first request).
    explicit LocalTransport(std::filesystem::path serviceDir);
    ~LocalTransport() override;
    std::string ServiceUrl(std::string_view path) const override { return std::string(path); }
    std::string_view Mode() const override { return "local"; }

protected:
    NetResponse Answer(const Request& request) override;

private:
    std::filesystem::path serviceDir_;
    std::unique_ptr<Server::ServiceCore> core_;
};

// "off": as with no network at all.
class OffTransport : public DeferredTransport {
public:
    std::string ServiceUrl(std::string_view path) const override { return std::string(path); }
    std::string_view Mode() const override { return "off"; }

protected:
    NetResponse Answer(const Request& request) override;
};

}  // namespace Varnok::Client
