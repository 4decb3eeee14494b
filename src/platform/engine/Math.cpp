/*
 * Converts colours from text and back, with ColorToHex writing a form that ParseColor reads.
 */
#include "platform/engine/Math.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>

namespace Varnok::Engine {

namespace {
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // The cast matters because tolower is undefined for negative char values.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
}  // namespace

bool ParseColor(const std::string& text, Color& out) {
    static const std::map<std::string, Color> names = {
        {"white", {1, 1, 1, 1}},       {"black", {0, 0, 0, 1}},     {"red", {1, 0, 0, 1}},
        {"green", {0, 1, 0, 1}},       {"blue", {0, 0, 1, 1}},      {"yellow", {1, 0.92f, 0.016f, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"clear", {0, 0, 0, 0}},
        {"orange", {1, 0.65f, 0, 1}},  {"cyan", {0, 1, 1, 1}},      {"magenta", {1, 0, 1, 1}},
    };
    // Names are matched exactly, so "White" is refused.
    if (auto it = names.find(text); it != names.end()) {
        out = it->second;
        return true;
    }
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    // Alpha starts at 1, which makes the seven-character form opaque.
    float ch[4] = {1, 1, 1, 1};
    for (std::size_t i = 1, k = 0; i < text.size(); i += 2, ++k) {
        int hi = Hex(text[i]), lo = Hex(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        ch[k] = static_cast<float>(hi * 16 + lo) / 255.f;
    }
    // Written only after all pairs were read, so a failed parse leaves `out` unchanged.
    out = {ch[0], ch[1], ch[2], ch[3]};
    return true;
}

std::string ColorToHex(Color c) {
    // Clamping first keeps each channel to two digits; 0.5 becomes 127.5, rounds to 128 and prints
    // as 80.
    auto b = [](float v) { return static_cast<int>(std::lround(Clamp01(v) * 255)); };
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", b(c.r), b(c.g), b(c.b), b(c.a));
    return buf;
}

}  // namespace Varnok::Engine
