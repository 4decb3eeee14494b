/*
 * Sends blocking and background web requests through libcurl. GetInstance creates one shared
 * client on first use, which holds the headers and timeout that Post, PostAsync and Get pass to
 * Send; HttpPostAsync brings its own headers and uses the fixed timeout. Each request gets its own
 * curl handle, so requests on several threads share only the header list, which is copied under
 * its lock. Send reports failure by throwing HttpFailure: the first three turn it into an error
 * report and a fixed answer, while HttpPostAsync lets it reach the caller through the future.
 */
#include "devtools/apitest/HttpClientHelper.h"

#include <curl/curl.h>

#include <atomic>
#include <filesystem>

#include "client/net/LiveTransport.h"
#include "platform/base/Files.h"

namespace Varnok::testcpi {

namespace {

// Does not own the client; HttpClientHelper::client does. It is atomic so that GetInstance can
// read it without taking the lock.
std::atomic<HttpClient*> sharedClient{nullptr};
std::atomic<int> createdClients{0};

struct Reply {
    long status = 0;
    std::string body;
};

// curl calls this once for each piece of the body, so it appends. Returning any other count than
// the one received would make curl abort the transfer.
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

// One request, blocking; throws HttpFailure for a refused address or a failed transfer. `form`
// makes it a multipart post, `text` a post of that body; neither a plain get.
Reply Send(const std::string& url, const std::vector<std::pair<std::string, std::string>>& headers,
           std::chrono::milliseconds timeout, const FormBody* form, const std::string* text,
           const std::optional<std::string>& contentType) {
    // The game's own rule for its web service: https, or plain http to this machine only.
    if (std::string why; !Client::LiveTransport::AddressAllowed(url, why)) throw HttpFailure{url + ": " + why};
    CURL* easy = curl_easy_init();
    // Nothing has been allocated yet, so throwing here leaves nothing to free.
    if (!easy) throw HttpFailure{"cannot start a transfer"};
    curl_slist* list = nullptr;
    std::vector<std::pair<std::string, std::string>> all = headers;
    if (text && contentType) all.emplace_back("Content-Type", *contentType);
    // curl copies the string, so the temporary may go, but the list itself must live until the
    // transfer is over.
    for (const auto& [key, value] : all) list = curl_slist_append(list, (key + ": " + value).c_str());
    curl_mime* mime = nullptr;
    Reply reply;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps curl from using signals for timeouts, which matters because requests also run on
    // background threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &reply.body);
    if (form) {
        mime = curl_mime_init(easy);
        for (const auto& [name, value] : *form) {
            curl_mimepart* part = curl_mime_addpart(mime);
            curl_mime_name(part, name.c_str());
            // The explicit size lets a value hold zero bytes.
            curl_mime_data(part, value.data(), value.size());
        }
        curl_easy_setopt(easy, CURLOPT_MIMEPOST, mime);
    } else if (text) {
        // The size must be set before COPYPOSTFIELDS, which uses it to know how much to copy;
        // otherwise the text would end at its first zero byte.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(text->size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, text->c_str());
    }
    // The code is kept and thrown only after the clean-up below, so a failed transfer frees its
    // handle, headers and form too.
    const CURLcode code = curl_easy_perform(easy);
    // The status stays 0 when no response arrived. An HTTP error status is no failure here: it is
    // returned with its body, and the caller decides.
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &reply.status);
    // Both free functions accept null, which is what a request without a form or without headers
    // passes.
    curl_mime_free(mime);
    curl_slist_free_all(list);
    curl_easy_cleanup(easy);
    if (code != CURLE_OK) throw HttpFailure{url + ": " + curl_easy_strerror(code)};
    return reply;
}

}  // namespace

std::unique_ptr<HttpClient> HttpClientHelper::client;
std::mutex HttpClientHelper::LockObj;

void HttpClient::AddHeader(std::string key, std::string value) {
    std::lock_guard guard(lock_);
    // Appends without looking for the key, so a key added twice is sent twice.
    headers_.emplace_back(std::move(key), std::move(value));
}

void HttpClient::ClearHeaders() {
    std::lock_guard guard(lock_);
    headers_.clear();
}

// Returns a copy so that a request works on a fixed list while other threads change the headers.
std::vector<std::pair<std::string, std::string>> HttpClient::HeadersCopy() const {
    std::lock_guard guard(lock_);
    return headers_;
}

HttpClientHelper::HttpClientHelper() { GetInstance(); }

