// varnok-server: the game's web service over HTTP, for several players at once. The service itself
// (paths, checks, the SQLite store) is the same core the game runs in-process in its local mode.
#include <httplib.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "app/server/HttpFront.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "server/ServiceCore.h"

namespace {

using Varnok::Server::ServiceCore;
using Varnok::ServerApp::HttpCall;
using Varnok::ServerApp::HttpFront;
using Varnok::ServerApp::HttpLimits;

// Connections waiting to be taken up by a serving thread.
constexpr int kBacklog = 1024;

struct Options {
    // Stays -1 until --port is read, because 0 is a real choice (any free port). main uses the
    // negative value to tell that no port was given.
    int port = -1;
    // This machine only: players reach the service through a TLS proxy in front of it.
    std::string host = "127.0.0.1";
    std::string dataDir;
    // When set, the program sends this one mail and exits without ever opening a socket.
    std::string addMail;
    HttpLimits limits;
};

void PrintUsage() {
    std::puts(
        "usage: varnok-server --port N --data DIR [--host ADDR] [--threads N] [--header-timeout S]\n"
        "                     [--body-timeout S] [--max-body BYTES]\n"
        "       varnok-server --data DIR --add-mail FILE\n"
        "  --port N            listen on port N (0: any free port, printed at start)\n"
        "  --data DIR          keep the service's database and the operators' files (DIR/files) in DIR\n"
        "  --host ADDR         listen on ADDR (default 127.0.0.1; 0.0.0.0 for every address)\n"
        "  --threads N         serve N connections at once (default 64)\n"
        "  --header-timeout S  seconds a client has to send its request line and headers (default 10)\n"
        "  --body-timeout S    seconds a client has to send its body, and to take the reply (default 60)\n"
        "  --max-body BYTES    largest body taken (default 33554432); larger ones get 413\n"
        "  --add-mail FILE     send the mail described in FILE (JSON: customer_id, title, content,\n"
        "                      rewardCodes, expireDays) and print its id");
}

// Accepts the text only if the whole of it is a decimal number from min to max; on failure out
// keeps its old value. "80x" fails because end stops at the x, and an empty string fails on its
// first character. A number too big for long long comes back as the largest one, which the range
// test then turns down for the limits used here.
template <typename T>
bool ParseInt(const char* text, long long min, long long max, T& out) {
    char* end = nullptr;
    long long v = std::strtoll(text, &end, 10);
    if (!*text || *end || v < min || v > max) return false;
    out = static_cast<T>(v);
    return true;
}

// Seconds, fractions allowed ("0.2"), from a millisecond up to a day.
bool ParseSeconds(const char* text, std::chrono::milliseconds& out) {
    char* end = nullptr;
    double v = std::strtod(text, &end);
    // Written as a negated range so that "nan" is refused too: both comparisons are false for it,
    // and a plain v < min || v > max would let it through.
    if (!*text || *end || !(v >= 0.001 && v <= 86400)) return false;
    // The fraction below a millisecond is cut off, so "1.5" gives 1500 and "0.0015" gives 1. The
    // lower bound above keeps the result from becoming zero, a deadline already past when it is
    // set.
    out = std::chrono::milliseconds(static_cast<long long>(v * 1000));
    return true;
}

// Returns the process exit status: 0 once the id is printed, 1 if the file can't be read, parsed
// or stored. Only the id goes to stdout, so a script can capture it.
int AddMail(ServiceCore& core, const std::string& file) {
    auto text = Varnok::Common::ReadFileText(file);
    if (!text) {
        std::fprintf(stderr, "varnok-server: cannot read %s\n", file.c_str());
        return 1;
    }
    try {
        auto doc = nlohmann::json::parse(*text);
        ServiceCore::MailDraft mail;
        // at() throws when the key is absent, which makes customer_id and title required; value()
        // falls back to its default when the key is absent. A value of the wrong type throws in
        // both cases and ends in the catch below.
        mail.accountId = doc.at("customer_id").get<int32_t>();
        mail.title = doc.at("title").get<std::string>();
        mail.content = doc.value("content", std::string());
        mail.rewardCodes = doc.value("rewardCodes", std::vector<std::string>());
        // With expireDays absent, zero or negative, expireMs is left as MailDraft sets it.
        if (int days = doc.value("expireDays", 0); days > 0) {
            using namespace std::chrono;
            auto now = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
            // Widened to 64 bits before multiplying: 30 days is already 2,592,000,000 ms, more
            // than a 32-bit int holds.
            mail.expireMs = now + int64_t{days} * 24 * 60 * 60 * 1000;
        }
        std::printf("%lld\n", static_cast<long long>(core.AddMail(mail)));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "varnok-server: mail not sent: %s\n", e.what());
        return 1;
    }
}

// Turns one HTTP call into a service request and copies the reply back. It runs on the serving
// threads, so several calls may be inside the same core at once.
void Serve(ServiceCore& core, const HttpCall& call, httplib::Response& res) {
    const httplib::Request& req = call.request;
    Varnok::Server::Fields form;
    // A body in another format isn't parsed as form text: the form stays empty and the flag set
    // below tells the core why.
    if (!call.formUnreadable) form = Varnok::Server::ParseFormText(call.body);
    Varnok::Server::Fields headers;
    // Plain assignment, so a header name that occurs twice ends up with the value visited last.
    for (const auto& [name, value] : req.headers) headers[name] = value;
    // target still carries the query string, unlike the path that the logger prints.
    auto request = Varnok::Server::ServiceRequest::For(req.method, req.target, std::move(form), headers);
    request.formUnreadable = call.formUnreadable;
    auto reply = core.Handle(request);
    res.status = reply.status;
    res.set_content(std::move(reply.body), reply.contentType.c_str());
}

