#include "app/server/HttpFront.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <utility>

namespace Varnok::ServerApp {

namespace {
using Clock = std::chrono::steady_clock;

// A request line and its headers: far beyond any the game sends.
constexpr std::size_t kHeaderBytes = 64u << 10;
// A refused request's unread body is taken in and dropped for this long before the connection
// closes: closing on unread bytes resets the connection, and the client could lose the reply.
constexpr auto kDrainTime = std::chrono::milliseconds(1000);

// Follows the framing of a chunked body byte by byte, as strictly as it is written down (sizes in
// hexadecimal, each chunk's data followed by CRLF, trailer lines, an empty line): the library
// reading the body takes some broken framings for the body's end.
class ChunkFraming {
public:
    enum class State { Size, SizeExtension, SizeEnd, Data, DataCr, DataLf, Trailer, TrailerLf, LastLf, Done, Broken };

    void Feed(const char* data, std::size_t size) {
        for (std::size_t i = 0; i < size && state_ != State::Done && state_ != State::Broken; ++i) Step(data[i]);
    }
    bool Whole() const { return state_ == State::Done; }

private:
    void Step(char c) {
        switch (state_) {
        case State::Size:
            if (int digit = HexDigit(c); digit >= 0 && digits_ < 15) {
                left_ = left_ * 16 + static_cast<uint64_t>(digit);
                ++digits_;
            } else if (digits_ > 0 && (c == ';' || c == '\r')) {
                state_ = c == ';' ? State::SizeExtension : State::SizeEnd;
            } else {
                state_ = State::Broken;
            }
            break;
        case State::SizeExtension:
            if (c == '\r') state_ = State::SizeEnd;
            else if (c == '\n') state_ = State::Broken;
            break;
        case State::SizeEnd:
            if (c != '\n') state_ = State::Broken;
            else state_ = left_ > 0 ? State::Data : State::Trailer;
            digits_ = 0;
            lineLength_ = 0;
            break;
        case State::Data:
            if (--left_ == 0) state_ = State::DataCr;
            break;
        case State::DataCr:
            state_ = c == '\r' ? State::DataLf : State::Broken;
            break;
        case State::DataLf:
            state_ = c == '\n' ? State::Size : State::Broken;
            break;
        case State::Trailer:
            if (c == '\r') state_ = lineLength_ == 0 ? State::LastLf : State::TrailerLf;
            else if (c == '\n') state_ = State::Broken;
            else ++lineLength_;
            break;
        case State::TrailerLf:
            state_ = c == '\n' ? State::Trailer : State::Broken;
            lineLength_ = 0;
            break;
        case State::LastLf:
            state_ = c == '\n' ? State::Done : State::Broken;
            break;
        case State::Done:
        case State::Broken:
            break;
        }
    }
    static int HexDigit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    State state_ = State::Size;
    uint64_t left_ = 0;
    int digits_ = 0;
    std::size_t lineLength_ = 0;
};

// A socket read and written against deadlines, with a cap on the bytes taken in.
class DeadlineStream final : public httplib::Stream {
public:
    DeadlineStream(int fd, Clock::time_point readDeadline, std::size_t readBudget, std::chrono::milliseconds writeTime)
        : fd_(fd), readDeadline_(readDeadline), readBudget_(readBudget), writeTime_(writeTime) {}

    bool is_readable() const override { return offset_ < filled_ || Wait(POLLIN, readDeadline_); }
    bool is_writable() const override { return Wait(POLLOUT, WriteDeadline()); }

    ssize_t read(char* ptr, size_t size) override {
        if (offset_ < filled_) {
            std::size_t n = std::min(size, filled_ - offset_);
            std::memcpy(ptr, buffer_.data() + offset_, n);
            offset_ += n;
            return static_cast<ssize_t>(n);
        }
        if (readBudget_ == 0) return -1;
        // Large reads go straight to the caller; small ones (the library reads headers a byte at
        // a time) through the buffer.
        bool direct = size >= buffer_.size();
        char* into = direct ? ptr : buffer_.data();
        std::size_t want = std::min(readBudget_, direct ? size : buffer_.size());
        for (;;) {
            if (!Wait(POLLIN, readDeadline_)) return -1;
            ssize_t n = ::recv(fd_, into, want, MSG_DONTWAIT);
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) continue;
            if (n <= 0) return n;
            readBudget_ -= static_cast<std::size_t>(n);
            if (chunks_) chunks_->Feed(into, static_cast<std::size_t>(n));
            if (direct) return n;
            offset_ = 0;
            filled_ = static_cast<std::size_t>(n);
            return read(ptr, size);
        }
    }

