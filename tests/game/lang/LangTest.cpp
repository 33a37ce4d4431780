// The language tables: which language the game picks, lookups with and without a placeholder, and what a
// missing or broken table costs.
#include "LangFixture.h"

#include "game/lang/DeviceLanguage.h"
#include "game/lang/LangTable.h"

#include <map>
#include <vector>

namespace {

using eng::LogCapture;
using eng::LogLevel;
using game::Lang;

const std::map<std::string, std::string> OWN_NAMES = {
    {"English", "English"}, {"Russian", "Русский"}, {"Ukrainian", "Українська"}};

TEST(DeviceLanguage, LocaleNamesReadAsTheGamesLanguages) {
    struct Case {
        const char* locale;
        const char* language;
    };
    const Case cases[] = {
        {"ru_RU.UTF-8", "Russian"},
        {"be_BY.UTF-8", "Russian"}, // Belarusian speakers get Russian
        {"uk_UA.UTF-8", "Ukrainian"},
        {"uk", "Ukrainian"},
        {"UK-ua", "Ukrainian"},
        {"ru@petr1708", "Russian"},
        {"Russian_Russia.1251", "Russian"},
        {"en_GB.UTF-8", "English"},
        {"de_DE", "English"},
        {"C", "English"},
        {"POSIX", "English"},
        {"", "English"},
        {"ur_PK", "English"},  // Urdu is not Ukrainian
        {"rue_SK", "English"}, // nor is Rusyn Russian
        {"bem_ZM", "English"}, // nor Bemba Belarusian
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::LanguageOfLocale(c.locale), c.language) << c.locale;
}

TEST(DeviceLanguage, LcAllWinsOverLcMessagesWhichWinsOverLang) {
    ScopedEnv all("LC_ALL", nullptr), messages("LC_MESSAGES", "uk_UA.UTF-8"), lang("LANG", "ru_RU.UTF-8");
    EXPECT_EQ(game::DeviceLanguage(), "Ukrainian");
    {
        ScopedEnv set("LC_ALL", "be_BY");
        EXPECT_EQ(game::DeviceLanguage(), "Russian");
    }
    {
        ScopedEnv empty("LC_ALL", ""); // set but empty counts as not set
        EXPECT_EQ(game::DeviceLocale(), "uk_UA.UTF-8");
    }
    ScopedEnv noMessages("LC_MESSAGES", nullptr);
    EXPECT_EQ(game::DeviceLanguage(), "Russian");
}

TEST_F(LangTest, InitPicksTheRunsThenTheStoredThenTheDevicesLanguage) {
    struct Case {
        const char* stored; // null: nothing stored
        const char* device;
        const char* run;
        const char* current;
        bool chosen;
    };
    const Case cases[] = {
        {nullptr, "be_BY.UTF-8", "", "Russian", false}, // first start: the device decides, the selector opens
        {nullptr, "en_US.UTF-8", "", "English", false},
        {"Ukrainian", "ru_RU.UTF-8", "", "Ukrainian", true},
        {"German", "uk_UA.UTF-8", "", "Ukrainian", false}, // not one of ours: ignored
        {"russian", "en_US.UTF-8", "", "English", false},  // stored names are exact
        {"", "ru_RU.UTF-8", "", "Russian", false},
        {"Ukrainian", "ru_RU.UTF-8", "English", "English", true}, // this run only
        {nullptr, "en_US.UTF-8", "russian", "Russian", true},
        {nullptr, "en_US.UTF-8", "uk", "Ukrainian", true},
        {"Russian", "uk_UA.UTF-8", "Klingon", "Russian", true}, // an unknown run language is ignored
        {nullptr, "uk_UA.UTF-8", "Klingon", "Ukrainian", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("stored ") + (c.stored ? c.stored : "nothing") + ", device " + c.device +
                     ", run " + c.run);
        MakeEngine();
        if (c.stored) store().SetString("language", c.stored);
        game::Launch().language = c.run;
        ScopedEnv deviceLocale("LC_ALL", c.device);
        LogCapture log;
        Lang::Init();
        EXPECT_EQ(Lang::State().current, c.current);
        EXPECT_EQ(Lang::Get("language-current"), OWN_NAMES.at(c.current)); // and its table is the one loaded
        EXPECT_EQ(Lang::IsChosen(), c.chosen);
        // Init never stores: only accepting a language in the selector does.
        EXPECT_EQ(store().HasKey("language"), c.stored != nullptr);
        if (c.stored) {
            EXPECT_EQ(store().GetString("language"), c.stored);
        }
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
        EXPECT_EQ(log.Contains(LogLevel::Warning, "Klingon"), std::string(c.run) == "Klingon");
    }
}

TEST_F(LangTest, TheCurrentTableAnswersLookups) {
    MakeEngine();
    ScopedEnv deviceLocale("LC_ALL", "uk_UA");
    Lang::Init();
    EXPECT_EQ(Lang::Get("language-current"), "Українська");
    EXPECT_EQ(Lang::Get("menu-play"), "Грати");
    ASSERT_TRUE(Lang::LoadLocale("Russian"));
    EXPECT_EQ(Lang::State().current, "Russian");
    EXPECT_EQ(Lang::Get("menu-play"), "Играть");
}

// A key the table lacks shows itself, and the log says so once (a screen asks for its texts every frame);
// a key whose text is empty is the table's own choice and stays silent.
TEST_F(LangTest, AKeyWithoutTextShowsItselfAndIsLoggedOnce) {
    MakeEngine();
    Lang::Init();
    LogCapture log;
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(Lang::Get("no-such-key"), "no-such-key");
        EXPECT_EQ(Lang::Get("empty"), "empty");
        EXPECT_EQ(Lang::Get(""), "");
    }
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "has no text for \"no-such-key\""));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "locales/")) << "the table is named";
}

