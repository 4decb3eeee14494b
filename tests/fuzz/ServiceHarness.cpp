// The web service's request path: a request in the shape of HTTP's (a request line, header lines, a
// blank line, then the form's text) handed to the service core, as varnok-server and the local mode
// hand theirs. Whatever it holds, the core answers: a call of the game's paths with the envelope as
// JSON (a refusal inside it), anything else with a plain status; nothing is thrown.
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "fuzz/Harnesses.h"
#include "platform/base/Paths.h"
#include "server/ServiceCore.h"
#include "server/ServiceRequest.h"

namespace Varnok::Fuzz {

namespace {

Server::ServiceCore& Core() {
    static const std::unique_ptr<Server::ServiceCore> core = [] {
        UseScratchDataFolder();
        Server::ServiceCore::Options options;
        options.dataDir = Common::PersistentDataPath() / "service";
        options.nowMs = [] { return int64_t{1767225600000}; };
        return std::make_unique<Server::ServiceCore>(std::move(options));
    }();
    return *core;
}

// The next line of the text (without its CR LF or LF), the text moving past it.
std::string_view NextLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

}  // namespace

int ServiceCall(const uint8_t* data, std::size_t size) {
    std::string_view text = Text(data, size);
    const std::string_view requestLine = NextLine(text);
    const std::size_t space = requestLine.find(' ');
    const std::string method(requestLine.substr(0, space));
    const std::string_view target = space == std::string_view::npos ? std::string_view() : requestLine.substr(space + 1);
    Server::Fields headers;
    for (std::string_view line = NextLine(text); !line.empty(); line = NextLine(text)) {
        const std::size_t colon = line.find(':');
        std::string_view value = colon == std::string_view::npos ? std::string_view() : line.substr(colon + 1);
        while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
        headers[std::string(line.substr(0, colon))] = std::string(value);
    }
    const auto request = Server::ServiceRequest::For(method, target, Server::ParseFormText(text), headers);

    const Server::ServiceReply reply = Core().Handle(request);
    VARNOK_FUZZ_CHECK(reply.status == 200 || reply.status == 400 || reply.status == 404 || reply.status == 405 ||
                      reply.status == 413);
    if (request.path.starts_with("api.php/") && reply.status == 200) {
        const auto envelope = nlohmann::json::parse(reply.body, nullptr, false);
        VARNOK_FUZZ_CHECK(envelope.is_object());
        VARNOK_FUZZ_CHECK(envelope.contains("code") && envelope["code"].is_number_integer());
        VARNOK_FUZZ_CHECK(envelope.contains("msg") && envelope["msg"].is_string());
        VARNOK_FUZZ_CHECK(envelope.contains("data"));
        VARNOK_FUZZ_CHECK(envelope.contains("result") && envelope["result"].is_boolean());
    }
    return 0;
}

}  // namespace Varnok::Fuzz
