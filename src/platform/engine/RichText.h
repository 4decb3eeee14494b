// The rich-text tags of interface texts: <color=#RRGGBB[AA]> or <color=name>, <size=N>, <b>, <i>,
// <link=id> (a clickable link, see LinkText), each closed by its </tag>. A tag the game does not know is left in the text as it stands.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Backend.h"
#include "platform/engine/Math.h"

namespace Varnok::Engine {

struct TextRun {
    std::string text;
    Color color;
    float size = 24;
    bool bold = false;
    std::string link;  // the id of the link it belongs to, empty when none
};

std::vector<TextRun> ParseRichText(std::string_view source, Color color, float size, bool bold);
// The text as a player reads it (tags removed).
std::string PlainText(std::string_view source);

struct PlacedRun {
    std::string text;
    Color color;
    float size = 24;
    bool bold = false;
    float x = 0;
    float width = 0;
    std::string link;
};

struct TextLine {
    std::vector<PlacedRun> runs;
    float width = 0;
    float height = 0;
};

// Lines of runs, wrapped at maxWidth (0 or less: only at line breaks). Chinese characters break
// anywhere, other words at spaces.
std::vector<TextLine> LayoutText(const std::vector<TextRun>& runs, float maxWidth, ITextMetrics& metrics, float lineSpacing,
                                 float emptyLineSize);

// UTF-8 helpers.
std::vector<std::string> SplitCodepoints(std::string_view utf8);
std::size_t CodepointCount(std::string_view utf8);
bool IsWide(std::string_view codepoint);

}  // namespace Varnok::Engine
