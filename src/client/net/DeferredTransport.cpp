/*
 * Requests queue up in pending_ through PostForm and Get, and Poll answers them by passing each to
 * the subclass's Answer and then to its completion. LocalTransport answers by running the service
 * core inside this process, while OffTransport gives an error. No completion runs inside the call
 * that made the request, so the caller has the id first.
 */
#include "client/net/DeferredTransport.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "server/ServiceCore.h"

namespace Varnok::Client {

NetRequestId DeferredTransport::Keep(Request request) {
    request.id = nextId_++;
    pending_.push_back(std::move(request));
    return pending_.back().id;
}

NetRequestId DeferredTransport::PostForm(std::string url, NetFields form, NetFields headers, NetCompletion done,
                                         std::chrono::milliseconds) {
    // The 0 is a placeholder that Keep overwrites with the next id. The timeout has no use here,
    // as Answer runs to its end within Poll.
    return Keep(Request{0, "POST", std::move(url), std::move(form), std::move(headers), std::move(done)});
}

NetRequestId DeferredTransport::Get(std::string url, NetCompletion done, std::chrono::milliseconds) {
    return Keep(Request{0, "GET", std::move(url), {}, {}, std::move(done)});
}

void DeferredTransport::Poll() {
    // Requests made by a completion wait for the next poll, as a real reply would.
    std::vector<Request> due = std::move(pending_);
    // A moved-from vector is valid but not guaranteed empty, and completions may push into it
    // during the loop below.
    pending_.clear();
    for (std::size_t i = 0; i < due.size(); ++i) {
        NetResponse response = Answer(due[i]);
        if (due[i].done) due[i].done(response);
    }
}

void DeferredTransport::Cancel(NetRequestId id) {
    std::erase_if(pending_, [id](const Request& r) { return r.id == id; });
}

LocalTransport::LocalTransport(std::filesystem::path serviceDir) : serviceDir_(std::move(serviceDir)) {}

LocalTransport::~LocalTransport() = default;

NetResponse LocalTransport::Answer(const Request& request) {
    NetResponse response;
    if (request.url.find("://") != std::string::npos) {
        response.error = "本地模式不连接其他主机";
        return response;
    }
    try {
        // When the constructor throws, core_ stays null and the next request tries again.
        if (!core_) core_ = std::make_unique<Server::ServiceCore>(Server::ServiceCore::Options{serviceDir_, {}});
        Server::Fields form(request.form.begin(), request.form.end());
        Server::Fields headers(request.headers.begin(), request.headers.end());
        Server::ServiceReply reply = core_->Handle(Server::ServiceRequest::For(request.method, request.url, form, headers));
        response.status = reply.status;
        response.body = std::move(reply.body);
        // A 204 is ok; a 404 is not, and gets the error "HTTP 404" while keeping its body.
        response.ok = reply.status >= 200 && reply.status < 300;
        if (!response.ok) response.error = "HTTP " + std::to_string(reply.status);
    } catch (const std::exception& e) {
        Common::LogWrite(Common::LogLevel::Error, std::string("local web service failed: ") + e.what());
        response = NetResponse{};
        response.error = "本地服务不可用";
    }
    return response;
}

NetResponse OffTransport::Answer(const Request&) {
    NetResponse response;
    response.error = "网络已关闭";
    return response;
}

}  // namespace Varnok::Client
