/*
 * Requests, polling and address building are forwarded to impl_, which the constructor picks once:
 * the transport made by the curl module, or UnavailableTransport when the module's entry cannot be
 * had. Callers therefore use the same calls in both cases and learn of a missing module through
 * the error of each response. AddressAllowed needs no transport and asks the module directly.
 */
#include "client/net/LiveTransport.h"

#include "client/net/DeferredTransport.h"
#include "platform/base/Log.h"
#include "platform/base/Module.h"


namespace Varnok::Client {

namespace {

// Without the module: every request fails on the next Poll(), saying why.
class UnavailableTransport : public DeferredTransport {
public:
    UnavailableTransport(std::string baseUrl, std::string why) : baseUrl_(std::move(baseUrl)), why_(std::move(why)) {
        // An empty base stays empty, so ServiceUrl then gives a relative path instead of one
        // starting at "/".
        if (!baseUrl_.empty() && baseUrl_.back() != '/') baseUrl_ += '/';
    }
    std::string ServiceUrl(std::string_view path) const override {
        while (!path.empty() && path.front() == '/') path.remove_prefix(1);
        return baseUrl_ + std::string(path);
    }
    std::string_view Mode() const override { return "live"; }

protected:
    NetResponse Answer(const Request&) override {
        NetResponse response;
        response.error = why_;
        return response;
    }

private:
    std::string baseUrl_;
    std::string why_;
};

template <class Entry>
Entry CurlEntry(const char* name, std::string& why) {
    // The cast is unchecked: Entry must match the signature of the function exported under `name`,
    // so the aliases in the header and the module have to change together.
    return reinterpret_cast<Entry>(Common::ModuleEntry(kCurlModule, name, &why));
}

}  // namespace

LiveTransport::LiveTransport(std::string baseUrl) {
    std::string why;
    if (auto create = CurlEntry<CurlModuleCreate>("VarnokCurlTransportCreate", why)) {
        // impl_ owns the created object and deletes it through INetTransport.
        impl_.reset(create(baseUrl));
    } else {
        Common::LogWrite(Common::LogLevel::Error, "no live network: " + why);
        impl_ = std::make_unique<UnavailableTransport>(std::move(baseUrl), "no live network: " + why);
    }
}

LiveTransport::~LiveTransport() = default;

NetRequestId LiveTransport::PostForm(std::string url, NetFields form, NetFields headers, NetCompletion done,
                                     std::chrono::milliseconds timeout) {
    // The id comes from impl_, so Cancel understands only ids handed out by this same transport.
    return impl_->PostForm(std::move(url), std::move(form), std::move(headers), std::move(done), timeout);
}

NetRequestId LiveTransport::Get(std::string url, NetCompletion done, std::chrono::milliseconds timeout) {
    return impl_->Get(std::move(url), std::move(done), timeout);
}

void LiveTransport::Poll() { impl_->Poll(); }
void LiveTransport::Cancel(NetRequestId id) { impl_->Cancel(id); }
std::size_t LiveTransport::Pending() const { return impl_->Pending(); }
std::string LiveTransport::ServiceUrl(std::string_view path) const { return impl_->ServiceUrl(path); }

bool LiveTransport::AddressAllowed(const std::string& url, std::string& why) {
    std::string missing;
    auto allowed = CurlEntry<CurlModuleAddressAllowed>("VarnokCurlAddressAllowed", missing);
    // Without the module the rule cannot be asked, so no address is allowed. `missing` is separate
    // from `why` so that a successful lookup leaves `why` to the module.
    if (!allowed) {
        why = "no live network: " + missing;
        return false;
    }
    return allowed(url, why);
}

}  // namespace Varnok::Client
