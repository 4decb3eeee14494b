/*
 * Pins down how reflected structs travel to and from JSON text: the exact output, the lenient and
 * strict sides of reading, the nesting limit, then string formatting and the search for unread
 * members. Record serves writing and tolerant reading, Numbers the range checks, and Carrier wraps
 * Record so that two ways of reading can be compared. The VARNOK_REFLECT lists decide which
 * members JSON sees and in what order. Every test builds its own values, so no test depends on
 * another having run.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>

#include "platform/base/Format.h"
#include "platform/base/Json.h"

using namespace Varnok;

namespace {

// The gap between 0 and 5 lets a test tell an enum's value from its position: B is written as 5,
// not as 1.
enum class EKind : int32_t { A = 0, B = 5 };

struct Inner {
    int32_t n = 1;
    VARNOK_REFLECT(Inner, Varnok::Reflect::NoBase, n)
};

struct BaseRecord {
    std::string guid = "g";
    VARNOK_REFLECT(BaseRecord, Varnok::Reflect::NoBase, guid)
};

// The order in VARNOK_REFLECT is the order of the written text, with the base's guid in front. The
// defaults matter too, because tests expect them in the output and after reading a text that lacks
// the member.
struct Record : BaseRecord {
    int64_t ticks = 0;
    float rate = 0.1f;
    double exact = 0.5;
    EKind kind = EKind::B;
    bool flag = true;
    std::vector<std::string> names;
    std::shared_ptr<Inner> inner;
    std::map<int32_t, Inner> byId;
    VARNOK_REFLECT(Record, BaseRecord, ticks, rate, exact, kind, flag, names, inner, byId)
};

TEST(JsonTest, WritesCompactInDeclarationOrderBaseFirst) {
    Record r;
    // Above 2^53 and not representable as a double, so a detour through floating point would
    // change its last digits.
    r.ticks = 638712345678901234;
    r.names = {"甲", "a\"b\\c\n"};
    // Indexing creates the entry first. The integer key 3 has to come out as the text "3", since
    // JSON object keys are strings.
    r.byId[3].n = 9;
    // The empty pointer is written as null instead of being left out, and the float appears as
    // 0.1, not as its longer double expansion.
    EXPECT_EQ(Json::ToJson(r),
              R"({"guid":"g","ticks":638712345678901234,"rate":0.1,"exact":0.5,"kind":5,"flag":true,)"
              R"("names":["甲","a\"b\\c\n"],"inner":null,"byId":{"3":{"n":9}}})");
}

TEST(JsonTest, ReadKeepsDefaultsForAbsentMembersAndIgnoresUnknownOnes) {
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold. The empty object
    // for inner still creates an Inner, which keeps its default n of 1, and the whole number 3 is
    // accepted for a float.
    auto r = Json::FromJson<Record>(R"({"ticks":9007199254740993,"kind":0,"inner":{},"extra":[1,2],"rate":3})");
    EXPECT_EQ(r.ticks, 9007199254740993) << "64-bit integers stay exact";
    EXPECT_EQ(r.kind, EKind::A);
    EXPECT_EQ(r.guid, "g");
    EXPECT_TRUE(r.flag);
    ASSERT_TRUE(r.inner);
    EXPECT_EQ(r.inner->n, 1);
    EXPECT_EQ(r.rate, 3.0f);
}

TEST(JsonTest, RoundTripsFloatsAsSinglePrecision) {
    // The comparison below is exact, so the text needs enough digits to restore the same float,
    // including for 1/3 and for a value close to the largest float.
    for (float f : {0.1f, 1.0f / 3.0f, 123456.789f, -2.5e-7f, 3.4e38f, 0.0f}) {
        Record r;
        r.rate = f;
        auto back = Json::FromJson<Record>(Json::ToJson(r));
        EXPECT_EQ(back.rate, f) << Json::ToJson(r);
    }
}

TEST(JsonTest, WrongShapesFail) {
    EXPECT_THROW(Json::FromJson<Record>(R"({"names":"not a list"})"), Json::ReadError);
    EXPECT_THROW(Json::FromJson<Record>("[1]"), Json::ReadError);
    // Broken syntax surfaces as the parser's own exception, while valid JSON of the wrong shape
    // gives ReadError. A caller that takes outside text has to expect both.
    EXPECT_THROW(Json::FromJson<Record>("{"), nlohmann::json::exception);
    EXPECT_NO_THROW(Json::FromJson<Record>("\xEF\xBB\xBF{}")) << "a byte-order mark is accepted";
}

struct Numbers {
    int32_t i = 7;
    uint8_t byte = 7;
    int64_t ticks = 7;
    float rate = 7;
    EKind kind = EKind::B;
    bool flag = true;
    std::map<int32_t, int32_t> byId;
    std::vector<Inner> inners;
    Inner inner;
    VARNOK_REFLECT(Numbers, Varnok::Reflect::NoBase, i, byte, ticks, rate, kind, flag, byId, inners, inner)
};

struct Carrier {
    Record record;
    Json::RawJson raw;
    std::vector<float> rates;
    VARNOK_REFLECT(Carrier, Varnok::Reflect::NoBase, record, raw, rates)
};

// Texts are read through the fast parser's flat list, library trees through the tree: both give
// the same record, or the same refusal.
TEST(JsonTest, TheTextReaderAndTheTreeReaderAgree) {
    // The rows cover repeated members, map keys out of order, "1" and "01" which both mean key 1,
    // half a surrogate pair, bytes that are not UTF-8, and broken or empty text. No expected
    // result is listed, because only agreement between the two readers is tested.
    for (const char* text : {
             R"({"record":{"ticks":9007199254740993,"guid":"x","unknown":[1,{"a":2}],"byId":{"2":{"n":3},"1":{}}}})",
             R"({"record":{"ticks":1,"ticks":2},"rates":[0.1,-0,1e-50,3]})",
             R"({"raw":{"b":[1,2.50,"\u00e9\u0000"],"a":null,"a":true}})",
             "\xEF\xBB\xBF {\"record\":{\"names\":[\"\u4e00\",\"\\ud83d\\ude00\"]}} ",
             R"({"record":{"byId":{"1":{"n":1},"01":{"n":2}}}})",
             R"({"rates":[18446744073709551616]})",
             R"({"record":{"names":["\ud800"]}})",
             "{\"record\":{\"guid\":\"\xC3\x28\"}}",
             R"({"record":{"kind":1.0,"flag":false,"inner":null}})",
             R"({"record":{"rate":"fast"}})",
             R"({"record":[1]})",
             R"({"rates":[1,]})",
             "",
             "[]",
         }) {
        // Success and refusal both end up as text, so one comparison also catches the case where
        // one reader accepts what the other refuses.
        std::string viaText, viaTree;
        try {
            viaText = Json::ToJson(Json::FromJson<Carrier>(text));
        } catch (const std::exception& e) {
            viaText = std::string("refused: ") + e.what();
        }
        try {
            Carrier c;
            // The name given here begins the path in error messages, so it has to match the type
            // name that FromJson uses or the refusals would differ.
            Json::ReadAs(Json::ParseText(text), c, "Carrier");
            viaTree = Json::ToJson(c);
        } catch (const std::exception& e) {
            viaTree = std::string("refused: ") + e.what();
        }
        EXPECT_EQ(viaText, viaTree) << text;
    }
}

TEST(JsonTest, ValuesAFieldCannotHoldAreRefusedNamingTheMember) {
    struct Case {
        const char* text;
        const char* path;
    };
    // Several numbers would turn into plausible ones if merely cut to size: 4294967297 is 2^32 + 1
    // and would become 1 in an int32_t. Paths use a dot for members, a zero-based index for lists
    // and a quoted key for maps, and a bad key is reported in the same form as a bad value.
    for (const Case& c : std::initializer_list<Case>{
             {R"({"i":1e10})", "Numbers.i"},
             {R"({"i":4294967297})", "Numbers.i"},
             {R"({"i":-2147483649})", "Numbers.i"},
             {R"({"i":2.9})", "Numbers.i"},
             {R"({"i":true})", "Numbers.i"},
             {R"({"i":null})", "Numbers.i"},
             {R"({"i":"5"})", "Numbers.i"},
             {R"({"byte":300})", "Numbers.byte"},
             {R"({"byte":-1})", "Numbers.byte"},
             {R"({"ticks":9223372036854775808})", "Numbers.ticks"},
             {R"({"ticks":1e19})", "Numbers.ticks"},
             {R"({"rate":1e39})", "Numbers.rate"},
             {R"({"rate":false})", "Numbers.rate"},
             {R"({"kind":2147483648})", "Numbers.kind"},
             {R"({"flag":1})", "Numbers.flag"},
             {R"({"byId":{"4294967297":1}})", "Numbers.byId[\"4294967297\"]"},
             {R"({"byId":{"x":1}})", "Numbers.byId[\"x\"]"},
             {R"({"byId":{"1":0.5}})", "Numbers.byId[\"1\"]"},
             {R"({"inners":[{"n":1},{"n":1.5}]})", "Numbers.inners[1].n"},
             {R"({"inners":[null]})", "Numbers.inners[0]"},
             {R"({"inner":null})", "Numbers.inner"},
         }) {
        try {
            Json::FromJson<Numbers>(c.text);
            // Without this line a text that was wrongly accepted would pass unnoticed, as the only
            // other check sits in the catch block.
            ADD_FAILURE() << c.text << " was read";
        } catch (const Json::ReadError& e) {
            EXPECT_EQ(e.Path(), c.path) << c.text << ": " << e.what();
        }
    }
}

TEST(JsonTest, ExactValuesAtTheEdgesOfTheirTypesRead) {
    auto n = Json::FromJson<Numbers>(
        R"({"i":-2147483648,"byte":255,"ticks":-9223372036854775808,"rate":3.4e38,"kind":5,"byId":{"-2147483648":2.0}})");
    EXPECT_EQ(n.i, INT32_MIN);
    EXPECT_EQ(n.byte, 255);
    EXPECT_EQ(n.ticks, INT64_MIN);
    EXPECT_EQ(n.byId.at(INT32_MIN), 2) << "a whole number written with a fraction part is still whole";
    // Exponent notation is fine for an integer field as long as the value is whole and in range.
    EXPECT_EQ(Json::FromJson<Numbers>(R"({"i":1e3})").i, 1000);
}

TEST(JsonTest, NonFiniteFloatsAreWrittenAsTheNearestNumberSoTheRecordReadsBack) {
    Numbers n;
    n.rate = std::numeric_limits<float>::infinity();
    EXPECT_EQ(Json::FromJson<Numbers>(Json::ToJson(n)).rate, std::numeric_limits<float>::max());
    n.rate = std::numeric_limits<float>::quiet_NaN();
    // Zero differs from the member's default of 7, which shows that a number was written and the
    // member was not skipped.
    EXPECT_EQ(Json::FromJson<Numbers>(Json::ToJson(n)).rate, 0.0f);
}

TEST(JsonTest, DocumentsNestedTooDeeplyAreRefusedBeforeParsing) {
    auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_NO_THROW(Json::ParseText(nested(Json::MaxDepth)));
    EXPECT_THROW(Json::ParseText(nested(Json::MaxDepth + 1)), Json::ReadError);
    // The surrounding object shows that the limit also holds for arrays that begin inside another
    // value.
    EXPECT_THROW(Json::ParseText("{\"a\":" + nested(60000) + "}"), Json::ReadError);
    EXPECT_NO_THROW(Json::ParseText("\"" + std::string(200, '[') + "\"")) << "brackets inside texts do not count";
    // The escaped quote does not end the text, so the depth count has to step over escapes to know
    // that these brackets are still inside it.
    EXPECT_NO_THROW(Json::ParseText(R"(["\"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["])"));
}

TEST(FormatTest, PlaceholdersAndFixedDecimals) {
    EXPECT_EQ(Common::StrFormat("{0}年{1}月{2}日", 3, 2, 15), "3年2月15日");
    EXPECT_EQ(Common::StrFormat("({0:F2},{1:F2})", 0.5f, 2.0f), "(0.50,2.00)");
    // Arguments are picked by index, so {1} gives b before {0} gives a, and doubled braces come
    // out as single ones.
    EXPECT_EQ(Common::StrFormat("{1}{0}{{x}}", "a", "b"), "ba{x}");
    EXPECT_EQ(Common::StrFormat("{0} {3}", 1), "1 {3}") << "a placeholder without an argument stays";
    EXPECT_EQ(Common::StrFormat("{0}", 0.1f), "0.1");
}

}  // namespace

#include "platform/base/JsonCheck.h"

namespace {

TEST(JsonCheckTest, FindsMembersNoFieldReads) {
    auto node = Json::ParseText(
        R"({"guid":"g","tick":1,"inner":{"n":1,"m":2},"byId":{"1":{"x":0}},"names":["a"]})");
    auto unknown = Json::UnknownMembers<Record>(node);
    // The x inside byId is not listed although Inner has no such member. The expected order is not
    // that of the text, where tick comes before inner.
    EXPECT_EQ(unknown, (std::vector<std::string>{"$.inner.m", "$.tick"}))
        << "maps are keyed by data, not by field names";
}

}  // namespace
