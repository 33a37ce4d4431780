/*
 * Checks UTF-8 decoding, counting and encoding, on sound text and on malformed bytes. A table pins
 * down how many replacement characters each kind of damage gives, and random bytes then test the
 * rules on input nobody picked.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <ostream>

#include <random>

namespace eng {
namespace {

constexpr char32_t BAD = Utf8::REPLACEMENT;

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::u32string expected;
};

void PrintTo(const DecodeCase& c, std::ostream* out) {
    *out << c.name;
}

class Utf8DecodeTest : public testing::TestWithParam<DecodeCase> {};

// Length has to agree with Decode on damaged input too, or widths worked out from it would not
// match the characters.
TEST_P(Utf8DecodeTest, DecodesAndCounts) {
    const DecodeCase& c = GetParam();
    EXPECT_EQ(Utf8::Decode(c.bytes), c.expected);
    EXPECT_EQ(Utf8::Length(c.bytes), c.expected.size());
}

// A sequence cut short gives one replacement for all its bytes, so E2 82 becomes a single BAD.
// Bytes that could never form a character are replaced one by one, so the surrogate ED A0 80 gives
// three.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8DecodeTest,
    testing::Values(DecodeCase{"Empty", "", U""}, DecodeCase{"Ascii", "abc", U"abc"},
                    DecodeCase{"EmbeddedNul", std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
                    DecodeCase{"Cyrillic", "Привіт, їжак", U"Привіт, їжак"},
                    DecodeCase{"FourBytes", "\xF0\x9F\x98\x80!", U"\U0001F600!"},
                    DecodeCase{"LargestCodePoint", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
                    DecodeCase{"StrayContinuation", "a\x80z", {U'a', BAD, U'z'}},
                    DecodeCase{"TruncatedAtEnd", "a\xE2\x82", {U'a', BAD}},
                    DecodeCase{"TruncatedBeforeAscii", "\xE2\x82z", {BAD, U'z'}},
                    DecodeCase{"TruncatedBeforeLead", "\xD0\xD0\x96", {BAD, U'Ж'}},
                    DecodeCase{"OverlongTwoBytes", "\xC0\xAF", {BAD, BAD}},
                    DecodeCase{"OverlongThreeBytes", "\xE0\x80\xAF", {BAD, BAD, BAD}},
                    DecodeCase{"Surrogate", "\xED\xA0\x80", {BAD, BAD, BAD}},
                    DecodeCase{"PastLargest", "\xF4\x90\x80\x80", {BAD, BAD, BAD, BAD}},
                    DecodeCase{"InvalidLeads", "\xF5\xFF\xFE", {BAD, BAD, BAD}}),
    [](const testing::TestParamInfo<DecodeCase>& testInfo) { return std::string(testInfo.param.name); });

TEST(Utf8Test, EncodesEveryLengthAndReplacesWhatUtf8CannotHold) {
    EXPECT_EQ(Utf8::Encode(U"aЖ€\U0001F600"), "a\xD0\x96\xE2\x82\xAC\xF0\x9F\x98\x80");
    EXPECT_EQ(Utf8::Encode(char32_t{0xD800}), "\xEF\xBF\xBD");
    EXPECT_EQ(Utf8::Encode(char32_t{0x110000}), "\xEF\xBF\xBD");
}

// At the end Next returns the replacement, which real text can also contain. A loop must therefore
// stop on the position, not on the value.
TEST(Utf8Test, NextStopsAtTheEndWithoutMoving) {
    const std::string text = "Ж";
    std::size_t pos = 0;
    EXPECT_EQ(Utf8::Next(text, pos), U'Ж');
    EXPECT_EQ(pos, 2u);
    EXPECT_EQ(Utf8::Next(text, pos), BAD);
    EXPECT_EQ(pos, 2u);
}

// Whatever bytes come in, decoding ends, and what it gives survives a trip through Encode unchanged: the
// replacement never produces something that reads differently the second time.
TEST(Utf8Test, RandomBytesDecodeToTextThatRoundTrips) {
    // The fixed seed makes a failure repeatable.
    std::mt19937 random(1234);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 24);
    for (int i = 0; i < 2000; ++i) {
        std::string bytes;
        for (int n = length(random); n > 0; --n)
            bytes.push_back(static_cast<char>(byte(random)));
        const std::u32string decoded = Utf8::Decode(bytes);
        // Each decoded character uses up at least one byte, so there can never be more characters
        // than bytes.
        ASSERT_LE(decoded.size(), bytes.size());
        ASSERT_EQ(Utf8::Decode(Utf8::Encode(decoded)), decoded);
    }
}

} // namespace
} // namespace eng
