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

#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "server/ServiceCore.h"

namespace {

using Varnok::Server::ServiceCore;

struct Options {
    int port = -1;
    std::string host = "0.0.0.0";
    std::string dataDir;
    std::string addMail;
    int threads = 8;
};

void PrintUsage() {
    std::puts(
        "usage: varnok-server --port N --data DIR [--host ADDR] [--threads N]\n"
        "       varnok-server --data DIR --add-mail FILE\n"
        "  --port N         listen on port N (0: any free port, printed at start)\n"
        "  --data DIR       keep the service's database and the operators' files (DIR/files) in DIR\n"
        "  --host ADDR      listen on ADDR only (default 0.0.0.0)\n"
        "  --threads N      serve N requests at once (default 8)\n"
        "  --add-mail FILE  send the mail described in FILE (JSON: customer_id, title, content,\n"
        "                   rewardCodes, expireDays) and print its id");
}

bool ParseInt(const char* text, int min, int max, int& out) {
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (!*text || *end || v < min || v > max) return false;
    out = static_cast<int>(v);
    return true;
}

int AddMail(ServiceCore& core, const std::string& file) {
    auto text = Varnok::Common::ReadFileText(file);
    if (!text) {
        std::fprintf(stderr, "varnok-server: cannot read %s\n", file.c_str());
        return 1;
    }
    try {
        auto doc = nlohmann::json::parse(*text);
        ServiceCore::MailDraft mail;
        mail.accountId = doc.at("customer_id").get<int32_t>();
        mail.title = doc.at("title").get<std::string>();
        mail.content = doc.value("content", std::string());
        mail.rewardCodes = doc.value("rewardCodes", std::vector<std::string>());
        if (int days = doc.value("expireDays", 0); days > 0) {
            using namespace std::chrono;
            auto now = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
            mail.expireMs = now + int64_t{days} * 24 * 60 * 60 * 1000;
        }
        std::printf("%lld\n", static_cast<long long>(core.AddMail(mail)));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "varnok-server: mail not sent: %s\n", e.what());
        return 1;
    }
}

void Serve(ServiceCore& core, const httplib::Request& req, const std::string& body, httplib::Response& res) {
    Varnok::Server::Fields form;
    if (req.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded"))
        form = Varnok::Server::ParseFormText(body);
    Varnok::Server::Fields headers;
    for (const auto& [name, value] : req.headers) headers[name] = value;
    auto reply = core.Handle(Varnok::Server::ServiceRequest::For(req.method, req.target, std::move(form), headers));
    res.status = reply.status;
    res.set_content(reply.body, reply.contentType.c_str());
}

int Run(const Options& options) {
    ServiceCore core(ServiceCore::Options{options.dataDir, {}});
    if (!options.addMail.empty()) return AddMail(core, options.addMail);

    httplib::Server server;
    int threads = options.threads;
    server.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
    server.set_payload_max_length(32u << 20);
    server.set_read_timeout(10, 0);
    // A player sends a request now and then: a connection kept open would hold a serving thread
    // idle while other players wait.
    server.set_keep_alive_max_count(1);
    auto handler = [&core](const httplib::Request& req, httplib::Response& res) { Serve(core, req, req.body, res); };
    server.Get(".*", handler);
    // Posts read their body here: the library's own form reading stops at 8 KiB, far below a save.
    // The payload limit above still holds.
    server.Post(".*", [&core](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& read) {
        std::string body;
        read([&body](const char* data, size_t size) {
            body.append(data, size);
            return true;
        });
        Serve(core, req, body, res);
    });
    server.Put(".*", handler);
    server.Delete(".*", handler);
    server.Patch(".*", handler);
    // The path only: form fields and headers may carry saves and device ids.
    server.set_logger([](const httplib::Request& req, const httplib::Response& res) {
        std::fprintf(stderr, "%s %s %d\n", req.method.c_str(), req.path.c_str(), res.status);
    });

    int port = options.port;
    if (port == 0) {
        port = server.bind_to_any_port(options.host);
    } else if (!server.bind_to_port(options.host, port)) {
        port = -1;
    }
    if (port <= 0) {
        std::fprintf(stderr, "varnok-server: cannot listen on %s:%d\n", options.host.c_str(), options.port);
        return 1;
    }
    std::printf("varnok-server listening on %s:%d\n", options.host.c_str(), port);
    std::fflush(stdout);

    // The signals wait here, not in the serving threads.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::atomic<bool> stopping = false;
    std::atomic<bool> ended = false;
    std::thread listener([&] {
        server.listen_after_bind();
        ended = true;
        // Ended by itself (not by a signal): wake the main thread.
        if (!stopping) ::kill(::getpid(), SIGTERM);
    });
    int signal = 0;
    sigwait(&stopSignals, &signal);
    stopping = true;
    bool failed = ended;
    server.stop();
    listener.join();
    if (failed) std::fprintf(stderr, "varnok-server: stopped serving unexpectedly\n");
    return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        bool hasValue = i + 1 < argc;
        if (std::strcmp(a, "--port") == 0 && hasValue) {
            if (!ParseInt(argv[++i], 0, 65535, options.port)) {
                std::fprintf(stderr, "varnok-server: bad port %s\n", argv[i]);
                return 2;
            }
        } else if (std::strcmp(a, "--data") == 0 && hasValue) {
            options.dataDir = argv[++i];
        } else if (std::strcmp(a, "--host") == 0 && hasValue) {
            options.host = argv[++i];
        } else if (std::strcmp(a, "--threads") == 0 && hasValue) {
            if (!ParseInt(argv[++i], 1, 256, options.threads)) {
                std::fprintf(stderr, "varnok-server: bad thread count %s\n", argv[i]);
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
