/*
 * Checks that texts have the shape the server expects before they are used. The text and payload
 * checks return an empty string for good input and otherwise a message for the first problem met,
 * while ParseInteger answers with a bool. Size limits are tested before any decoding, so an
 * oversized text costs no further work. JSON payloads pass through Base64 decoding, then parsing,
 * then a walk over their fields, and a failure in the first two steps travels in an error string
 * that has to be read before the node is used.
 */
#include "server/ServiceChecks.h"

#include <charconv>
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "platform/base/Crypto.h"

namespace Varnok::Server {

namespace {
using Json = nlohmann::json;

std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view base64, std::string& error) {
    try {
        return Common::Base64Decode(base64);
    } catch (const Common::Base64Error&) {
        error = "不是Base64文本";
        return std::nullopt;
    }
}

Json ParseJson(const std::vector<uint8_t>& bytes, std::string& error) {
    // The last argument turns parse exceptions off, so bad text comes back as a discarded value.
    Json node = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (node.is_discarded()) error = "内容不是JSON";
    return node;
}

// Decodes Base64 and parses the bytes as JSON; fills `error` and gives null when either fails.
Json ParseBase64Json(std::string_view base64, std::string& error) {
    auto bytes = DecodeBase64(base64, error);
    // The JSON text "null" also gives a null node, so callers must tell failure by the error
    // string and not by the node.
    return bytes ? ParseJson(*bytes, error) : Json(nullptr);
}

// Well-formed UTF-8 (RFC 3629): no overlong forms, no surrogates, nothing past U+10FFFF. Save
// texts are mostly ASCII, taken eight bytes at a time.
bool IsUtf8(std::string_view text) {
    // Unsigned bytes are needed for the range comparisons below; a signed char would make bytes
    // from 0x80 up negative.
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        if (end - p >= 8) {
            uint64_t word;
            // Copied instead of read through a cast pointer, since p can stand at any alignment.
            std::memcpy(&word, p, 8);
            // Tests the top bit of all eight bytes at once, whatever the byte order. If one is
            // set, a single character is decoded below and the fast path is tried again after it.
            if ((word & 0x8080808080808080ULL) == 0) {
                p += 8;
                continue;
            }
        }
        unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int more = 0;
        unsigned char low = 0x80, high = 0xBF;  // the range of the byte after the first
        // 0xC0 and 0xC1 are left out because they could only begin overlong forms.
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            // After 0xE0, a second byte below 0xA0 would be overlong; after 0xED, one above 0x9F
            // would be a surrogate. The 0xF0 and 0xF4 limits below likewise exclude overlong forms
            // and values past U+10FFFF.
            if (c == 0xE0) low = 0xA0;
            if (c == 0xED) high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            if (c == 0xF0) low = 0x90;
            if (c == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        // The length test must come first, as it keeps p[1] and the loop inside the text. For E4
        // BD A0, more is 2, so three bytes must remain; with only E4 BD left, 2 <= 2 refuses it.
        if (end - p <= more || p[1] < low || p[1] > high) return false;
        for (int i = 2; i <= more; ++i)
            if ((p[i] & 0xC0) != 0x80) return false;
        p += more + 1;
    }
    return true;
}

// The byte list as the game writes it, {"dataLst":[1,2,...]} with no spaces, read without building
// a tree of its numbers; nothing when the text has any other shape (the tree reading decides then).
std::optional<std::string> CheckCompactByteList(const std::vector<uint8_t>& bytes) {
    // The result has three meanings: no value sends the caller to the full parser, an empty string
    // accepts the list, and a message refuses it.
    static constexpr std::string_view kHead = R"({"dataLst":[)";
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // The head ends in "[" and the tail begins with "]", so they cannot overlap and the length
    // subtraction below cannot wrap.
    if (!text.starts_with(kHead) || !text.ends_with("]}")) return std::nullopt;
    text = text.substr(kHead.size(), text.size() - kHead.size() - 2);
    if (text.empty()) return "缺少数据列表";
    std::size_t i = 0;
    for (;;) {
        std::size_t start = i;
        unsigned value = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9' && i - start < 4) value = value * 10 + (text[i++] - '0');
        std::size_t digits = i - start;
        // A leading zero as in "007", or a missing number as after the last comma in "1,", is left
        // to the full parser.
        if (digits == 0 || (digits > 1 && text[start] == '0')) return std::nullopt;
        if (value > 255) return "数据列表含有非字节值";
        if (i == text.size()) return std::string();
        if (text[i++] != ',') return std::nullopt;
    }
}

bool IsString(const Json& node, const char* key, std::size_t maxBytes, bool required) {
    auto it = node.find(key);
    // A JSON null counts as absent.
    if (it == node.end() || it->is_null()) return !required;
    return it->is_string() && CheckUtf8Text(it->get_ref<const std::string&>(), maxBytes).empty();
}

std::string CheckHeroEntry(const Json& entry) {
    if (!entry.is_object()) return "英雄条目不是对象";
    auto role = entry.find("roleData");
    if (role != entry.end() && !role->is_null() && !role->is_object()) return "英雄数据不是对象";
    if (!IsString(entry, "desc", Limits::HeroDesc, false)) return "英雄评价不正确";
    return {};
}
}  // namespace

