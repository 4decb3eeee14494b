/*
 * Carries HTTP requests over one curl multi handle, without a thread. PostForm and Get both end in
 * Start, which checks the address and headers, sets up an easy handle and files a Transfer in
 * transfers_ under a new id. A request that is refused gets a Transfer without an easy handle, so
 * its error reaches the caller through the completion as well. Poll collects the refused ones,
 * moves the others on, and runs the completions last, once their entries have left the map.
 */
#include "client/net/curl/CurlTransport.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <mutex>

#include "server/ServiceRequest.h"

namespace Varnok::Client {

namespace {
constexpr std::size_t kMaxReplyBytes = Server::MaxReplyBytes;  // the largest reply the game reads

// curl_global_init has to come before the handles are made and should run once, however many
// transports are built.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool IsLoopbackHost(std::string host) {
    std::transform(host.begin(), host.end(), host.begin(), [](unsigned char c) { return std::tolower(c); });
    if (host == "localhost") return true;
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    // Curl gives an IPv6 host in its brackets, "[::1]", and inet_pton reads it only without them.
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    in6_addr v6{};
    return inet_pton(AF_INET6, host.c_str(), &v6) == 1 && std::memcmp(&v6, &in6addr_loopback, sizeof v6) == 0;
}

// Gives an empty string when the part is absent. The text is curl's allocation, so it is copied
// and then handed back with curl_free.
std::string UrlPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK || !text) return {};
    std::string out = text;
    curl_free(text);
    return out;
}

bool HasLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

// The length is passed so that a zero byte inside the text doesn't cut it short. For an empty text
// curl takes the 0 as a request to measure it, which gives 0 again.
std::string Escape(CURL* easy, const std::string& text) {
    char* escaped = curl_easy_escape(easy, text.data(), static_cast<int>(text.size()));
    std::string out = escaped ? escaped : "";
    curl_free(escaped);
    return out;
}

// Curl delivers the body in pieces, so the limit is checked against the sum before each append.
// Any return value other than n counts as a failed write.
size_t CollectBody(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<std::string*>(user);
    size_t n = size * count;
    if (body->size() + n > kMaxReplyBytes) return 0;  // ends the transfer with a write error
    body->append(data, n);
    return n;
}
}  // namespace

// One request and everything curl reaches by pointer while it runs: the error text, the reply, the
// post body and the headers. It stays on the heap behind a unique_ptr, so those addresses hold
// while the map changes. A null easy marks a request refused before it started, with the reason in
// failure.
struct CurlTransport::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    std::string postBody;
    char errorText[CURL_ERROR_SIZE] = {};
    std::string failure;  // a request refused before it started
    NetCompletion done;

    // The handle goes first because it still refers to the header list. By this time it must have
    // been taken out of the multi handle, which the destructor, Poll and Cancel do before they
    // drop an entry.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

CurlTransport::CurlTransport(std::string baseUrl) : baseUrl_(std::move(baseUrl)) {
    InitCurlOnce();
    if (!baseUrl_.empty() && baseUrl_.back() != '/') baseUrl_ += '/';
    multi_ = curl_multi_init();
}

