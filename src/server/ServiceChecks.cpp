#include "server/ServiceChecks.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "platform/base/Crypto.h"

namespace Varnok::Server {

namespace {
using Json = nlohmann::json;

// Decodes Base64 and parses the bytes as JSON; fills `error` and gives null when either fails.
Json ParseBase64Json(std::string_view base64, std::string& error) {
    std::vector<uint8_t> bytes;
    try {
        bytes = Common::Base64Decode(base64);
    } catch (const Common::Base64Error&) {
        error = "不是Base64文本";
        return nullptr;
    }
    Json node = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (node.is_discarded()) error = "内容不是JSON";
    return node;
}

bool IsString(const Json& node, const char* key, std::size_t maxBytes, bool required) {
    auto it = node.find(key);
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
    try {
        (void)Json(std::string(text)).dump();
    } catch (const Json::type_error&) {
        return "文本不是UTF-8";
    }
    return {};
}

std::string CheckEncipheredRecord(std::string_view base64, std::size_t maxBytes) {
    if (base64.empty()) return "内容为空";
    if (base64.size() > maxBytes) return "内容过大";
    std::string error;
    Json node = ParseBase64Json(base64, error);
    if (!error.empty()) return error;
    auto list = node.is_object() ? node.find("dataLst") : node.end();
    if (list == node.end() || !list->is_array() || list->empty()) return "缺少数据列表";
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
    if (user == node.end() || !user->is_string() || user->get_ref<const std::string&>() != accountIdText)
        return "上传者与账号不符";
    if (!IsString(node, "userName", Limits::NickName, false) || !IsString(node, "descStr", Limits::HeroDesc, false))
        return "文本字段不正确";
    auto list = node.find("newRoleLst");
    if (list == node.end() || !list->is_array()) return "缺少英雄列表";
    if (static_cast<int64_t>(list->size()) != count) return "英雄数量与upload_num不符";
    for (const auto& entry : *list)
        if (auto e = CheckHeroEntry(entry); !e.empty()) return e;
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
        if (Common::Base64Decode(base64).empty()) return "奖励码为空";
    } catch (const Common::Base64Error&) {
        return "奖励码不是Base64文本";
    }
    return {};
}

bool ParseInteger(std::string_view text, int64_t min, int64_t max, int64_t& out) {
    if (text.empty() || text.size() > 20) return false;
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max) return false;
    out = value;
    return true;
}

}  // namespace Varnok::Server
