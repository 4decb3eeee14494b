// The web service reached three ways, so that one test runs against each: the core called
// directly, the game's local transport (the core in-process) and the live transport against a
// varnok-server started on a free loopback port.
#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "client/net/NetTransport.h"
#include "server/ServiceCore.h"

namespace Varnok::Testing {

struct RawReply {
    int status = 0;
    std::string body;
    std::string error;
};

class ServiceBackend {
public:
    virtual ~ServiceBackend() = default;
    // method "GET" or "POST"; fields by their wire names.
    virtual RawReply Send(const std::string& method, const std::string& target, const Client::NetFields& fields,
                          const Client::NetFields& headers) = 0;
    // Where the service keeps its database and the operators' files (files/).
    virtual std::filesystem::path DataDir() const = 0;
    virtual int64_t AddMail(const Server::ServiceCore::MailDraft& mail) = 0;
    // A transport of the game's own to this service, as the game would make it ("local": the core
    // in-process on the same store; "live": posts to the running server); none for "core".
    virtual std::unique_ptr<Client::INetTransport> GameTransport() { return nullptr; }

    // "core", "local" or "live"; the folder is made fresh and removed with the backend.
    static std::unique_ptr<ServiceBackend> Make(const std::string& kind);
};

// A running varnok-server on a free port (on 127.0.0.1 unless `args` say otherwise); stopped when
// destroyed.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& dataDir, const std::vector<std::string>& args = {});
    ~ServerProcess();
    int Port() const { return port_; }
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    int pid_ = -1;
    int port_ = 0;
};

// Runs a transport's completions until the request has ended (at most ten seconds).
RawReply Await(Client::INetTransport& transport, bool post, const std::string& url, const Client::NetFields& fields,
               const Client::NetFields& headers);

using ServiceContents = std::vector<std::pair<std::string, std::string>>;

// A form post as the game makes it: "contents[key]" fields and the "watch" header.
nlohmann::json CallService(ServiceBackend& backend, const std::string& path, const ServiceContents& contents,
                           int watch = 0);

// An account as a device holds it after a login: its id and the token its calls carry.
struct ServiceAccount {
    std::string id;
    std::string token;
    // The contents with the token added, as the game sends a call on its own account.
    ServiceContents With(ServiceContents contents) const;
};
// The account a login's reply names (empty when it names none).
ServiceAccount AccountOf(const nlohmann::json& loginEnvelope);

// What the game sends as a cloud save or a replay: the enciphered byte list of a JSON text, Base64.
std::string EncipheredRecord(const std::string& json);
// A mail reward code: the enciphered text of a reward's JSON.
std::string RewardCode(const std::string& json);
std::string Base64(const std::string& text);

}  // namespace Varnok::Testing
