// The web service's reply: {"code", "msg", "data", "result"}, with "data" handed on as text.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Varnok::Client {

struct NetEnvelope {
    int32_t code = 0;
    std::string msg;
    std::string data;  // a string as its characters, a number as its digits, an object or array as
                       // indented JSON text, null or absent as the empty text
    bool result = false;
    bool IsSuccess() const { return result; }
};

// The reply read as an envelope; nothing when it is no JSON object or `result` is no boolean.
std::optional<NetEnvelope> ParseEnvelope(std::string_view body);

// Members of the service's data that may come as a number or as its decimal text.
std::optional<int64_t> IntMember(const nlohmann::json& node, const char* key);
// A text member; a number gives its digits; anything else nothing.
std::optional<std::string> TextMember(const nlohmann::json& node, const char* key);

}  // namespace Varnok::Client