CurlTransport::~CurlTransport() {
    // The easy handles leave the multi handle before either is cleaned up. Completions still
    // waiting are dropped without being run.
    for (auto& [id, t] : transfers_)
        if (t->easy) curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
    transfers_.clear();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

// Writes the reason to why only when it refuses. With flags 0 curl does not guess a scheme, so an
// address without one fails to parse and is refused.
bool CurlTransport::AddressAllowed(const std::string& url, std::string& why) {
    CURLU* parsed = curl_url();
    bool allowed = false;
    if (!parsed || curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        why = "地址无效";
    } else {
        std::string scheme = UrlPart(parsed, CURLUPART_SCHEME);
        std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
        if (scheme == "https") {
            allowed = true;
        } else if (scheme == "http") {
            allowed = IsLoopbackHost(UrlPart(parsed, CURLUPART_HOST));
            if (!allowed) why = "只允许HTTPS地址（本机地址除外）";
        } else {
            why = "不支持的地址协议";
        }
    }
    curl_url_cleanup(parsed);
    return allowed;
}

std::string CurlTransport::ServiceUrl(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    // The base ends in "/" unless it is empty, so the path's leading slashes are dropped: "app/"
    // and "/notice.txt" give "app/notice.txt".
    return baseUrl_ + std::string(path);
}

// An address that holds "://" is used as it stands. An empty result means a bare path with no base
// set, which Start reports as a failure.
std::string CurlTransport::Resolve(const std::string& url) const {
    if (url.find("://") != std::string::npos) return url;
    return baseUrl_.empty() ? std::string() : ServiceUrl(url);
}

// The request gets a normal id, so Pending counts it and Cancel can drop it before the next Poll
// delivers the error.
NetRequestId CurlTransport::FailLater(std::string error, NetCompletion done) {
    auto t = std::make_unique<Transfer>();
    t->failure = std::move(error);
    t->done = std::move(done);
    NetRequestId id = nextId_++;
    transfers_.emplace(id, std::move(t));
    return id;
}

NetRequestId CurlTransport::PostForm(std::string url, NetFields form, NetFields headers, NetCompletion done,
                                     std::chrono::milliseconds timeout) {
    // Escaping needs a handle; any will do.
    CURL* escaper = curl_easy_init();
    // The field "a b" with the value "1&2" becomes "a%20b=1%262". An empty form still passes a
    // body, so Start makes a POST of it.
    std::string body;
    for (const auto& [name, value] : form) {
        if (!body.empty()) body += '&';
        body += Escape(escaper, name) + '=' + Escape(escaper, value);
    }
    curl_easy_cleanup(escaper);
    return Start(url, &body, headers, std::move(done), timeout);
}

NetRequestId CurlTransport::Get(std::string url, NetCompletion done, std::chrono::milliseconds timeout) {
    return Start(url, nullptr, {}, std::move(done), timeout);
}

// A null postBody makes the request a GET; an empty one is still a POST.
NetRequestId CurlTransport::Start(const std::string& url, const std::string* postBody, const NetFields& headers,
                                  NetCompletion done, std::chrono::milliseconds timeout) {
    std::string address = Resolve(url);
    std::string why;
    if (address.empty()) return FailLater("未设置网络服务地址 (net.baseUrl)", std::move(done));
    if (!AddressAllowed(address, why)) return FailLater(why, std::move(done));
    // A line break would end the header and let the rest of the value pass as another one, so the
    // whole request is refused.
    for (const auto& [name, value] : headers)
        if (name.empty() || HasLineBreak(name) || HasLineBreak(value)) return FailLater("请求头无效", std::move(done));

    auto t = std::make_unique<Transfer>();
    t->done = std::move(done);
    t->easy = curl_easy_init();
    if (!t->easy) return FailLater("无法创建网络请求", std::move(t->done));
    NetRequestId id = nextId_++;
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, address.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // The limit covers the whole exchange, connecting included.
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(e, CURLOPT_USERAGENT, "Varnok");
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, CollectBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t->body);
    // Poll gets back only the easy handle, and this id leads from it to the entry in transfers_.
    curl_easy_setopt(e, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<uintptr_t>(id)));
    for (const auto& [name, value] : headers) t->headers = curl_slist_append(t->headers, (name + ": " + value).c_str());
    if (postBody) {
        t->postBody = *postBody;
        // No "Expect: 100-continue" round trip before a large save.
        t->headers = curl_slist_append(t->headers, "Expect:");
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // Curl keeps this pointer and makes no copy, so the text has to live in the Transfer until
        // the request ends.
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->postBody.c_str());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->postBody.size()));
    }
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), e) != CURLM_OK)
        return FailLater("无法开始网络请求", std::move(t->done));
    // Only the unique_ptr moves. The Transfer keeps its address, and with it the pointers given to
    // curl above.
    transfers_.emplace(id, std::move(t));
    return id;
}

void CurlTransport::Poll() {
    auto* multi = static_cast<CURLM*>(multi_);
    // Completions wait here until both loops are done, so one that starts or cancels a request
    // can't upset an iterator.
    std::vector<std::pair<NetCompletion, NetResponse>> ended;
    for (auto it = transfers_.begin(); it != transfers_.end();) {
        if (!it->second->easy) {
            NetResponse r;
            r.error = it->second->failure;
            ended.emplace_back(std::move(it->second->done), std::move(r));
            it = transfers_.erase(it);
        } else {
            ++it;
        }
    }
    int running = 0;
    if (!transfers_.empty()) curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        void* priv = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
        auto it = transfers_.find(static_cast<NetRequestId>(reinterpret_cast<uintptr_t>(priv)));
        curl_multi_remove_handle(multi, msg->easy_handle);
        if (it == transfers_.end()) continue;
        Transfer& t = *it->second;
        NetResponse r;
        if (msg->data.result == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
            r.status = static_cast<int>(status);
            // A 404 is a finished exchange: status 404, ok false, error "HTTP 404". When the
            // transfer itself fails, status stays 0 and curl's own message is preferred to the
            // general text for the code.
            r.ok = status >= 200 && status < 300;
            if (!r.ok) r.error = "HTTP " + std::to_string(status);
        } else {
            r.error = t.errorText[0] ? t.errorText : curl_easy_strerror(msg->data.result);
        }
        // The body is passed on after a failure too, so it may be an error page or part of a reply
        // that broke off.
        r.body = std::move(t.body);
        ended.emplace_back(std::move(t.done), std::move(r));
        // This frees the Transfer that t refers to, so the body and the completion have to be
        // moved out first.
        transfers_.erase(it);
    }
    for (auto& [done, response] : ended)
        if (done) done(response);
}

// An id that has ended or was never given is ignored. The completion is destroyed with the entry.
void CurlTransport::Cancel(NetRequestId id) {
    auto it = transfers_.find(id);
    if (it == transfers_.end()) return;
    if (it->second->easy) curl_multi_remove_handle(static_cast<CURLM*>(multi_), it->second->easy);
    transfers_.erase(it);
}

std::size_t CurlTransport::Pending() const { return transfers_.size(); }

}  // namespace Varnok::Client

// The module's exported names; the rest of the module stays to itself.
extern "C" __attribute__((visibility("default"))) Varnok::Client::INetTransport* VarnokCurlTransportCreate(
    const std::string& baseUrl) {
    // The caller takes over the object and has to delete it; the interface's virtual destructor
    // makes that possible through the returned pointer.
    return new Varnok::Client::CurlTransport(baseUrl);
}

extern "C" __attribute__((visibility("default"))) bool VarnokCurlAddressAllowed(const std::string& url, std::string& why) {
    return Varnok::Client::CurlTransport::AddressAllowed(url, why);
}
