/*
 * Checks upper and lower casing of UTF-8 strings and of single code points. Pairs of strings are
 * mapped in both directions, other characters must come back unchanged, and broken bytes must turn
 * into the replacement character. A final sweep compares code points one by one with the C
 * library, which depends on the process-wide locale being switched first and put back afterwards.
 */
#include "engine/text/TextCase.h"

#include <gtest/gtest.h>

#include <ostream>

#include <clocale>
#include <cwctype>

namespace eng {
namespace {

struct CasePair {
    const char* name;
    // Each string must map exactly onto the other, so letters without a one-to-one partner, such
    // as ß, belong in the unchanged list further down.
    std::string lower;
    std::string upper;
};

void PrintTo(const CasePair& c, std::ostream* out) {
    *out << c.lower;
}

class TextCasePairTest : public testing::TestWithParam<CasePair> {};

TEST_P(TextCasePairTest, MapsBothWays) {
    const CasePair& c = GetParam();
    EXPECT_EQ(TextCase::ToUpper(c.lower), c.upper);
    EXPECT_EQ(TextCase::ToLower(c.upper), c.lower);
}

// The tag case matters because casing runs over markup too: names and hex digits change case, and
// the result still has to parse as the same colour.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextCasePairTest,
    testing::Values(
        CasePair{"Latin", "the quick brown fox jumps over the lazy dog 42!",
                 "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG 42!"},
        CasePair{"LatinOne", "àéîõü çñøþ ÿ", "ÀÉÎÕÜ ÇÑØÞ Ÿ"},
        CasePair{"LatinExtended", "łódź żółć ěščřžý ğő", "ŁÓDŹ ŻÓŁĆ ĚŠČŘŽÝ ĞŐ"},
        CasePair{"RussianPangram",
                 "широкая электрификация южных губерний даст мощный толчок подъёму сельского хозяйства",
                 "ШИРОКАЯ ЭЛЕКТРИФИКАЦИЯ ЮЖНЫХ ГУБЕРНИЙ ДАСТ МОЩНЫЙ ТОЛЧОК ПОДЪЁМУ СЕЛЬСКОГО ХОЗЯЙСТВА"},
        CasePair{"UkrainianPangram", "чуєш їх, доцю, га? кумедна ж ти, прощайся без ґольфів!",
                 "ЧУЄШ ЇХ, ДОЦЮ, ГА? КУМЕДНА Ж ТИ, ПРОЩАЙСЯ БЕЗ ҐОЛЬФІВ!"},
        CasePair{"UkrainianLetters", "і ї є ґ ё ў", "І Ї Є Ґ Ё Ў"},
        CasePair{"TagsKeepWorking", "<color=#3f9>ng+</color>", "<COLOR=#3F9>NG+</COLOR>"}),
    [](const testing::TestParamInfo<CasePair>& testInfo) { return std::string(testInfo.param.name); });

TEST(TextCaseTest, LeavesOtherScriptsAndCaselessCharactersAlone) {
    // The signs × and ÷ lie 0x20 apart among the Latin letters, the same gap as between À and à,
    // so a plain offset rule would wrongly turn one into the other.
    for (const std::string text : {"ß ĸ ŉ µ", "× ÷ 0123 !?-", "αβγ ΑΒΓ", "日本語", "\U0001F600"}) {
        EXPECT_EQ(TextCase::ToUpper(text), text) << text;
        EXPECT_EQ(TextCase::ToLower(text), text) << text;
    }
}

TEST(TextCaseTest, IllFormedBytesBecomeReplacementCharacters) {
    // The literals are split because a hex escape takes in every hex digit that follows, and b is
    // one. The bytes EF BF BD encode U+FFFD, and the letters around it are still cased.
    EXPECT_EQ(TextCase::ToUpper("a\xFF"
                                "b"),
              "A\xEF\xBF\xBD"
              "B");
}

// The C library's Unicode tables are an independent reference for every code point of the Latin and Cyrillic
// ranges covered. Greek, IPA and Latin Extended-B are left alone on purpose and not compared; the long s and
// the micro sign map into Greek or need a second character elsewhere, so they stay too.
TEST(TextCaseTest, AgreesWithTheUnicodeTablesOverLatinAndCyrillic) {
    // The wide character functions follow the current locale, so without this one there is nothing
    // sound to compare with and the test is skipped.
    if (!std::setlocale(LC_CTYPE, "C.UTF-8")) GTEST_SKIP() << "no C.UTF-8 locale to compare with";
    auto compared = [](char32_t c) {
        // The upper bounds are exclusive: the sweep covers up to U+017F, then U+0400 to U+052F.
        const bool inRange = c < 0x0180 || (c >= 0x0400 && c < 0x0530);
        return inRange && c != 0x00B5 && c != 0x017F;
    };
    for (char32_t c = 0; c < 0x0530; ++c) {
        if (!compared(c)) continue;
        const auto wide = static_cast<wint_t>(c);
        EXPECT_EQ(TextCase::ToUpper(c), static_cast<char32_t>(std::towupper(wide)))
            << std::hex << static_cast<unsigned>(c);
        EXPECT_EQ(TextCase::ToLower(c), static_cast<char32_t>(std::towlower(wide)))
            << std::hex << static_cast<unsigned>(c);
    }
    // Puts back the locale a C program starts with, as the setting would otherwise carry over into
    // later tests in the same process.
    std::setlocale(LC_CTYPE, "C");
}

} // namespace
} // namespace eng
