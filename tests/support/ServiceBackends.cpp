/*
 * Sends one service request by whichever of three routes Make picked and reduces the outcome to a
 * RawReply. The core route calls ServiceCore::Handle and has its answer at once, while the local
 * and live routes hand the request to a transport that Await polls until the completion fires.
 * Every backend makes its temporary folder first, because the core, transport or server behind it
 * is built on that path. The helpers at the end build on Send: CallService returns the reply's
 * envelope, AccountOf takes the account from a login's envelope, and ServiceAccount::With puts its
 * token into the contents of later calls.
 */
#include "support/ServiceBackends.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "client/net/DeferredTransport.h"
#include "client/net/LiveTransport.h"
#include "core/Encryptor.h"
#include "platform/base/Crypto.h"
#include "platform/base/Json.h"
#include "platform/base/Settings.h"

// posix_spawn takes the environment as an argument; passing this one gives the server the test's
// own variables.
extern char** environ;

namespace Varnok::Testing {

namespace {
std::filesystem::path FreshFolder() {
    // mkdtemp replaces the six X's in place, so it needs a writable buffer, and afterwards the
    // same string holds the real folder name.
    std::string tmpl = (std::filesystem::temp_directory_path() / "varnok-service-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp");
    return tmpl;
}

class CoreBackend : public ServiceBackend {
public:
    // Members are built in the order they are declared, so dir_ must stay above core_; the other
    // way round the core would read a path not yet constructed.
    CoreBackend() : dir_(FreshFolder()), core_(Server::ServiceCore::Options{dir_, {}}) {}
    ~CoreBackend() override { std::filesystem::remove_all(dir_); }
    RawReply Send(const std::string& method, const std::string& target, const Client::NetFields& fields,
                  const Client::NetFields& headers) override {
        Server::Fields form(fields.begin(), fields.end());
        Server::Fields head(headers.begin(), headers.end());
        auto reply = core_.Handle(Server::ServiceRequest::For(method, target, form, head));
        // No transport stands between, so the error text stays empty here.
        return RawReply{reply.status, reply.body, {}};
    }
    std::filesystem::path DataDir() const override { return dir_; }
    int64_t AddMail(const Server::ServiceCore::MailDraft& mail) override { return core_.AddMail(mail); }

private:
    std::filesystem::path dir_;
    Server::ServiceCore core_;
};

class LocalBackend : public ServiceBackend {
public:
    LocalBackend() : dir_(FreshFolder()), transport_(dir_) {}
    ~LocalBackend() override { std::filesystem::remove_all(dir_); }
    RawReply Send(const std::string& method, const std::string& target, const Client::NetFields& fields,
                  const Client::NetFields& headers) override {
        // Anything but "POST" goes out as a GET, and for a GET Await passes on the target alone,
        // without fields or headers.
        return Await(transport_, method == "POST", target, fields, headers);
    }
    std::filesystem::path DataDir() const override { return dir_; }
    // An operator's second connection to the same store.
    int64_t AddMail(const Server::ServiceCore::MailDraft& mail) override {
        return Server::ServiceCore(Server::ServiceCore::Options{dir_, {}}).AddMail(mail);
    }
    std::unique_ptr<Client::INetTransport> GameTransport() override { return std::make_unique<Client::LocalTransport>(dir_); }

private:
    std::filesystem::path dir_;
    Client::LocalTransport transport_;
};

class LiveBackend : public ServiceBackend {
public:
    // A chain that relies on member order: the folder, then the server on it, then the transport,
    // whose address needs the port the server has reported by the end of its constructor.
    LiveBackend() : dir_(FreshFolder()), server_(dir_), transport_(server_.BaseUrl()) {}
    std::unique_ptr<Client::INetTransport> GameTransport() override {
        return std::make_unique<Client::LiveTransport>(server_.BaseUrl());
    }
    ~LiveBackend() override { std::filesystem::remove_all(dir_); }
    RawReply Send(const std::string& method, const std::string& target, const Client::NetFields& fields,
                  const Client::NetFields& headers) override {
        return Await(transport_, method == "POST", target, fields, headers);
    }
    std::filesystem::path DataDir() const override { return dir_; }
    // The operator's command, beside the running server.
    int64_t AddMail(const Server::ServiceCore::MailDraft& mail) override {
        nlohmann::json doc = {{"customer_id", mail.accountId},
                              {"title", mail.title},
                              {"content", mail.content},
                              {"rewardCodes", mail.rewardCodes}};
        // The name is fixed, so a second mail overwrites the file of the first, which the command
        // has finished with by then.
        auto file = dir_ / "mail.json";
        std::ofstream(file) << doc.dump();
        // 2>&1 joins errors to the output, so the first line read is either the new mail's id or
        // the message for the exception below.
        std::string command = std::string(VARNOK_SERVER_BINARY) + " --data " + dir_.string() + " --add-mail " +
                              file.string() + " 2>&1";
        FILE* out = ::popen(command.c_str(), "r");
        char line[128] = {};
        bool read = out && std::fgets(line, sizeof line, out);
        // pclose waits for the command and returns its status; a printed line counts as an id only
        // together with status 0.
        int rc = out ? ::pclose(out) : -1;
        if (!read || rc != 0) throw std::invalid_argument(std::string("add-mail failed: ") + line);
        return std::stoll(line);
    }

private:
    std::filesystem::path dir_;
    ServerProcess server_;
    Client::LiveTransport transport_;
};
}  // namespace

std::unique_ptr<ServiceBackend> ServiceBackend::Make(const std::string& kind) {
    if (kind == "core") return std::make_unique<CoreBackend>();
    if (kind == "local") return std::make_unique<LocalBackend>();
    if (kind == "live") return std::make_unique<LiveBackend>();
    throw std::invalid_argument(kind);
}

ServerProcess::ServerProcess(const std::filesystem::path& dataDir, const std::vector<std::string>& args) {
    int out[2];
    if (::pipe(out) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child carries these out in the order added: its stdout becomes the pipe's write end, its
    // read end is closed, and stderr is dropped so that it can't mix with the port line.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string data = dataDir.string();
    // Port 0 lets the system choose a free one. The array holds bare pointers into `data` and
    // `args`, which both outlive the spawn, and must end with a null.
    std::vector<const char*> argv = {VARNOK_SERVER_BINARY, "--port", "0", "--data", data.c_str()};
    for (const auto& a : args) argv.push_back(a.c_str());
    argv.push_back(nullptr);
    int rc = posix_spawn(&pid_, VARNOK_SERVER_BINARY, &actions, nullptr, const_cast<char**>(argv.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    // The parent's write end is closed by now; left open, it would keep read from reporting the
    // end of the output if the server quits early.
    if (rc != 0) {
        ::close(out[0]);
        throw std::runtime_error("cannot start varnok-server");
    }
    // "varnok-server listening on 127.0.0.1:PORT"
    std::string line;
    pollfd fd{out[0], POLLIN, 0};
    // The line may come in pieces, so they are gathered up to the newline. The ten seconds limit
    // each wait, not the whole loop.
    while (line.find('\n') == std::string::npos && ::poll(&fd, 1, 10'000) > 0) {
        char buf[256];
        ssize_t n = ::read(out[0], buf, sizeof buf);
        if (n <= 0) break;
        line.append(buf, static_cast<std::size_t>(n));
    }
    ::close(out[0]);
    // From "...127.0.0.1:40123" the last colon leaves "40123", and stoi stops at the newline.
    auto colon = line.rfind(':');
    if (colon == std::string::npos) throw std::runtime_error("varnok-server did not start: " + line);
    port_ = std::stoi(line.substr(colon + 1));
}

ServerProcess::~ServerProcess() {
    // kill takes zero and negative ids as process groups or as every process, so only a real child
    // id may pass.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    // Waiting reaps the child and holds the destructor until the server has ended.
    int status = 0;
    ::waitpid(pid_, &status, 0);
}

RawReply Await(Client::INetTransport& transport, bool post, const std::string& url, const Client::NetFields& fields,
               const Client::NetFields& headers) {
    // Empty means still waiting; a response that carries an error fills it too and ends the wait.
    std::optional<Client::NetResponse> got;
    auto done = [&got](const Client::NetResponse& r) { got = r; };
    if (post)
        transport.PostForm(url, fields, headers, done);
    else
        transport.Get(url, done);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!got && std::chrono::steady_clock::now() < deadline) {
        transport.Poll();
        if (!got) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Status 0 with this text tells a timeout from a response the transport delivered.
    if (!got) return RawReply{0, {}, "no reply"};
    return RawReply{got->status, got->body, got->error};
}

nlohmann::json CallService(ServiceBackend& backend, const std::string& path, const ServiceContents& contents,
                           int watch) {
    Client::NetFields pairs(contents.begin(), contents.end());
    RawReply reply = backend.Send("POST", "api.php/" + path, Client::ServiceForm(pairs), Client::ServiceHeaders(watch));
    EXPECT_EQ(reply.status, 200) << path << " " << reply.error;
    // Parsing without exceptions turns a malformed body into a discarded value, which then fails
    // the object check with the body printed.
    auto envelope = nlohmann::json::parse(reply.body, nullptr, false);
    EXPECT_TRUE(envelope.is_object()) << path << ": " << reply.body;
    return envelope;
}

ServiceContents ServiceAccount::With(ServiceContents contents) const {
    // `contents` is a copy, so the caller's list can be used again without the token.
    contents.emplace_back("token", token);
    return contents;
}

ServiceAccount AccountOf(const nlohmann::json& loginEnvelope) {
    // value() throws unless the envelope is an object; a missing "data" becomes null and gives the
    // empty account.
    const auto& data = loginEnvelope.value("data", nlohmann::json());
    if (!data.is_object()) return {};
    return {data.value("id", std::string()), data.value("token", std::string())};
}

std::string EncipheredRecord(const std::string& json) {
    Base::Utils::Encryptor cipher(Common::Settings::Get("saveKey"), 1024);
    // Two layers over the cipher: its bytes are written as JSON text, and that text is then Base64
    // encoded.
    std::string record = Json::ToJson(Base::ByteData(cipher.EncodeStringIntoByte(json)));
    return Base64(record);
}

std::string RewardCode(const std::string& json) {
    return Base::Utils::Encryptor(Common::Settings::Get("saveKey"), 1024).EncodeString(json);
}

std::string Base64(const std::string& text) {
    return Common::Base64Encode(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

}  // namespace Varnok::Testing