TEST_F(LangTest, PlaceholdersAreFilledEverywhereTheyAppear) {
    MakeEngine();
    Lang::Init();
    EXPECT_EQ(Lang::Get("shop-confirm", "(price)", 15), "15 medals? Yes, 15 medals.");
    // A value that holds the placeholder itself is put in once per place, never searched again.
    EXPECT_EQ(Lang::Get("shop-confirm", "(price)", "(price)!"), "(price)! medals? Yes, (price)! medals.");
    EXPECT_EQ(Lang::Get("shop-confirm", "(PRICE)", "9"),
              "(price) medals? Yes, (price) medals."); // case counts
    EXPECT_EQ(Lang::Get("menu-play", "(price)", "9"), "Play");
    EXPECT_EQ(Lang::Get("shop-(price)", "(price)", "9"), "shop-9"); // a missing key is filled like a text
}

TEST_F(LangTest, ALookupBeforeAnyTableIsAnErrorThatShowsTheKey) {
    MakeEngine();
    LogCapture log;
    EXPECT_EQ(Lang::Get("menu-play"), "menu-play");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Lang: no key - menu-play"));
}

TEST_F(LangTest, ABrokenTableIsReportedByNameAndAnotherLanguageTakesOver) {
    struct Case {
        const char* name;
        const char* text; // null: no file at all
        const char* message;
    };
    const Case cases[] = {
        {"missing", nullptr, "locales/Russian.json"},
        {"not JSON", "{\n  \"menu-play\": \"Играть\",\n  oops\n}", "locales/Russian.json:3:"},
        {"a list", R"(["menu-play", "Играть"])", "locales/Russian.json"},
        {"a string", R"("Играть")", "locales/Russian.json"},
        {"empty file", "", "locales/Russian.json"},
        {"cut short", R"({"menu-play": "Игр)", "locales/Russian.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.text)
            WriteTable("Russian", c.text);
        else
            RemoveTable("Russian");
        MakeEngine();
        store().SetString("language", "Russian");
        LogCapture log;
        Lang::Init();
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.message));
        EXPECT_EQ(Lang::State().current, "English"); // the first language whose table loads
        EXPECT_EQ(Lang::Get("menu-play"), "Play");
        EXPECT_EQ(store().GetString("language"), "Russian"); // the choice stays for when the table is mended

        // Asked for directly, the broken table leaves keys on screen, reported once, not on every lookup.
        log.Clear();
        EXPECT_FALSE(Lang::LoadLocale("Russian"));
        EXPECT_EQ(Lang::Get("menu-play"), "menu-play");
        EXPECT_EQ(Lang::Get("language-current"), "language-current");
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_EQ(Lang::Available(), (std::vector<std::string>{"English", "Ukrainian"}));
    }
}

TEST_F(LangTest, WithNoTableAtAllTheGameShowsKeys) {
    for (const char* language : {"English", "Russian", "Ukrainian"})
        RemoveTable(language);
    MakeEngine();
    LogCapture log;
    Lang::Init();
    EXPECT_EQ(Lang::State().current, "English");
    EXPECT_EQ(Lang::Get("menu-play"), "menu-play");
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(Lang::Available().empty());
}

TEST_F(LangTest, TextsThatAreNotTextAreLeftOutOneByOne) {
    LogCapture log;
    auto table =
        game::LangTable::Parse(R"({"a": "A", "b": 7, "c": {"nested": "x"}, "d": null, "e": "E"})", "t.json");
    ASSERT_TRUE(table);
    ASSERT_NE(table->Find("a"), nullptr);
    EXPECT_EQ(*table->Find("a"), "A");
    EXPECT_EQ(*table->Find("e"), "E");
    EXPECT_EQ(table->Find("b"), nullptr);
    EXPECT_EQ(table->Find("nested"), nullptr); // keys are not nested
    EXPECT_EQ(table->Size(), 2u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "t.json: the text of \"c\""));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(LangTest, TheStatusLineNamesTheCurrentLanguage) {
    MakeEngine();
    ScopedEnv deviceLocale("LC_ALL", "ru_RU");
    Lang::Init();
    EXPECT_EQ(game::StatusValue("language"), "Russian");
}

} // namespace
