// The game's web service: accounts, cloud saves, lent heroes, replays, log events, mail with
// rewards and the plain text downloads, kept in one SQLite database. It answers its own paths and
// nothing else. The game calls it in-process (the local network mode) and varnok-server serves it
// over HTTP; both hand it the same requests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "server/ServiceRequest.h"

namespace Varnok::Server {

class ServiceCore {
public:
    struct Options {
        // Holds service.db and files/ (the operators' notice, tips, gift codes, activity file and
        // table overrides); created when missing.
        std::filesystem::path dataDir;
        // Milliseconds since 1970-01-01 UTC; the system clock when empty.
        std::function<int64_t()> nowMs;
    };

    explicit ServiceCore(Options options);
    ~ServiceCore();
    ServiceCore(const ServiceCore&) = delete;
    ServiceCore& operator=(const ServiceCore&) = delete;

    // Safe to call from several threads at once: each request's reads and writes of the store are
    // one step to the others, its checks and the writing of its reply run beside them.
    ServiceReply Handle(const ServiceRequest& request);

    // Every fixed path the service answers, relative to its root; besides these it serves
    // "Config/<table>.txt" from the operators' files.
    static std::vector<std::string> Paths();

    // An operator's mail to one account. Throws std::invalid_argument for an unknown account or a
    // reward code that is not Base64; returns the new mail's id.
    struct MailDraft {
        int32_t accountId = 0;
        std::string title;
        std::string content;
        std::vector<std::string> rewardCodes;  // each the enciphered JSON of the reward's items
        int64_t expireMs = 0;                  // 0: never expires
    };
    int64_t AddMail(const MailDraft& mail);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace Varnok::Server
