/*
 * Runs the web requests one after another and drives the network overlay. Post sends at once or
 * queues; Send hands the form to the transport, whose reply comes back through OnReply to PostEnd,
 * which runs the caller's handler and starts the next queued request. A set sendingRequest means
 * the client is busy, while inFlight_ is non-zero just for a transfer the transport still holds.
 * After a failure the first stays set and the second is 0, until Resend or ForceClear moves things
 * on.
 */
#include "client/NetClient.h"

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "core/DebugInfo.h"
#include "core/MsgManager.h"

namespace Varnok::Client {
namespace {

std::unique_ptr<INetTransport>& TransportSlot() {
    static std::unique_ptr<INetTransport> transport;
    return transport;
}

using Base::Raise;

// The overlay is shown only while the client core holds it (a bare test engine may have none).
void NetOverlay(int32_t status) {
    if (ClientCore* core = ClientCore::TryInstance(); core && core->GetGameObject("NetStatus")) GameHelper::SetNetStatus(status);
}

}  // namespace

INetTransport& NetTransport() {
    auto& slot = TransportSlot();
    if (!slot) slot = MakeNetTransport();
    return *slot;
}

void SetNetTransport(std::unique_ptr<INetTransport> transport) { TransportSlot() = std::move(transport); }

SHttpResult NetClient::FailedResult() {
    SHttpResult result;
    result.result = false;
    result.data = "网络错误";
    return result;
}

void NetClient::Init() {
    // A second Init would drop the queue and the pending handler without calling them.
    if (initialised_) return;
    initialised_ = true;
    Engine::Engine::Get().DontDestroyOnLoad(gameObject());
    msgQueue.clear();
    sendingRequest.reset();
    httpResultHandler = nullptr;
}

void NetClient::Update() { NetTransport().Poll(); }

void NetClient::OnDestroy() {
    // Looks at the slot itself, since NetTransport() would create a transport just to cancel on
    // it. The cancel matters because the reply callback holds a plain this.
    if (inFlight_ && TransportSlot()) TransportSlot()->Cancel(inFlight_);
    inFlight_ = 0;
    SceneSingleton<NetClient>::OnDestroy();
}

void NetClient::Post(SHttpRequest request, HttpResultHandler handler) {
    if (sendingRequest) {
        msgQueue.push_back({std::move(request), std::move(handler)});
        return;
    }
    Send(std::move(request), std::move(handler));
}

void NetClient::Send(SHttpRequest request, HttpResultHandler handler) {
    // Copied, not moved: the fields are still read for the transfer below, and Resend needs them
    // after a failure.
    sendingRequest = request;
    httpResultHandler = std::move(handler);
    Raise(Base::EEvent::PostStart);
    Base::DebugInfo::Log("同步开始");
    NetOverlay(1);
    Base::DebugInfo::Log("SendWebRequest");
    inFlight_ = NetTransport().PostForm(request.url, request.content, request.headers,
                                        [this](const NetResponse& response) { OnReply(response); });
}

void NetClient::OnReply(const NetResponse& response) {
    inFlight_ = 0;
    Base::DebugInfo::Log("SendWebRequestEnd");
    // A failed transfer leaves the request and its handler in place and does not call the handler,
    // so the queue stands still.
    if (!response.ok) {
        Base::DebugInfo::Warning("同步失败 error = " + response.error);
        Raise(Base::EEvent::PostError);
        NetOverlay(2);
        return;
    }
    Base::DebugInfo::Log("Invoke Handler");
    std::optional<NetEnvelope> envelope = ParseEnvelope(response.body);
    if (!envelope) {
        Raise(Base::EEvent::ParseResponseError);
        NetOverlay(2);
        GameHelper::ShowMessageBox("服务器返回数据不正确!");
        return;
    }
    PostEnd(*envelope);
}

void NetClient::PostEnd(const SHttpResult& result) {
    // The handler is taken out and the busy state cleared before it runs, so a request it posts
    // goes out at once instead of queueing behind the finished one.
    HttpResultHandler handler = std::move(httpResultHandler);
    httpResultHandler = nullptr;
    sendingRequest.reset();
    Base::DebugInfo::Log("同步结束");
    Raise(Base::EEvent::PostEnd);
    NetOverlay(0);
    if (handler) handler(result);
    // The completion may have posted a request of its own, which then went out first.
    if (!sendingRequest && !msgQueue.empty()) {
        NetMsg next = std::move(msgQueue.front());
        msgQueue.pop_front();
        Post(std::move(next.sendingRequest), std::move(next.httpResultHandler));
    }
}

void NetClient::ForceClear() {
    if (inFlight_) NetTransport().Cancel(inFlight_);
    inFlight_ = 0;
    // With nothing pending no handler runs; otherwise the caller gets the failed result and the
    // queue moves on.
    if (!sendingRequest) return;
    PostEnd(FailedResult());
}

void NetClient::Resend() {
    if (!sendingRequest) {
        Base::DebugInfo::Error("没有待发送的消息");
        return;
    }
    if (inFlight_) NetTransport().Cancel(inFlight_);
    inFlight_ = 0;
    SHttpRequest request = std::move(*sendingRequest);
    HttpResultHandler handler = std::move(httpResultHandler);
    // Cleared first so that Post finds the client idle. Otherwise the request would be queued
    // behind itself; this way it also stays ahead of msgQueue.
    sendingRequest.reset();
    httpResultHandler = nullptr;
    Post(std::move(request), std::move(handler));
}

void NetClient::PostQuiet(SHttpRequest request, HttpResultHandler handler) {
    NetTransport().PostForm(request.url, request.content, request.headers,
                            [handler = std::move(handler)](const NetResponse& response) {
                                // Stays empty for a failed transfer as well as an unreadable body,
                                // so both end in the failed result.
                                std::optional<NetEnvelope> envelope;
                                if (response.ok) envelope = ParseEnvelope(response.body);
                                if (handler) handler(envelope ? *envelope : FailedResult());
                            });
}

// ---- NetStatus ----

void NetStatus::SetStatus(int32_t s) {
    if (s != 1 && s != 2) return;
    status = s;
    Engine::Text* text = contentText ? contentText : statusText;
    if (text) text->SetText(s == 1 ? "同步中..." : "网络错误");
    if (btnRoot) btnRoot->SetActive(s == 2);
}

void NetStatus::OnClickClose() {
    NetClient::Instance().ForceClear();
    gameObject()->SetActive(false);
}

void NetStatus::OnClickResend() { NetClient::Instance().Resend(); }

}  // namespace Varnok::Client
