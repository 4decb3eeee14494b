// The web service's client: requests go out one at a time as form posts, each reply is read as the
// service's envelope and handed to its caller's completion. While a request runs, the "NetStatus"
// overlay covers the screen; a failed request stays in flight behind "网络错误" until the player
// resends it or gives it up, and every later request waits its turn. Quiet requests (the online
// state) go beside the queue, with no overlay and no box.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "client/Popups.h"
#include "client/SceneSingleton.h"
#include "client/net/NetEnvelope.h"
#include "client/net/NetTransport.h"

namespace Varnok::Client {

struct SHttpRequest {
    std::string url;      // a service path under "api.php/" as the transport takes it
    NetFields headers;    // sent in order
    NetFields content;    // the form, by wire name
};
using SHttpResult = NetEnvelope;
using HttpResultHandler = std::function<void(const SHttpResult&)>;

struct NetMsg {
    SHttpRequest sendingRequest;
    HttpResultHandler httpResultHandler;
};

// The process's transport (made from the settings on first use); tests put their own in place.
INetTransport& NetTransport();
void SetNetTransport(std::unique_ptr<INetTransport> transport);

class NetClient : public SceneSingleton<NetClient> {
public:
    std::optional<SHttpRequest> sendingRequest;
    HttpResultHandler httpResultHandler;
    std::deque<NetMsg> msgQueue;

    void Init() override;
    void Update() override;
    void OnDestroy() override;

    void Post(SHttpRequest request, HttpResultHandler handler);
    // Beside the queue: no overlay, no box, no wait behind a failed request. The handler gets the
    // envelope, or a failed one ("网络错误") when the transfer failed or the reply was unreadable.
    void PostQuiet(SHttpRequest request, HttpResultHandler handler);
    void PostEnd(const SHttpResult& result);
    void ForceClear();
    void Resend();
    const SHttpRequest* GetSendingRequest() const { return sendingRequest ? &*sendingRequest : nullptr; }

    static SHttpResult FailedResult();

private:
    void Send(SHttpRequest request, HttpResultHandler handler);
    void OnReply(const NetResponse& response);
    NetRequestId inFlight_ = 0;
    bool initialised_ = false;
};

// The network overlay: "同步中..." while a request runs, "网络错误" with resend and close after a
// failure.
class NetStatus : public StatusOverlay {
public:
    Engine::Text* contentText = nullptr;
    Engine::GameObject* btnRoot = nullptr;
    void SetStatus(int32_t s) override;
    void OnClickClose();
    void OnClickResend();
};

}  // namespace Varnok::Client