std::string CheckUtf8Text(std::string_view text, std::size_t maxBytes) {
    if (text.size() > maxBytes) return "文本过长";
    return IsUtf8(text) ? std::string() : "文本不是UTF-8";
}

std::string CheckEncipheredRecord(std::string_view base64, std::size_t maxBytes) {
    if (base64.empty()) return "内容为空";
    if (base64.size() > maxBytes) return "内容过大";
    std::string error;
    auto bytes = DecodeBase64(base64, error);
    if (!bytes) return error;
    // The condition tests whether there is a verdict, not whether its text is empty, so an
    // accepted list returns here with the empty string.
    if (auto checked = CheckCompactByteList(*bytes)) return *checked;
    Json node = ParseJson(*bytes, error);
    if (!error.empty()) return error;
    auto list = node.is_object() ? node.find("dataLst") : node.end();
    if (list == node.end() || !list->is_array() || list->empty()) return "缺少数据列表";
    // Negative numbers and fractions, even 1.0, are not stored as unsigned and are refused.
    for (const auto& b : *list)
        if (!b.is_number_unsigned() || b.get<uint64_t>() > 255) return "数据列表含有非字节值";
    return {};
}

std::string CheckHeroOffer(std::string_view base64, std::string_view accountIdText, int count) {
    if (base64.size() > Limits::HeroText) return "内容过大";
    std::string error;
    Json node = ParseBase64Json(base64, error);
    if (!error.empty()) return error;
    if (!node.is_object()) return "英雄数据不是对象";
    auto user = node.find("userId");
    // Compared as text, so a userId sent as a number is refused even when its value matches.
    if (user == node.end() || !user->is_string() || user->get_ref<const std::string&>() != accountIdText)
        return "上传者与账号不符";
    if (!IsString(node, "userName", Limits::NickName, false) || !IsString(node, "descStr", Limits::HeroDesc, false))
        return "文本字段不正确";
    auto list = node.find("newRoleLst");
    if (list == node.end() || !list->is_array()) return "缺少英雄列表";
    // Compared as signed values, so a negative count is a mismatch and does not turn into a huge
    // unsigned number.
    if (static_cast<int64_t>(list->size()) != count) return "英雄数量与upload_num不符";
    for (const auto& entry : *list)
        if (auto e = CheckHeroEntry(entry); !e.empty()) return e;
    // The older list may be missing or null and may hold null entries, whereas a null in
    // newRoleLst is refused by CheckHeroEntry.
    auto older = node.find("roleLst");
    if (older != node.end() && !older->is_null()) {
        if (!older->is_array() || older->size() > static_cast<std::size_t>(Limits::HeroesPerOffer))
            return "旧英雄列表不正确";
        for (const auto& role : *older)
            if (!role.is_object() && !role.is_null()) return "英雄数据不是对象";
    }
    return {};
}

std::string CheckRewardCode(std::string_view base64) {
    if (base64.empty()) return "奖励码为空";
    if (base64.size() > Limits::RewardCode) return "奖励码过长";
    try {
        // Only the encoding and a non-empty result are checked; the decoded bytes are not
        // interpreted.
        if (Common::Base64Decode(base64).empty()) return "奖励码为空";
    } catch (const Common::Base64Error&) {
        return "奖励码不是Base64文本";
    }
    return {};
}

bool ParseInteger(std::string_view text, int64_t min, int64_t max, int64_t& out) {
    // Twenty characters fit a minus sign and the 19 digits of the longest 64-bit value.
    if (text.empty() || text.size() > 20) return false;
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end must be compared too:
    // "12a" gives 12 with the "a" left over and is refused. On failure out keeps its old value.
    if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max) return false;
    out = value;
    return true;
}

}  // namespace Varnok::Server
