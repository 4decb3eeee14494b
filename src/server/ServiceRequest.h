// One request to the web service and its reply, as the service core sees them: the same whether
// they came over HTTP (varnok-server) or straight from the game (the local mode).
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace Varnok::Server {

using Fields = std::map<std::string, std::string>;

struct ServiceRequest {
    std::string method = "POST";  // "GET" or "POST"
    std::string path;             // decoded, relative to the service root: "api.php/login/newLogin", "notice.txt"
    Fields query;                 // the address's query, decoded
    Fields form;                  // form fields by their wire names ("contents[id]")
    Fields headers;               // header names in lower case
    // The body came in a form the service does not read (multipart, say): its calls are refused.
    bool formUnreadable = false;

    // A request for a target such as "api.php/gift/valigift.html?id=5" (a leading "/" is dropped).
    static ServiceRequest For(std::string method, std::string_view target, Fields form = {}, const Fields& headers = {});
    void SetHeader(std::string_view name, std::string value);
    const std::string* Header(std::string_view lowerName) const;
};

// The largest reply the game reads: its live transfers stop there, so no reply may grow past it.
inline constexpr std::size_t MaxReplyBytes = 64u << 20;

struct ServiceReply {
    int status = 200;
    std::string contentType = "application/json; charset=utf-8";
    std::string body;
};

// Percent-decoding of a form or a query ("+" is a space there); a stray "%" stays as it is.
std::string PercentDecode(std::string_view text, bool plusIsSpace);
// "a=1&b=x%20y": the decoded pairs; a name given twice keeps its last value.
Fields ParseFormText(std::string_view text);

}  // namespace Varnok::Server
