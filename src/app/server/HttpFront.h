// varnok-server's HTTP side: cpp-httplib parses and answers, over connections of our own that keep
// deadlines and limits, so that a slow, oversized or malformed client costs one serving thread for a
// bounded time and is never served half a request.
#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

namespace Varnok::ServerApp {

struct HttpLimits {
    // The request line and headers must have arrived this long after the connection was taken up.
    std::chrono::milliseconds headerTimeout{10'000};
    // The body must have arrived this long after its headers; the reply must be taken this long
    // after its first byte went out.
    std::chrono::milliseconds bodyTimeout{60'000};
    // Bytes of a body, after any transfer or content coding is undone.
    std::size_t maxBody = 32u << 20;
    // Requests served at once; a connection holds its thread from its first byte to its reply.
    int threads = 64;
};

// One whole request as the service is handed it.
struct HttpCall {
    const httplib::Request& request;
    const std::string& body;
    // The body came in a form the service does not read (a multipart body, JSON...).
    bool formUnreadable;
};

class HttpFront : public httplib::Server {
public:
    using Serve = std::function<void(const HttpCall&, httplib::Response&)>;
    HttpFront(HttpLimits limits, Serve serve);
    // After bind_to_port: a deeper queue of connections waiting to be taken up than the library's
    // own, so that a burst of players is queued and not left to retry a second later.
    void DeepenBacklog(int backlog);

private:
    bool process_and_close_socket(socket_t sock) override;
    void Route(const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& read);

    HttpLimits limits_;
    Serve serve_;
};

}  // namespace Varnok::ServerApp