    ssize_t write(const char* ptr, size_t size) override {
        for (;;) {
            if (!Wait(POLLOUT, WriteDeadline())) return -1;
            ssize_t n = ::send(fd_, ptr, size, MSG_DONTWAIT | MSG_NOSIGNAL);
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) continue;
            if (n > 0) wrote_ = true;
            return n;
        }
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(false, ip, port); }
    socket_t socket() const override { return fd_; }

    // `chunks` follows a chunked body from here on, from the bytes already taken in.
    void StartBody(Clock::time_point deadline, std::size_t budget, ChunkFraming* chunks) {
        readDeadline_ = deadline;
        readBudget_ = budget;
        chunks_ = chunks;
        if (chunks_) chunks_->Feed(buffer_.data() + offset_, filled_ - offset_);
    }
    bool TimedOut() const { return timedOut_; }
    bool Wrote() const { return wrote_; }

private:
    bool Wait(short events, Clock::time_point deadline) const {
        for (;;) {
            auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) {
                timedOut_ = true;
                return false;
            }
            pollfd p{fd_, events, 0};
            int r = ::poll(&p, 1, static_cast<int>(std::min<long long>(left, INT_MAX)));
            if (r > 0) return true;
            if (r < 0 && errno != EINTR) return false;
        }
    }

    Clock::time_point WriteDeadline() const {
        if (!writeStarted_) {
            writeDeadline_ = Clock::now() + writeTime_;
            writeStarted_ = true;
        }
        return writeDeadline_;
    }

    void Address(bool peer, std::string& ip, int& port) const {
        sockaddr_storage addr{};
        socklen_t len = sizeof addr;
        auto* any = reinterpret_cast<sockaddr*>(&addr);
        if ((peer ? ::getpeername(fd_, any, &len) : ::getsockname(fd_, any, &len)) != 0) return;
        char text[INET6_ADDRSTRLEN] = {};
        if (addr.ss_family == AF_INET) {
            const auto* v4 = reinterpret_cast<const sockaddr_in*>(&addr);
            ::inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text);
            port = ntohs(v4->sin_port);
        } else if (addr.ss_family == AF_INET6) {
            const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&addr);
            ::inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text);
            port = ntohs(v6->sin6_port);
        }
        ip = text;
    }

    int fd_;
    std::array<char, 16u << 10> buffer_{};
    std::size_t offset_ = 0;
    std::size_t filled_ = 0;
    Clock::time_point readDeadline_;
    std::size_t readBudget_;
    std::chrono::milliseconds writeTime_;
    mutable Clock::time_point writeDeadline_;
    mutable bool writeStarted_ = false;
    mutable bool timedOut_ = false;
    bool wrote_ = false;
    ChunkFraming* chunks_ = nullptr;
};

// The connection a serving thread is on: the library hands its handlers the request alone.
struct Connection {
    DeadlineStream* stream = nullptr;
    ChunkFraming chunks;
    bool chunked = false;
    int refusal = 0;  // the status of a request refused on its headers alone
    std::string why;
    bool drain = false;  // a reply went out before the whole body was read
};
thread_local Connection* current = nullptr;

bool IsDigits(const std::string& text) {
    return !text.empty() && text.size() <= 18 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool StartsWithNoCase(const std::string& text, const char* prefix) {
    return ::strncasecmp(text.c_str(), prefix, std::strlen(prefix)) == 0;
}

// How the body is framed decides where this request ends and the next bytes begin: anything
// ambiguous is refused rather than guessed.
void CheckHeaders(httplib::Request& req, Connection& c, const HttpLimits& limits) {
    auto refuse = [&c](int status, const char* why) {
        if (c.refusal) return;
        c.refusal = status;
        c.why = why;
    };
    std::size_t lengths = req.get_header_value_count("Content-Length");
    std::size_t codings = req.get_header_value_count("Transfer-Encoding");
    if (lengths > 1) refuse(400, "repeated Content-Length");
    if (codings > 1) refuse(400, "repeated Transfer-Encoding");
    if (codings == 1) {
        c.chunked = ::strcasecmp(req.get_header_value("Transfer-Encoding").c_str(), "chunked") == 0;
        if (!c.chunked) refuse(400, "unsupported Transfer-Encoding");
        if (lengths > 0) refuse(400, "both Content-Length and Transfer-Encoding");
    } else if (lengths == 1) {
        const std::string length = req.get_header_value("Content-Length");
        if (!IsDigits(length)) refuse(400, "bad Content-Length");
        else if (std::stoull(length) > limits.maxBody) refuse(413, "body too large");
    } else {
        // Neither: a request without a body, never one read until the client closes.
        req.set_header("Content-Length", "0");
    }
    if (StartsWithNoCase(req.get_header_value("Content-Type"), "multipart/")) {
        // Read as plain bytes, which the service then refuses as a form it cannot read.
        req.headers.erase("Content-Type");
        req.set_header("Content-Type", "application/octet-stream");
    }
}

void Refuse(Connection& c, httplib::Response& res) {
    res.status = c.refusal;
    res.set_content(c.why + "\n", "text/plain; charset=utf-8");
    c.drain = true;
}

// Takes in what the client still sends, for a short while, so that it reads the reply before
// the connection closes.
void Drain(int fd) {
    ::shutdown(fd, SHUT_WR);
    auto end = Clock::now() + kDrainTime;
    std::array<char, 16u << 10> sink;
    for (;;) {
        auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now()).count();
        pollfd p{fd, POLLIN, 0};
        if (left <= 0 || ::poll(&p, 1, static_cast<int>(left)) <= 0) return;
        if (::recv(fd, sink.data(), sink.size(), MSG_DONTWAIT) <= 0) return;
    }
}

