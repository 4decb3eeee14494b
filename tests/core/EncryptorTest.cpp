/*
 * Checks the cipher used for stored text, its Base64 and UTF-8 helpers, and the JSON form of a
 * byte list. The cipher combines the text with a repeating key stream, so applying it twice
 * restores the input; the text form is the Base64 of the byte form. The last tests hold a direct
 * writer and reader of the byte list against the general JSON code, whose output they have to
 * match.
 */
#include <gtest/gtest.h>

#include "core/Encryptor.h"
#include "platform/base/Crypto.h"
#include "platform/base/Json.h"

using namespace Varnok::Base;
using Utils::Encryptor;

namespace {

TEST(EncryptorTest, TextAndByteFormsRoundTripAndAgree) {
    Encryptor cipher("Pirol", 1024);
    // Covers the empty text, a single byte, multi-byte characters, and a text longer than several
    // 64-byte rounds of the key stream.
    const std::string texts[] = {
        "",
        "a",
        "{\"name\":\"艾琳\",\"level\":3}",
        std::string(200, 'x') + "远征的飞船在云海中航行，冒险者们整装待发。" + std::string(70, 'y'),
    };
    for (const std::string& t : texts) {
        std::vector<uint8_t> bytes = cipher.EncodeStringIntoByte(t);
        std::string text = cipher.EncodeString(t);
        EXPECT_EQ(bytes.size(), t.size());
        EXPECT_EQ(Encryptor::BytesTo64String(bytes), text) << "both forms hold the same bytes";
        EXPECT_EQ(cipher.DecodeByte(bytes), t);
        EXPECT_EQ(cipher.DecodeString(text), t);
        EXPECT_EQ(cipher.EncodeString(t), text) << "no state carries between calls";
    }
    EXPECT_TRUE(cipher.EncodeStringIntoByte("").empty());
    EXPECT_EQ(cipher.EncodeString(""), "");
}

TEST(EncryptorTest, KeyStreamIsTheDigestRepeatedFromByteZero) {
    Encryptor cipher("Pirol", 1024);
    auto digest = Varnok::Common::Sha512("Pirol");
    // Zero bytes come out as the key stream itself. The 130 bytes make two full rounds of the
    // 64-byte digest plus two more, so the wrap is checked twice.
    std::vector<uint8_t> zeros(130, 0);
    cipher.EncodeBytes(zeros);
    for (std::size_t i = 0; i < zeros.size(); ++i) ASSERT_EQ(zeros[i], digest[i % 64]) << i;
    // The stream starts again at byte zero on each call, so the second pass cancels the first.
    cipher.EncodeBytes(zeros);
    EXPECT_EQ(zeros, std::vector<uint8_t>(130, 0)) << "twice gives the bytes back";
    EXPECT_NE(Encryptor("Other", 1024).EncodeString("abc"), cipher.EncodeString("abc"));
}

TEST(EncryptorTest, Base64HelpersAndErrors) {
    EXPECT_EQ(Encryptor::StringToString64("飞船"), "6aOe6Ii5");
    EXPECT_EQ(Encryptor::String64ToString("6aOe\n6Ii5"), "飞船") << "white space is skipped";
    // The bits regroup as 62, 63 and 60, which are '+', '/' and '8' in the standard alphabet, and
    // one '=' fills the group of four.
    EXPECT_EQ(Encryptor::BytesTo64String({0xFB, 0xFF}), "+/8=");
    // '$' is outside the alphabet, and five characters don't form whole groups of four. Both throw
    // instead of returning part of the data.
    EXPECT_THROW(Encryptor::String64ToBytes("abc$"), Varnok::Common::Base64Error);
    EXPECT_THROW(Encryptor::String64ToBytes("abcde"), Varnok::Common::Base64Error);
    EXPECT_THROW(Encryptor("Pirol", 1024).DecodeString("@@@@"), Varnok::Common::Base64Error);
}

TEST(EncryptorTest, ForeignBytesDecodeToReplacementCharacters) {
    // 0xFF cannot occur in UTF-8 and becomes U+FFFD, the three bytes EF BF BD. The literal is
    // split because the hex escape would otherwise take the following b as another digit.
    EXPECT_EQ(Encryptor::ByteLstToString({0x61, 0xFF, 0x62}), "a\xEF\xBF\xBD" "b");
}

TEST(ByteDataTest, WritesAsACompactByteList) {
    ByteData data({0, 255, 16});
    EXPECT_EQ(Varnok::Json::ToJson(data), R"({"dataLst":[0,255,16]})");
    auto back = Varnok::Json::FromJson<ByteData>(R"({ "dataLst" : [1, 2] })");
    EXPECT_EQ(back.dataLst, (std::vector<uint8_t>{1, 2}));
}

// The save's direct writer and reader agree byte for byte with the reflective ones, and leave
// every text not in the plain form to the reflective reader.
TEST(ByteDataTest, TheDirectFormIsTheReflectiveOne) {
    std::vector<uint8_t> every;
    // Holds each byte value once, from 255 down to 0, so numbers of one, two and three digits are
    // all written and read.
    for (int i = 0; i < 256; ++i) every.push_back(static_cast<uint8_t>(255 - i));
    for (const auto& bytes : {std::vector<uint8_t>{}, std::vector<uint8_t>{0, 255, 16}, every}) {
        const std::string text = ByteDataText(bytes.data(), bytes.size());
        EXPECT_EQ(text, Varnok::Json::ToJson(ByteData(bytes)));
        EXPECT_EQ(PlainByteDataBytes(text), bytes);
    }
    // A byte order mark and white space between the tokens still count as the plain form.
    EXPECT_EQ(PlainByteDataBytes("\xEF\xBB\xBF { \"dataLst\" :\n[ 1 ,2 ] }\n"), (std::vector<uint8_t>{1, 2}));
    // The result is empty for these texts, which is different from a valid empty list. They
    // include values outside 0 to 255, a leading zero, a fraction, a trailing comma, text after
    // the end and a second member.
    for (const char* other : {"", "{}", R"({"dataLst":[256]})", R"({"dataLst":[01]})", R"({"dataLst":[1.0]})",
                              R"({"dataLst":[-1]})", R"({"dataLst":[1,]})", R"({"dataLst":[1]}x)",
                              R"({"dataLst":[1],"more":2})", R"({"dataLst":[1])"})
        EXPECT_FALSE(PlainByteDataBytes(other)) << other;
}

}  // namespace
