// varnok-load: players on this machine logging in, uploading their cloud save and reading it back
// from a varnok-server it starts on a loopback port, for a bounded time. It prints requests per
// second and latencies, checks that every save read back is the one last acknowledged, and with
// --kills N ends the server N times under load (SIGKILL), starts it again and checks that nothing
// acknowledged was lost and the store is whole.
#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/Crypto.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;

struct Options {
    std::string server;
    int clients = 200;
    double seconds = 10;
    int kills = 0;
    std::size_t saveBytes = 33'000;  // the enciphered save after the first road home
    int threads = 0;                 // the server's own default when 0
};

// The form encoding of a text ("+" and "/" of Base64 among the characters to escape).
std::string FormEscape(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// Saves as the game sends them: Base64 of {"dataLst":[bytes]}. Every upload is told apart by its
// first twelve numbers, three digits and a comma each, so that its head is 60 characters (80 in
// Base64) and the long tail is made once.
class Saves {
public:
    explicit Saves(std::size_t bytes) {
        std::mt19937 random(7);
        std::string tail;
        for (std::size_t i = 0; i < bytes; ++i) tail += std::to_string(random() % 256) + (i + 1 < bytes ? "," : "]}");
        while (tail.size() % 3 != 0) tail.insert(0, "0,");  // keep the tail's Base64 on its own
        tail_ = Varnok::Common::Base64Encode(reinterpret_cast<const uint8_t*>(tail.data()), tail.size());
        tailForm_ = FormEscape(tail_);
    }
    // The save text and its form-escaped form.
    std::pair<std::string, std::string> Make(uint64_t client, uint64_t serial) const {
        std::string head = R"({"dataLst":[)";
        uint64_t n = client * 1'000'000'000ULL + serial;
        for (int i = 0; i < 12; ++i, n /= 100) head += std::to_string(100 + n % 100) + ",";
        std::string text = Varnok::Common::Base64Encode(reinterpret_cast<const uint8_t*>(head.data()), head.size());
        std::string form = FormEscape(text) + tailForm_;
        return {text + tail_, form};
    }

private:
    std::string tail_, tailForm_;
};

class Server {
public:
    Server(std::string binary, std::filesystem::path dir, int threads) : binary_(std::move(binary)), dir_(std::move(dir)) {
        if (threads > 0) threads_ = std::to_string(threads);
    }
    ~Server() { Stop(SIGTERM); }
    // Starts on the port it had before (any free port the first time).
    void Start() {
        std::string port = std::to_string(port_), data = dir_.string();
        std::vector<const char*> argv = {binary_.c_str(), "--port", port.c_str(), "--data", data.c_str()};
        if (!threads_.empty()) argv.insert(argv.end(), {"--threads", threads_.c_str()});
        argv.push_back(nullptr);
        for (int attempt = 0;; ++attempt) {
            int out[2];
            if (::pipe(out) != 0) throw std::runtime_error("pipe");
            posix_spawn_file_actions_t actions;
            posix_spawn_file_actions_init(&actions);
            posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
            posix_spawn_file_actions_addclose(&actions, out[0]);
            posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
            int rc = posix_spawn(&pid_, binary_.c_str(), &actions, nullptr, const_cast<char**>(argv.data()), environ);
            posix_spawn_file_actions_destroy(&actions);
            ::close(out[1]);
            if (rc != 0) throw std::runtime_error("cannot start " + binary_);
            std::string line;
            char c;
            while (::read(out[0], &c, 1) == 1 && c != '\n') line += c;
            ::close(out[0]);
            if (auto colon = line.rfind(':'); colon != std::string::npos) {
                port_ = std::stoi(line.substr(colon + 1));
                return;
            }
            ::waitpid(pid_, nullptr, 0);
            pid_ = -1;
            // The port of a server just killed can take a moment to be free again.
            if (attempt == 50) throw std::runtime_error("the server did not start");
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    void Stop(int signal) {
        if (pid_ <= 0) return;
        cpuSeconds_ += CpuSeconds(pid_);
        ::kill(pid_, signal);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    int Port() const { return port_; }
    // The processor time the servers used so far (those stopped, and the one running).
    double CpuSeconds() const { return cpuSeconds_ + (pid_ > 0 ? CpuSeconds(pid_) : 0); }

private:
    static double CpuSeconds(int pid) {
        std::string stat;
        if (FILE* f = std::fopen(("/proc/" + std::to_string(pid) + "/stat").c_str(), "r")) {
            char buf[1024];
            stat.assign(buf, std::fread(buf, 1, sizeof buf, f));
            std::fclose(f);
        }
        // Past the command's name: the state is field 3, user and system time fields 14 and 15.
        auto close = stat.rfind(')');
        if (close == std::string::npos) return 0;
        std::istringstream fields(stat.substr(close + 2));
        std::string field;
        double ticks = 0;
        for (int i = 3; i <= 15 && fields >> field; ++i)
            if (i >= 14) ticks += std::stod(field);
        return ticks / static_cast<double>(::sysconf(_SC_CLK_TCK));
    }

    double cpuSeconds_ = 0;
    std::string binary_, threads_;
    std::filesystem::path dir_;
    int pid_ = -1;
    int port_ = 0;
};

struct Latencies {
    std::mutex mutex;
    std::vector<double> ms[3];  // login, upload, download
    void Add(int kind, double value) {
        std::lock_guard lock(mutex);
        ms[kind].push_back(value);
    }
};

// One player's view of its account: the save last acknowledged and those sent after it whose
// reply never came (the server may have kept any of them).
struct Player {
    std::string machine;
    std::string id, token;
    std::size_t acked = 0;  // hash of the save last acknowledged
    std::vector<std::size_t> unsure;
    uint64_t serial = 0;
};

struct Counters {
    std::atomic<long> failed{0}, mismatched{0}, uploads{0};
};

class Client {
public:
    Client(int port) : http_("127.0.0.1", port) {
        http_.set_connection_timeout(5);
        http_.set_read_timeout(30);
        http_.set_write_timeout(30);
    }
    // The envelope's data, or null on any failure.
    Json Call(const std::string& path, const std::string& form) {
        auto res = http_.Post(("/api.php/" + path).c_str(), form, "application/x-www-form-urlencoded");
        if (!res || res->status != 200) return nullptr;
        Json envelope = Json::parse(res->body, nullptr, false);
        if (!envelope.is_object() || !envelope.value("result", false)) return nullptr;
        return envelope["data"];
    }

private:
    httplib::Client http_;
};

std::string Field(const char* key, const std::string& value) { return std::string("contents%5B") + key + "%5D=" + value; }

std::string Owner(const Player& p) {
    std::string form = Field("id", p.id);
    if (!p.token.empty()) form += "&" + Field("token", FormEscape(p.token));
    return form;
}

// One round of a player: log in, upload a new save, read it back.
void Round(Player& p, uint64_t index, const Saves& saves, int port, Latencies& lat, Counters& counters) {
    Client client(port);
    auto timed = [&](int kind, const std::string& path, const std::string& form) {
        auto start = Clock::now();
        Json data = client.Call(path, form);
        if (!data.is_null()) lat.Add(kind, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        else ++counters.failed;
        return data;
    };
    Json login = timed(0, "login/newLogin",
                       Field("uuid", "0") + "&" + Field("id", p.id.empty() ? "0" : p.id) + "&" +
                           Field("nickName", "") + "&" + Field("avatar", "1") + "&" + Field("machinecode", p.machine));
    if (!login.is_object()) return;
    p.id = login.value("id", std::string());
    if (login.contains("token")) p.token = login["token"].get<std::string>();
    auto [text, form] = saves.Make(index, ++p.serial);
    std::size_t hash = std::hash<std::string>{}(text);
    Json up = timed(1, "login/uploadcustomerinfo", Owner(p) + "&" + Field("savedata", form));
    if (up.is_null()) {
        p.unsure.push_back(hash);
        return;
    }
    ++counters.uploads;
    p.acked = hash;
    p.unsure.clear();
    Json down = timed(2, "login/getcustomerinfo", Owner(p));
    if (down.is_object() && std::hash<std::string>{}(down.value("savedata", std::string())) != hash)
        ++counters.mismatched;
}

// After the run: every account holds its last acknowledged save, or one sent after it.
long CountLost(std::vector<Player>& players, int port) {
    long lost = 0;
    Client client(port);
    for (auto& p : players) {
        if (p.acked == 0) continue;
        Json down = client.Call("login/getcustomerinfo", Owner(p));
        std::size_t hash = down.is_object() ? std::hash<std::string>{}(down.value("savedata", std::string())) : 0;
        if (hash != p.acked && std::find(p.unsure.begin(), p.unsure.end(), hash) == p.unsure.end()) ++lost;
    }
    return lost;
}

std::string IntegrityCheck(const std::filesystem::path& db) {
    sqlite3* handle = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(db.string().c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(handle, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        sqlite3_finalize(s);
    }
    sqlite3_close(handle);
    return result;
}

// Small writes each synced to the disk, for a second, in the store's folder: the rate that bounds
// commits, each of which waits for one.
double SyncsPerSecond(const std::filesystem::path& dir) {
    auto file = dir / "sync-probe";
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return 0;
    char page[4096] = {};
    auto start = Clock::now();
    long n = 0;
    while (Clock::now() - start < std::chrono::seconds(1)) {
        if (::pwrite(fd, page, sizeof page, (n % 64) * 4096) < 0 || ::fdatasync(fd) != 0) break;
        ++n;
    }
    ::close(fd);
    std::filesystem::remove(file);
    return n / std::chrono::duration<double>(Clock::now() - start).count();
}

void PrintLatencies(const char* name, std::vector<double>& v, double seconds) {
    if (v.empty()) {
        std::printf("  %-9s none\n", name);
        return;
    }
    std::sort(v.begin(), v.end());
    auto at = [&](double q) { return v[std::min(v.size() - 1, static_cast<std::size_t>(q * v.size()))]; };
    std::printf("  %-9s %8zu  %7.0f/s  p50 %7.1f ms  p99 %7.1f ms  max %7.1f ms\n", name, v.size(), v.size() / seconds,
                at(0.5), at(0.99), v.back());
}

int Run(const Options& o) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "varnok-load-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) return 1;
    std::filesystem::path dir = tmpl;
    Saves saves(o.saveBytes);
    int status = 0;
    {
        Server server(o.server, dir, o.threads);
        server.Start();
        std::printf("varnok-load: %d clients, %.0f s, saves of %zu bytes (%zu characters sent), %d kills\n", o.clients,
                    o.seconds, o.saveBytes, saves.Make(0, 0).second.size(), o.kills);
        std::printf("  the disk takes %.0f synced writes a second\n", SyncsPerSecond(dir));
        std::vector<Player> players(static_cast<std::size_t>(o.clients));
        for (std::size_t i = 0; i < players.size(); ++i)
            players[i].machine = "load-" + std::to_string(::getpid()) + "-" + std::to_string(i);
        Latencies lat;
        Counters counters;
        // A kill pauses new rounds until the server is up again.
        std::atomic<bool> paused = false;
        std::atomic<int> inFlight = 0;
        int port = server.Port();
        auto start = Clock::now();
        auto end = start + std::chrono::milliseconds(static_cast<long long>(o.seconds * 1000));
        std::vector<std::thread> threads;
        for (std::size_t i = 0; i < players.size(); ++i)
            threads.emplace_back([&, i] {
                while (Clock::now() < end) {
                    ++inFlight;
                    if (paused) {
                        --inFlight;
                        std::this_thread::sleep_for(std::chrono::milliseconds(5));
                        continue;
                    }
                    Round(players[i], i + 1, saves, port, lat, counters);
                    --inFlight;
                }
            });
        for (int k = 1; k <= o.kills; ++k) {
            std::this_thread::sleep_until(start + (end - start) * k / (o.kills + 1));
            // Rounds under way fail against the dead server; new ones wait for the restart.
            paused = true;
            server.Stop(SIGKILL);
            while (inFlight > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            server.Start();
            paused = false;
        }
        for (auto& t : threads) t.join();
        double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        std::size_t total = lat.ms[0].size() + lat.ms[1].size() + lat.ms[2].size();
        std::printf("  answered %zu requests in %.1f s: %.0f requests/s; %ld failed\n", total, seconds, total / seconds,
                    counters.failed.load());
        PrintLatencies("login", lat.ms[0], seconds);
        PrintLatencies("upload", lat.ms[1], seconds);
        PrintLatencies("download", lat.ms[2], seconds);
        std::vector<double> all;
        for (auto& v : lat.ms) all.insert(all.end(), v.begin(), v.end());
        PrintLatencies("all", all, seconds);
        double cpu = server.CpuSeconds();
        std::printf("  server processor time %.1f s: %.2f ms a request, %.0f requests/s for each core it is given\n", cpu,
                    total ? cpu * 1000 / total : 0.0, cpu > 0 ? total / cpu : 0.0);
        long lost = CountLost(players, server.Port());
        server.Stop(SIGTERM);
        std::string integrity = IntegrityCheck(dir / "service.db");
        std::printf("  %ld uploads acknowledged; %ld read back different; %ld acknowledged saves lost; integrity %s\n",
                    counters.uploads.load(), counters.mismatched.load(), lost, integrity.c_str());
        if (counters.mismatched || lost || integrity != "ok" || (o.kills == 0 && counters.failed)) status = 1;
    }
    std::filesystem::remove_all(dir);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        const char* v = argv[i + 1];
        if (a == "--server") o.server = v;
        else if (a == "--clients") o.clients = std::max(1, std::atoi(v));
        else if (a == "--seconds") o.seconds = std::clamp(std::atof(v), 1.0, 600.0);
        else if (a == "--kills") o.kills = std::clamp(std::atoi(v), 0, 100);
        else if (a == "--save-bytes") o.saveBytes = static_cast<std::size_t>(std::max(1L, std::atol(v)));
        else if (a == "--threads") o.threads = std::atoi(v);
        else {
            std::fprintf(stderr, "varnok-load: unknown argument %s\n", a.c_str());
            return 2;
        }
    }
    if (o.server.empty()) {
        std::puts("usage: varnok-load --server PATH [--clients 200] [--seconds 10] [--kills 0] [--save-bytes 33000]\n"
                  "                   [--threads N]");
        return 2;
    }
    ::signal(SIGPIPE, SIG_IGN);
    try {
        return Run(o);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "varnok-load: %s\n", e.what());
        return 1;
    }
}