HttpClient& HttpClientHelper::GetInstance() {
    // The acquire pairs with the release store below: a thread that sees the pointer also sees the
    // client's timeout and first header set.
    HttpClient* made = sharedClient.load(std::memory_order_acquire);
    if (!made) {
        std::lock_guard guard(LockObj);
        // Looked at again under the lock, since another thread may have made the client while this
        // one waited.
        made = sharedClient.load(std::memory_order_relaxed);
        if (!made) {
            // Must run before the first transfer. Under the lock and behind the null check it runs
            // once, which is why requests go through GetInstance first.
            curl_global_init(CURL_GLOBAL_DEFAULT);
            client = std::make_unique<HttpClient>();
            client->timeout = kTimeout;
            client->AddHeader(kFooHeader, kFooValue);
            made = client.get();
            ++createdClients;
            // Stored last, because from here on other threads use the client without the lock.
            sharedClient.store(made, std::memory_order_release);
        }
    }
    return *made;
}

int HttpClientHelper::CreatedClients() { return createdClients.load(); }

void HttpClientHelper::setHeader(const std::string& key, const std::string& value) { GetInstance().AddHeader(key, value); }

void HttpClientHelper::ReplaceHeader(const HeaderMap& headers) {
    HttpClient& shared = GetInstance();
    // Drops the header that GetInstance put in as well, so afterwards only the given ones are
    // sent.
    shared.ClearHeaders();
    for (const auto& [key, value] : headers) shared.AddHeader(key, value);
}

std::optional<std::string> HttpClientHelper::Post(const std::string& url, const FormBody& body) {
    const HttpClient& shared = GetInstance();
    try {
        Reply reply = Send(url, shared.HeadersCopy(), shared.timeout, &body, nullptr, std::nullopt);
        // Three outcomes: the body for status 200, nothing for any other status, and the fixed
        // error text when the transfer itself failed.
        if (reply.status != 200) return std::nullopt;
        return std::move(reply.body);
    } catch (const HttpFailure& failure) {
        return errorReport(failure.message);
    }
}

std::future<std::string> HttpClientHelper::PostAsync(const std::string& url, const FormBody& body) {
    const HttpClient& shared = GetInstance();
    // Headers and timeout are captured at the call, so later changes to the shared client do not
    // reach this request. The future waits for the request when destroyed, so dropping it blocks.
    return std::async(std::launch::async, [url, body, headers = shared.HeadersCopy(), timeout = shared.timeout] {
        try {
            Reply reply = Send(url, headers, timeout, &body, nullptr, std::nullopt);
            // A status other than 200 gives an empty string, where Post gives nothing.
            return reply.status == 200 ? std::move(reply.body) : std::string();
        } catch (const HttpFailure& failure) {
            return errorReport(failure.message);
        }
    });
}

std::future<std::string> HttpClientHelper::HttpPostAsync(const std::string& url, const std::optional<std::string>& postData,
                                                         const std::optional<std::string>& contentType,
                                                         const std::optional<HeaderMap>& headers) {
    GetInstance();  // the library's start-up
    std::vector<std::pair<std::string, std::string>> own;
    if (headers)
        for (const auto& [key, value] : *headers) own.emplace_back(key, value);
    // Missing postData still makes a post, with an empty body, because Send gets a non-null text.
    // The body comes back whatever the status, and an HttpFailure is rethrown by the future's
    // get().
    return std::async(std::launch::async, [url, text = postData.value_or(std::string()), contentType, own] {
        return Send(url, own, kTimeout, nullptr, &text, contentType).body;
    });
}

std::string HttpClientHelper::Get(const std::string& url) {
    const HttpClient& shared = GetInstance();
    try {
        // The status is not looked at, so an error page's body is returned like any other.
        return Send(url, shared.HeadersCopy(), shared.timeout, nullptr, nullptr, std::nullopt).body;
    } catch (const HttpFailure& failure) {
        return errorReport(failure.message);
    }
}

std::string HttpClientHelper::errorReport(const std::string& failure) {
    using namespace std::chrono;
    const auto seconds = duration_cast<std::chrono::seconds>(system_clock::now().time_since_epoch()).count();
    try {
        // The name is the Unix time in seconds followed by "error.txt", such as
        // 1700000000error.txt, in the process's current folder.
        Common::WriteFileAtomic(std::filesystem::current_path() / (std::to_string(seconds) + "error.txt"), failure);
    } catch (const std::exception&) {
        // A folder that takes no file still gets the answer: the report is only a trace.
    }
    return kSomethingWrong;
}

}  // namespace Varnok::testcpi