bool IsForm(const httplib::Request& req) {
    return StartsWithNoCase(req.get_header_value("Content-Type"), "application/x-www-form-urlencoded");
}
}  // namespace

HttpFront::HttpFront(HttpLimits limits, Serve serve) : limits_(limits), serve_(std::move(serve)) {
    auto threads = static_cast<std::size_t>(std::max(1, limits_.threads));
    new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    set_payload_max_length(limits_.maxBody);
    set_pre_routing_handler([](const httplib::Request&, httplib::Response& res) {
        if (!current || !current->refusal) return HandlerResponse::Unhandled;
        Refuse(*current, res);
        return HandlerResponse::Handled;
    });
    // A request cut off by its deadline part way through its headers.
    set_error_handler(HandlerWithResponse([](const httplib::Request&, httplib::Response& res) {
        if (current && current->stream->TimedOut() && res.status == 400) res.status = 408;
        return HandlerResponse::Unhandled;
    }));
    // A client waiting for "100 Continue" before its body hears the refusal instead.
    set_expect_100_continue_handler([](const httplib::Request&, httplib::Response& res) {
        if (!current || !current->refusal) return 100;
        Refuse(*current, res);
        return res.status;
    });
    Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
        static const std::string noBody;
        if (req.get_header_value("Content-Length") != "0") current->drain = true;
        serve_(HttpCall{req, noBody, false}, res);
    });
    // Bodies are read here, whole, under the limit: the library's own form reading stops at 8 KiB,
    // far below a save.
    auto withBody = [this](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& read) {
        Route(req, res, read);
    };
    Post(".*", withBody);
    Put(".*", withBody);
    Patch(".*", withBody);
    Delete(".*", withBody);
}

void HttpFront::DeepenBacklog(int backlog) { ::listen(svr_sock_, backlog); }

void HttpFront::Route(const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& read) {
    Connection& c = *current;
    std::string body;
    bool tooLarge = false;
    if (auto declared = req.get_header_value<uint64_t>("Content-Length"); declared > 0)
        body.reserve(static_cast<std::size_t>(declared));
    bool whole = read([&](const char* data, size_t size) {
        if (size > limits_.maxBody - body.size()) {
            tooLarge = true;
            return false;
        }
        body.append(data, size);
        return true;
    });
    if (whole && c.chunked && !c.chunks.Whole()) {
        res.status = 400;
        res.set_content("bad chunk\n", "text/plain; charset=utf-8");
        return;
    }
    if (!whole) {
        // Never served: a body cut short, too slow, too large or badly framed.
        res.status = tooLarge ? 413 : c.stream->TimedOut() ? 408 : res.status >= 400 ? res.status : 400;
        res.set_content(tooLarge ? "body too large\n" : "incomplete body\n", "text/plain; charset=utf-8");
        c.drain = tooLarge;
        return;
    }
    serve_(HttpCall{req, body, !body.empty() && !IsForm(req)}, res);
}

bool HttpFront::process_and_close_socket(socket_t sock) {
    DeadlineStream stream(sock, Clock::now() + limits_.headerTimeout, kHeaderBytes, limits_.bodyTimeout);
    Connection c;
    c.stream = &stream;
    Connection* outer = std::exchange(current, &c);
    bool closed = false;
    // One request a connection: a connection kept open would hold a serving thread idle.
    bool ok = process_request(stream, true, closed, [&](httplib::Request& req) {
        CheckHeaders(req, c, limits_);
        stream.StartBody(Clock::now() + limits_.bodyTimeout, 2 * limits_.maxBody + kHeaderBytes,
                         c.chunked ? &c.chunks : nullptr);
    });
    current = outer;
    if (stream.TimedOut() && !stream.Wrote()) {
        static const char kTimeout[] = "HTTP/1.1 408 Request Timeout\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
        (void)::send(sock, kTimeout, sizeof kTimeout - 1, MSG_DONTWAIT | MSG_NOSIGNAL);
    }
    if (c.drain) Drain(sock);
    ::close(sock);
    return ok;
}

}  // namespace Varnok::ServerApp
