// The web-API console test's HTTP side: one shared client (a request time-out and default request
// headers) made once however many threads ask for it, multipart form posts, plain gets and posts
// of a text body. Failures are written to a file named after the second they happened in.
#pragma once

#include <chrono>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Varnok::testcpi {

// Form fields in the order they go out.
using FormBody = std::vector<std::pair<std::string, std::string>>;
using HeaderMap = std::map<std::string, std::string>;

// What a request is sent with: its default headers, in the order they were added, and its time-out.
class HttpClient {
public:
    std::chrono::milliseconds timeout{0};
    const std::vector<std::pair<std::string, std::string>>& Headers() const { return headers_; }
    void AddHeader(std::string key, std::string value);
    void ClearHeaders();
    std::vector<std::pair<std::string, std::string>> HeadersCopy() const;

private:
    mutable std::mutex lock_;
    std::vector<std::pair<std::string, std::string>> headers_;
};

struct HttpFailure {
    std::string message;
};

class HttpClientHelper {
public:
    static constexpr std::chrono::milliseconds kTimeout{3000};
    static constexpr const char* kFooHeader = "x-www-foo";
    static constexpr const char* kFooValue = "123";
    static constexpr const char* kSomethingWrong = "something wrong";

    HttpClientHelper();
    static HttpClient& GetInstance();
    void setHeader(const std::string& key, const std::string& value);
    static void ReplaceHeader(const HeaderMap& headers);

    // The reply's body for status 200; none for another status; "something wrong" on a failure.
    std::optional<std::string> Post(const std::string& url, const FormBody& body);
    // The same without blocking; another status gives the empty text.
    std::future<std::string> PostAsync(const std::string& url, const FormBody& body);
    // A client of its own for this one request; the body whatever the status. A failure fails the
    // pending result (an HttpFailure) and writes no file.
    static std::future<std::string> HttpPostAsync(const std::string& url, const std::optional<std::string>& postData,
                                                  const std::optional<std::string>& contentType,
                                                  const std::optional<HeaderMap>& headers);
    // The reply's body whatever the status; "something wrong" on a failure.
    std::string Get(const std::string& url);
    // Writes the failure to "<seconds since 1970>error.txt" in the working folder.
    static std::string errorReport(const std::string& failure);

    // How many shared clients were made: one, however often or from however many threads asked.
    static int CreatedClients();

private:
    static std::unique_ptr<HttpClient> client;
    static std::mutex LockObj;
};

}  // namespace Varnok::testcpi
