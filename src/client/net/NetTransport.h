// How the game reaches its web service: form posts and plain text downloads whose completion runs
// later, from Poll() on the main loop. Three modes, chosen by the setting "net.mode":
//   "local" (the default): the service runs inside the game, its database in the data folder; no
//           socket, no thread; a completion runs on the next Poll().
//   "live":  posts to the server at "net.baseUrl" over HTTPS (plain HTTP only to this machine),
//           through transfers that Poll() drives; no thread.
//   "off":   every request fails on the next Poll(), as with no network.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Varnok::Client {

// Names and values in the order they are sent.
using NetFields = std::vector<std::pair<std::string, std::string>>;

struct NetResponse {
    bool ok = false;    // the exchange completed with a success status (2xx)
    int status = 0;     // the HTTP status; 0 when no exchange took place
    std::string body;   // the reply's text
    std::string error;  // why it failed, for the log; empty when ok
};

using NetCompletion = std::function<void(const NetResponse&)>;
using NetRequestId = uint64_t;

class INetTransport {
public:
    static constexpr std::chrono::milliseconds PostTimeout{5000};
    static constexpr std::chrono::milliseconds DownloadTimeout{30000};

    virtual ~INetTransport() = default;

    // `url` is a path under the service's root ("api.php/login/newLogin", "notice.txt"), the same
    // with the service's address before it (ServiceUrl), or the full address of another host.
    // Form fields go URL-encoded as application/x-www-form-urlencoded. The completion runs once,
    // from a later Poll(), never from inside the call.
    virtual NetRequestId PostForm(std::string url, NetFields form, NetFields headers, NetCompletion done,
                                  std::chrono::milliseconds timeout = PostTimeout) = 0;
    virtual NetRequestId Get(std::string url, NetCompletion done,
                             std::chrono::milliseconds timeout = DownloadTimeout) = 0;
    // Moves the transfers on and runs the completions of those that ended. Call once a frame.
    virtual void Poll() = 0;
    // The request's completion will not run.
    virtual void Cancel(NetRequestId id) = 0;
    // Requests whose completion has not run yet.
    virtual std::size_t Pending() const = 0;
    // The address of a path under the service's root: the base address and the path ("local":
    // the path alone). Browser pages (the privacy text, donations) are built the same way.
    virtual std::string ServiceUrl(std::string_view path) const = 0;
    virtual std::string_view Mode() const = 0;
};

// The transport the settings ask for ("net.mode", "net.baseUrl").
std::unique_ptr<INetTransport> MakeNetTransport();

// The web service's form: each key goes as "contents[" + key + "]", in the given order.
NetFields ServiceForm(const NetFields& contents);
// The one header every service request carries: the rewarded videos watched, as decimal text.
NetFields ServiceHeaders(int32_t watchAdsCount);

}  // namespace Varnok::Client