// Returns the process exit status. The core is declared before the server, so it is destroyed
// after it and outlives the handler that refers to it.
int Run(const Options& options) {
    ServiceCore core(ServiceCore::Options{options.dataDir, {}});
    if (!options.addMail.empty()) return AddMail(core, options.addMail);

    HttpFront server(options.limits, [&core](const HttpCall& call, httplib::Response& res) { Serve(core, call, res); });
    // The path only: form fields and headers may carry saves and device ids.
    server.set_logger([](const httplib::Request& req, const httplib::Response& res) {
        std::fprintf(stderr, "%s %s %d\n", req.method.c_str(), req.path.c_str(), res.status);
    });

    int port = options.port;
    // The two bind calls report failure differently, one by a negative port and the other by
    // false; both end up as a port that isn't positive.
    if (port == 0) {
        port = server.bind_to_any_port(options.host);
    } else if (!server.bind_to_port(options.host, port)) {
        port = -1;
    }
    if (port <= 0) {
        std::fprintf(stderr, "varnok-server: cannot listen on %s:%d\n", options.host.c_str(), options.port);
        return 1;
    }
    server.DeepenBacklog(kBacklog);
    std::printf("varnok-server listening on %s:%d\n", options.host.c_str(), port);
    // Piped output is block-buffered, so without the flush a parent process waiting to learn the
    // port chosen for --port 0 might see nothing while the server runs.
    std::fflush(stdout);

    // The signals wait here, not in the serving threads.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Must come before the listener thread starts: a new thread inherits the signal mask, and so
    // do the pool threads it creates in turn. sigwait below also needs the signals blocked, or
    // their default action would end the process.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::atomic<bool> stopping = false;
    std::atomic<bool> ended = false;
    std::thread listener([&] {
        server.listen_after_bind();
        // Set before the kill, so that when this signal wakes the main thread, it finds ended
        // already true and reports a failure.
        ended = true;
        // Ended by itself (not by a signal): wake the main thread.
        if (!stopping) ::kill(::getpid(), SIGTERM);
    });
    int signal = 0;
    sigwait(&stopSignals, &signal);
    stopping = true;
    // Sampled before the loop below, since after that loop ended is true for an ordinary stop as
    // well.
    bool failed = ended;
    // A stop asked for before the listener has begun listening does nothing: ask again until it
    // has ended.
    while (!ended) {
        server.stop();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    listener.join();
    if (failed) std::fprintf(stderr, "varnok-server: stopped serving unexpectedly\n");
    return failed ? 1 : 0;
}

}  // namespace

// Exit statuses: 0 for success or help, 1 for a failure while running, 2 for bad arguments.
int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        // An option that needs a value but comes last matches no branch with hasValue and is
        // reported as an unknown argument.
        bool hasValue = i + 1 < argc;
        if (std::strcmp(a, "--port") == 0 && hasValue) {
            // The increment steps onto the value, so argv[i] in the message is the bad value, not
            // the option name.
            if (!ParseInt(argv[++i], 0, 65535, options.port)) {
                std::fprintf(stderr, "varnok-server: bad port %s\n", argv[i]);
                return 2;
            }
        } else if (std::strcmp(a, "--data") == 0 && hasValue) {
            options.dataDir = argv[++i];
        } else if (std::strcmp(a, "--host") == 0 && hasValue) {
            options.host = argv[++i];
        } else if (std::strcmp(a, "--threads") == 0 && hasValue) {
            if (!ParseInt(argv[++i], 1, 1024, options.limits.threads)) {
                std::fprintf(stderr, "varnok-server: bad thread count %s\n", argv[i]);
                return 2;
            }
        } else if ((std::strcmp(a, "--header-timeout") == 0 || std::strcmp(a, "--body-timeout") == 0) && hasValue) {
            // The character after the two dashes tells the options apart: 'h' for the header
            // time-out, 'b' for the body one.
            auto& timeout = a[2] == 'h' ? options.limits.headerTimeout : options.limits.bodyTimeout;
            if (!ParseSeconds(argv[++i], timeout)) {
                std::fprintf(stderr, "varnok-server: bad time-out %s\n", argv[i]);
                return 2;
            }
        } else if (std::strcmp(a, "--max-body") == 0 && hasValue) {
            if (!ParseInt(argv[++i], 1, 1LL << 32, options.limits.maxBody)) {
                std::fprintf(stderr, "varnok-server: bad body limit %s\n", argv[i]);
                return 2;
            }
        } else if (std::strcmp(a, "--add-mail") == 0 && hasValue) {
            options.addMail = argv[++i];
        } else if (std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0) {
            PrintUsage();
            return 0;
        } else {
            std::fprintf(stderr, "varnok-server: unknown argument %s\n", a);
            PrintUsage();
            return 2;
        }
    }
    // The data directory is needed in both modes, a port only for serving. If both --port and
    // --add-mail are given, the mail is sent and the port ignored.
    if (options.dataDir.empty() || (options.port < 0 && options.addMail.empty())) {
        PrintUsage();
        return 2;
    }
    try {
        return Run(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "varnok-server: %s\n", e.what());
        return 1;
    }
}
