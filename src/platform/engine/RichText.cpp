/*
 * Parses tagged text into runs of one style and breaks those runs into measured lines.
 * ParseRichText keeps a stack of styles whose top applies to the text being read; ReadTag pushes
 * or pops it, and text gathered so far is flushed under the old style before the change takes
 * effect. LayoutText cuts the runs into tokens with SplitCodepoints and IsWide, measures them and
 * appends them to the last line, or to a new one when they do not fit. Both stages merge
 * neighbours of equal style.
 */
#include "platform/engine/RichText.h"

#include <charconv>

namespace Varnok::Engine {

std::vector<std::string> SplitCodepoints(std::string_view s) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length: 0xE4 >> 4 is 14, so three bytes. An invalid lead counts
        // as one byte, so the loop still advances.
        std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        if (i + n > s.size()) n = s.size() - i;
        out.emplace_back(s.substr(i, n));
        i += n;
    }
    return out;
}

std::size_t CodepointCount(std::string_view s) {
    std::size_t n = 0;
    // Continuation bytes look like 10xxxxxx and are skipped: E4 BD A0 41 counts as 2.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// A lead byte from 0xE0 up starts three or four bytes, so wide means U+0800 and above, not just
// Chinese.
bool IsWide(std::string_view cp) { return !cp.empty() && static_cast<unsigned char>(cp[0]) >= 0xE0; }

namespace {

struct Style {
    Color color;
    float size;
    bool bold;
    std::string tag;
    std::string link;
};

// Reads a tag at s[i] == '<'; returns its length, or 0 when it is no tag we know.
std::size_t ReadTag(std::string_view s, std::size_t i, std::vector<Style>& stack) {
    auto close = s.find('>', i);
    if (close == std::string_view::npos) return 0;
    std::string_view body = s.substr(i + 1, close - i - 1);
    std::size_t len = close - i + 1;
    if (!body.empty() && body[0] == '/') {
        std::string_view name = body.substr(1);
        if (name != "color" && name != "size" && name != "b" && name != "i" && name != "link") return 0;
        // Only the innermost open tag can be closed. In "<b><i>x</b>y" the </b> is removed but
        // pops nothing, so y stays bold. The base style is never popped.
        if (stack.size() > 1 && stack.back().tag == name) stack.pop_back();
        return len;
    }
    // Starting from a copy of the top lets nested tags add up.
    Style next = stack.back();
    if (body == "b") {
        next.bold = true;
        next.tag = "b";
    } else if (body == "i") {
        next.tag = "i";
    } else if (body.rfind("color=", 0) == 0) {
        std::string value(body.substr(6));
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')) value = value.substr(1, value.size() - 2);
        if (!ParseColor(value, next.color)) return 0;
        next.tag = "color";
    } else if (body.rfind("link=", 0) == 0) {
        std::string value(body.substr(5));
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')) value = value.substr(1, value.size() - 2);
        if (value.empty()) return 0;
        next.link = value;
        next.tag = "link";
    } else if (body.rfind("size=", 0) == 0) {
        std::string_view value = body.substr(5);
        float v = 0;
        auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
        // The whole value must be a number: "20px" stops before its end, so the tag stays in the
        // text.
        if (ec != std::errc() || p != value.data() + value.size() || v <= 0) return 0;
        next.size = v;
        next.tag = "size";
    } else {
        return 0;
    }
    stack.push_back(next);
    return len;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view s, Color color, float size, bool bold) {
    std::vector<TextRun> runs;
    std::vector<Style> stack{{color, size, bold, "", ""}};
    std::string cur;
    auto flush = [&] {
        if (cur.empty()) return;
        const Style& st = stack.back();
        if (!runs.empty() && runs.back().color == st.color && runs.back().size == st.size && runs.back().bold == st.bold &&
            runs.back().link == st.link)
            runs.back().text += cur;
        else
            runs.push_back({cur, st.color, st.size, st.bold, st.link});
        cur.clear();
    };
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] == '<') {
            // ReadTag works on a copy because flush still needs the old top style for the text
            // before the tag.
            std::vector<Style> probe = stack;
            if (std::size_t len = ReadTag(s, i, probe)) {
                flush();
                stack = std::move(probe);
                i += len;
                continue;
            }
        }
        cur += s[i++];
    }
    flush();
    return runs;
}

std::string PlainText(std::string_view source) {
    std::string out;
    for (const auto& r : ParseRichText(source, {}, 1, false)) out += r.text;
    return out;
}

std::vector<TextLine> LayoutText(const std::vector<TextRun>& runs, float maxWidth, ITextMetrics& metrics, float lineSpacing,
                                 float emptyLineSize) {
    // There is at least one line from the start, so lines.back() is valid and empty input gives
    // one empty line.
    std::vector<TextLine> lines(1);
    auto lineOf = [&](float size) { return metrics.LineHeight(size) * lineSpacing; };
    auto place = [&](const TextRun& r, const std::string& piece, float w) {
        TextLine& line = lines.back();
        if (!line.runs.empty() && line.runs.back().color == r.color && line.runs.back().size == r.size &&
            line.runs.back().bold == r.bold && line.runs.back().link == r.link) {
            line.runs.back().text += piece;
            line.runs.back().width += w;
        } else {
            line.runs.push_back({piece, r.color, r.size, r.bold, line.width, w, r.link});
        }
        line.width += w;
        line.height = std::max(line.height, lineOf(r.size));
    };
    auto newLine = [&](float size) {
        if (lines.back().height == 0) lines.back().height = lineOf(size);
        lines.emplace_back();
    };
    for (const auto& r : runs) {
        // Tokens: a word of narrow characters, a single wide character, a space, a line break.
        auto cps = SplitCodepoints(r.text);
        for (std::size_t i = 0; i < cps.size();) {
            if (cps[i] == "\n") {
                newLine(r.size);
                ++i;
                continue;
            }
            // The tables write line breaks as "\r\n": the return is no character to draw.
            if (cps[i] == "\r") {
                ++i;
                continue;
            }
            std::string token = cps[i];
            std::size_t j = i + 1;
            // "ab cd" gives "ab", " " and "cd". A token ends with its run, so a style change
            // inside a word also allows a break there.
            if (!IsWide(cps[i]) && cps[i] != " ")
                while (j < cps.size() && !IsWide(cps[j]) && cps[j] != " " && cps[j] != "\n" && cps[j] != "\r") token += cps[j++];
            float w = metrics.Width(token, r.size, r.bold);
            // A token too wide for any line is still placed whole on an empty one. The 0.01
            // absorbs float rounding.
            if (maxWidth > 0 && lines.back().width > 0 && lines.back().width + w > maxWidth + 0.01f) {
                newLine(r.size);
                // The space that caused the wrap is dropped, so the new line does not begin with
                // it.
                if (token == " ") {
                    i = j;
                    continue;
                }
            }
            place(r, token, w);
            i = j;
        }
    }
    // newLine sets the height only of the line it closes, so an empty last line gets its height
    // here.
    for (auto& l : lines)
        if (l.height == 0) l.height = lineOf(emptyLineSize);
    return lines;
}

}  // namespace Varnok::Engine
