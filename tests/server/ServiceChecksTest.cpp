// The checks of what players send: texts must be well-formed UTF-8, a save or replay a Base64 byte
// list, whichever way the list was written.
#include <gtest/gtest.h>

#include "server/ServiceChecks.h"
#include "support/ServiceBackends.h"

namespace Varnok::Testing {
namespace {

TEST(ServiceChecksTest, TextsMustBeWellFormedUtf8) {
    struct Case {
        std::string text;
        bool sound;
    };
    const std::string ascii(100, 'a');
    const Case cases[] = {
        {"", true},
        {ascii, true},
        {ascii + "小明" + ascii, true},
        {"\xC2\x80\xDF\xBF", true},                  // two bytes, lowest and highest
        {"\xE0\xA0\x80\xED\x9F\xBF\xEF\xBF\xBF", true},  // three bytes around the surrogates
        {"\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", true},  // four bytes, up to U+10FFFF
        {ascii + "\xFF", false},
        {"\xC0\x80", false},          // an overlong NUL
        {"\xE0\x9F\xBF", false},      // overlong three bytes
        {"\xED\xA0\x80", false},      // a surrogate
        {"\xF0\x8F\xBF\xBF", false},  // overlong four bytes
        {"\xF4\x90\x80\x80", false},  // past U+10FFFF
        {"\xF5\x80\x80\x80", false},
        {"\x80", false},              // a continuation with no start
        {"abc\xE5\xB0", false},       // cut off at the end
        {"\xE5\x41\x41", false},      // a start followed by ASCII
    };
    for (const auto& c : cases) EXPECT_EQ(Server::CheckUtf8Text(c.text, 1000).empty(), c.sound) << c.text;
    EXPECT_FALSE(Server::CheckUtf8Text(ascii, 99).empty());
}

TEST(ServiceChecksTest, AByteListIsReadTheSameWhetherCompactOrNot) {
    struct Case {
        const char* json;
        bool sound;
    };
    const Case cases[] = {
        {R"({"dataLst":[0,1,255]})", true},
        {R"({ "dataLst" : [0, 1, 255] })", true},
        {R"({"version":2,"dataLst":[7]})", true},
        {R"({"dataLst":[256]})", false},
        {R"({"dataLst":[1000]})", false},
        {R"({"dataLst":[01]})", false},
        {R"({"dataLst":[1,]})", false},
        {R"({"dataLst":[,1]})", false},
        {R"({"dataLst":[-1]})", false},
        {R"({"dataLst":[1.5]})", false},
        {R"({"dataLst":[]})", false},
        {R"({"dataLst":[1]}])", false},
        {R"({"dataLst":[1,"2"]})", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Server::CheckEncipheredRecord(Base64(c.json), 1000).empty(), c.sound) << c.json;
}

}  // namespace
}  // namespace Varnok::Testing
