/*
 * Builds a ServiceRequest out of a raw target, form and headers, with its text decoded. The target
 * is cut at its first "?": the path goes straight to the percent decoder, the query through the
 * form parser, which splits pairs and decodes both halves. Malformed escapes are kept as written,
 * not refused.
 */
#include "server/ServiceRequest.h"

#include <algorithm>
#include <cctype>

namespace Varnok::Server {

namespace {
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // tolower is undefined for negative values, so the char goes through unsigned char first.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
}  // namespace

std::string PercentDecode(std::string_view text, bool plusIsSpace) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Plain characters in runs: a save is mostly letters and digits.
        std::size_t plain = text.find_first_of(plusIsSpace ? "%+" : "%", i);
        if (plain != i) {
            plain = std::min(plain, text.size());
            out.append(text.substr(i, plain - i));
            i = plain;
            if (i == text.size()) break;
        }
        char c = text[i];
        if (c == '+' && plusIsSpace) {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            // Two hex digits make one byte: "%4A" gives 4 * 16 + 10 = 74, the letter J.
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

Fields ParseFormText(std::string_view text) {
    Fields fields;
    while (!text.empty()) {
        // Splitting comes before decoding, so an escaped "%26" or "%3D" stays inside its value.
        // "a=b=c" is cut at the first "=" and yields "b=c".
        std::size_t amp = text.find('&');
        std::string_view pair = text.substr(0, amp);
        text = amp == std::string_view::npos ? std::string_view() : text.substr(amp + 1);
        if (pair.empty()) continue;
        std::size_t eq = pair.find('=');
        std::string name = PercentDecode(pair.substr(0, eq), true);
        std::string value = eq == std::string_view::npos ? std::string() : PercentDecode(pair.substr(eq + 1), true);
        fields[std::move(name)] = std::move(value);
    }
    return fields;
}

ServiceRequest ServiceRequest::For(std::string method, std::string_view target, Fields form, const Fields& headers) {
    ServiceRequest r;
    r.method = std::move(method);
    std::size_t q = target.find('?');
    std::string_view path = target.substr(0, q);
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    // A "+" in the path is a plain plus, unlike in the query.
    r.path = PercentDecode(path, false);
    if (q != std::string_view::npos) r.query = ParseFormText(target.substr(q + 1));
    r.form = std::move(form);
    for (const auto& [name, value] : headers) r.SetHeader(name, value);
    return r;
}

void ServiceRequest::SetHeader(std::string_view name, std::string value) { headers[Lower(name)] = std::move(value); }

// Null when the header is absent. The name is not lowered here, so "Content-Type" would never be
// found.
const std::string* ServiceRequest::Header(std::string_view lowerName) const {
    auto it = headers.find(std::string(lowerName));
    return it == headers.end() ? nullptr : &it->second;
}

}  // namespace Varnok::Server
