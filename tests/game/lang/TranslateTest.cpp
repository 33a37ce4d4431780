// Static texts of a scene: translated on their first frame, again when another table is loaded, in capitals
// when asked; the tagged texts translated once by GlobalTranslate.
#include "LangFixture.h"

#include "game/lang/Translate.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

namespace {

using game::Lang;
using game::Translate;

class TranslateTest : public LangTest {
protected:
    void SetUp() override {
        LangTest::SetUp();
        WriteTable("Russian", R"({"menu-play": "Играть", "quit": "Выйти? Ещё не время"})");
        WriteTable("English", R"({"menu-play": "Play", "quit": "Quit? Not yet"})");
        MakeEngine();
        Lang::LoadLocale("Russian");
    }
    // A text showing `shown`, with a Translate beside it when `key` is given.
    eng::Text* TextWith(const char* key, bool uppercase = false, const std::string& shown = "as set") {
        eng::GameObject* object = engine->world().CreateObject(key ? key : "plain");
        auto* text = object->AddComponent<eng::Text>();
        text->SetText(shown);
        if (key) {
            auto* translate = object->AddComponent<Translate>();
            translate->key = key;
            translate->uppercase = uppercase;
        }
        return text;
    }
};

TEST_F(TranslateTest, TextsTakeTheirTranslationOnTheFirstFrameAndFollowTheLanguage) {
    eng::Text* play = TextWith("menu-play");
    eng::Text* loud = TextWith("quit", true);
    eng::Text* missing = TextWith("no-such-key");
    eng::Text* keyless = TextWith("");
    EXPECT_EQ(play->text, "as set"); // nothing before the first frame
    Frames(1);
    EXPECT_EQ(play->text, "Играть");
    EXPECT_EQ(loud->text, "ВЫЙТИ? ЕЩЁ НЕ ВРЕМЯ");
    EXPECT_EQ(missing->text, "no-such-key");
    EXPECT_EQ(keyless->text, "as set");

    Lang::LoadLocale("English");
    Frames(1);
    EXPECT_EQ(play->text, "Play");
    EXPECT_EQ(loud->text, "QUIT? NOT YET");
    EXPECT_EQ(keyless->text, "as set");
}

TEST_F(TranslateTest, AHiddenTextCatchesUpWhenItShowsAgain) {
    eng::Text* play = TextWith("menu-play");
    Frames(1);
    play->gameObject()->SetActive(false);
    Lang::LoadLocale("English");
    Frames(2);
    EXPECT_EQ(play->text, "Играть"); // hidden: left alone
    play->gameObject()->SetActive(true);
    EXPECT_EQ(play->text, "Play");
}

TEST_F(TranslateTest, RefreshAllReachesHiddenTextsToo) {
    eng::Text* play = TextWith("menu-play");
    Frames(1);
    play->gameObject()->SetActive(false);
    Lang::LoadLocale("English");
    Translate::RefreshAll();
    EXPECT_EQ(play->text, "Play");
}

TEST_F(TranslateTest, GlobalTranslateTurnsTaggedTextsOnceAndUntagsThem) {
    eng::Text* tagged = TextWith(nullptr, false, "menu-play");
    tagged->gameObject()->SetTag("Translate");
    eng::Text* other = TextWith(nullptr, false, "menu-play");
    Lang::GlobalTranslate();
    EXPECT_EQ(tagged->text, "Играть");
    EXPECT_EQ(tagged->gameObject()->Tag(), "Untagged");
    EXPECT_EQ(other->text, "menu-play");
    // Once untagged it is not looked up again, even after the language changes.
    Lang::LoadLocale("English");
    tagged->SetText("menu-play");
    Lang::GlobalTranslate();
    EXPECT_EQ(tagged->text, "menu-play");
}

} // namespace
