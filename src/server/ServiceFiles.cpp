// The plain text downloads: the server time, and the operators' files (notice, tips, gift codes,
// activity rewards, table overrides) from files/ in the service's folder, the notice, tips and
// gift codes falling back to the ones that ship with the game; and the privacy policy page the
// consent box links to (the operators' own, else the game's).
#include <regex>

#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "server/ServiceImpl.h"

namespace Varnok::Server {

namespace {
constexpr std::string_view kTimePath = "api/index/gettime";
constexpr std::string_view kTableListPath = "Config/ConfigHeader/configLst.ini";
const char* const kOperatorFiles[] = {"notice.txt", "random_tips.txt", "reward_new.txt", "reward_activity.txt"};
constexpr std::string_view kPrivacyPage = "privacy_policy.html";

// "Config/<table>.txt": a table's name is a plain identifier, never a path of its own.
bool IsTablePath(std::string_view path) {
    static const std::regex table("Config/[A-Za-z0-9_]{1,64}\\.txt");
    return std::regex_match(path.begin(), path.end(), table);
}

ServiceReply TextReply(int status, std::string body) {
    return ServiceReply{status, "text/plain; charset=utf-8", std::move(body)};
}

std::optional<ServiceReply> FileReply(const std::filesystem::path& file, std::string_view builtIn = {}) {
    auto text = Common::ReadFileText(file);
    if (!text && !builtIn.empty()) text = Common::ReadAssetText(builtIn);
    return text ? TextReply(200, std::move(*text)) : TextReply(404, "not found");
}
// The operators' own page, else the game's policy text as a page of its own.
ServiceReply PrivacyPage(const std::filesystem::path& file) {
    std::optional<std::string> page = Common::ReadFileText(file);
    if (!page) {
        const std::optional<std::string> text = Common::ReadAssetText("Service/privacy_policy.txt");
        if (!text) return TextReply(404, "not found");
        std::string body;
        for (char c : *text) {
            switch (c) {
                case '<': body += "&lt;"; break;
                case '>': body += "&gt;"; break;
                case '&': body += "&amp;"; break;
                case '\n': body += "<br>\n"; break;
                default: body += c;
            }
        }
        page = "<!DOCTYPE html>\n<html lang=\"zh-CN\"><head><meta charset=\"utf-8\"><title>隐私政策</title></head>\n"
               "<body style=\"max-width:46em;margin:2em auto;line-height:1.6;font-family:sans-serif\">\n" +
               body + "</body></html>\n";
    }
    return ServiceReply{200, "text/html; charset=utf-8", std::move(*page)};
}
}  // namespace

const std::vector<std::string>& DownloadPaths() {
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> p(std::begin(kOperatorFiles), std::end(kOperatorFiles));
        p.emplace_back(kPrivacyPage);
        p.emplace_back(kTimePath);
        p.emplace_back(kTableListPath);
        return p;
    }();
    return paths;
}

bool ServiceCore::Impl::IsDownloadPath(std::string_view path) {
    for (const auto& p : DownloadPaths())
        if (p == path) return true;
    return IsTablePath(path);
}

std::optional<ServiceReply> ServiceCore::Impl::Download(const std::string& path) {
    if (path == kTimePath) return TextReply(200, std::to_string(Now()));
    const std::filesystem::path files = dataDir / "files";
    for (const char* name : kOperatorFiles)
        if (path == name) return FileReply(files / name, path == "reward_activity.txt" ? std::string() : "Service/" + path);
    if (path == kTableListPath || IsTablePath(path)) return FileReply(files / path);
    if (path == kPrivacyPage) return PrivacyPage(files / path);
    return std::nullopt;
}

}  // namespace Varnok::Server
