/*
 * A reply body becomes a NetEnvelope when it is a JSON object with a boolean `result`; the other
 * members fall back to their defaults when absent or unusable. IntMember and TextMember do the
 * tolerant reading and return nothing, instead of throwing, on a member of the wrong type.
 */
#include "client/net/NetEnvelope.h"

#include <charconv>

namespace Varnok::Client {

namespace {
std::string DataText(const nlohmann::json& data) {
    if (data.is_null()) return {};
    // Taken out directly because dump() would keep the quotes and escapes.
    if (data.is_string()) return data.get<std::string>();
    if (data.is_structured()) return data.dump(2);
    return data.dump();
}
}  // namespace

std::optional<NetEnvelope> ParseEnvelope(std::string_view body) {
    // With exceptions off, malformed text gives a discarded value, which the object check below
    // turns away.
    auto node = nlohmann::json::parse(body, nullptr, false);
    if (!node.is_object()) return std::nullopt;
    auto result = node.find("result");
    if (result == node.end() || !result->is_boolean()) return std::nullopt;
    NetEnvelope envelope;
    envelope.result = result->get<bool>();
    // Out-of-range codes leave 0; a plain cast would turn 4294967297 into 1.
    if (auto code = IntMember(node, "code"); code && *code >= INT32_MIN && *code <= INT32_MAX)
        envelope.code = static_cast<int32_t>(*code);
    if (auto msg = TextMember(node, "msg")) envelope.msg = *msg;
    if (auto data = node.find("data"); data != node.end()) envelope.data = DataText(*data);
    return envelope;
}

std::optional<int64_t> IntMember(const nlohmann::json& node, const char* key) {
    auto it = node.is_object() ? node.find(key) : node.end();
    if (it == node.end()) return std::nullopt;
    if (it->is_number_integer()) return it->get<int64_t>();
    if (!it->is_string()) return std::nullopt;
    const auto& text = it->get_ref<const std::string&>();
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "12" gives 12, while "12a", " 12", "+5" and values beyond
    // 64 bits give nothing.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<std::string> TextMember(const nlohmann::json& node, const char* key) {
    auto it = node.is_object() ? node.find(key) : node.end();
    if (it == node.end()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number()) return it->dump();
    return std::nullopt;
}

}  // namespace Varnok::Client
