// The silent-film level through the real flow: its title cards wait in a queue, each holding the action for
// its own real seconds or until "submit"; the pause key is refused while one shows and the player's pause is
// never undone by a card; the sound effects are off from the level's start to its completion and come back
// whichever way the level is left. Only a hero trips the trolling spot.
#include "game/level/LevelFlowFixture.h"

#include "CharacterStandIn.h"

#include "game/audio/AudioController.h"
#include "game/objects/LevelMarkers.h"
#include "game/objects/SilentFilm.h"
#include "tests/engine/input/InputTestEvents.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Text.h"

namespace {

using game::FlickardLevel;
using game::LevelController;

class SilentFilmTest : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        WriteScene("Game", R"({"name": "UI", "components": [{"type": "UIController"}]},
                             {"name": "Canvas"},
                             {"name": "Camera", "components": [{"type": "CameraController", "speed": 0}]})");
        root.Write("UI/Silent Movie Text.json", R"({"name": "Card",
            "components": [{"type": "UISilentMovieText", "text": "Text"}],
            "children": [{"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})");
        root.Write("SO/Levels/level-film.json", R"({"medals": 10})");
        WriteLevelTemplate("level-film", "LevelController", "", "");
        // The film's object beside the controller, as the map gives it.
        root.Write("Levels/level-film.json", R"({"name": "level-film", "components": [
            {"type": "LevelController", "LevelSO": "SO/Levels/level-film"}, {"type": "FlickardLevel"}],
            "children": [{"name": "Spawn", "position": [2, 1, 0]}]})");
    }
    // The film started, its character chosen: in play.
    FlickardLevel* Film() {
        LevelController* level = Play("level-film");
        EXPECT_NE(level, nullptr);
        if (!level) return nullptr;
        level->PlayerSpawner()->OnCharSelected();
        Frames(1);
        return level->gameObject()->GetComponent<FlickardLevel>();
    }
    float GameTime() { return eng::Time::time(services()); }
    static bool SoundOn() { return game::AudioController::instance()->IsSound(); }
    std::string CardText(FlickardLevel& film) {
        game::UISilentMovieText* card = film.ShowingCard();
        return card && card->text ? card->text->text : "";
    }
    void Press(SDL_Keycode key) {
        Event(input_test::KeyEvent(key, true));
        Frames(1);
        Event(input_test::KeyEvent(key, false));
        Frames(1);
    }
};

TEST_F(SilentFilmTest, CardsShowOneAfterAnotherEachHoldingTheActionForItsOwnTime) {
    FlickardLevel* film = Film();
    ASSERT_NE(film, nullptr);
    game::Game* game = game::Game::Instance();
    film->SmokingRoomText(); // 4 s
    film->StartText();       // 2.5 s, asked while the first shows
    EXPECT_EQ(film->QueuedCards(), 1);
    EXPECT_EQ(CardText(*film), "flickard-3");
    EXPECT_TRUE(game->IsHeld());
    EXPECT_FALSE(game->IsPause()) << "a card is not the player's pause";

    Frames(1); // the clock reads the start of a frame: the first held frame begins where the last one ended
    const float held = GameTime();
    Frames(static_cast<int>(4 * 60) - 7);
    EXPECT_EQ(CardText(*film), "flickard-3") << "still up just before its four real seconds";
    EXPECT_FLOAT_EQ(GameTime(), held) << "no game time passes under a card";
    Frames(12);
    EXPECT_EQ(CardText(*film), "flickard-1") << "the queued card follows";
    EXPECT_TRUE(game->IsHeld()) << "the first card's end did not let the action run under the second";
    EXPECT_FLOAT_EQ(GameTime(), held);
    Frames(static_cast<int>(2.5f * 60) + 6);
    EXPECT_EQ(film->ShowingCard(), nullptr);
    EXPECT_FALSE(game->IsHeld());
    Frames(2);
    EXPECT_GT(GameTime(), held) << "time runs again";
}

TEST_F(SilentFilmTest, ThePauseKeyIsRefusedUnderACardAndSubmitSkipsIt) {
    FlickardLevel* film = Film();
    ASSERT_NE(film, nullptr);
    game::Game* game = game::Game::Instance();
    film->WrongWayText(); // 6 s
    Press(SDLK_ESCAPE);
    EXPECT_FALSE(game->IsPause()) << "no pause menu over a card";
    EXPECT_TRUE(game->IsHeld());
    Press(SDLK_RETURN);
    EXPECT_EQ(film->ShowingCard(), nullptr) << "submit skips the card long before its six seconds";
    Frames(1);
    EXPECT_FALSE(game->IsHeld());
    Press(SDLK_ESCAPE);
    EXPECT_TRUE(game->IsPause()) << "the key works again once the card is gone";
}

// The player's pause that comes while a card shows (the window losing focus opens the pause menu) is not
// ended by the card: when the card goes the game stays paused under its menu, and time still stands.
TEST_F(SilentFilmTest, ACardEndingUnderThePauseMenuLeavesTheGamePaused) {
    FlickardLevel* film = Film();
    ASSERT_NE(film, nullptr);
    game::Game* game = game::Game::Instance();
    film->StartText();
    Event(input_test::WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    Frames(2);
    ASSERT_TRUE(game->IsPause());
    const float held = GameTime();
    Frames(3 * 60);
    EXPECT_EQ(film->ShowingCard(), nullptr);
    EXPECT_FALSE(game->IsHeld());
    EXPECT_TRUE(game->IsPause());
    EXPECT_FLOAT_EQ(GameTime(), held) << "the menu still holds the game";
    EXPECT_EQ(eng::Time::timeScale(services()), 0.0f);
}

TEST_F(SilentFilmTest, SoundEffectsAreOffForTheFilmAndBackWhicheverWayItIsLeft) {
    const struct {
        const char* how;
        bool cardUp; // a card on screen as it is left
        std::function<void(LevelController&)> leave;
    } ways[] = {
        {"completed", false, [](LevelController& level) { level.TakeGerb(); }},
        {"to the menu", true, [](LevelController&) { game::Game::Instance()->StartLevel(nullptr); }},
        {"to another level", true,
         [this](LevelController&) { game::Game::Instance()->StartLevel(Level("level-a")); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        FlickardLevel* film = Film();
        ASSERT_NE(film, nullptr);
        EXPECT_FALSE(SoundOn()) << "off from the level's start";
        if (way.cardUp) film->ProletariiText();
        way.leave(*LevelController::Instance());
        Frames(3);
        EXPECT_TRUE(SoundOn());
        EXPECT_FALSE(game::Game::Instance()->IsHeld()) << "no card's hold outlives its level";
    }
}

TEST_F(SilentFilmTest, ARestartUnderACardIsSilentAgainAndRunsFree) {
    FlickardLevel* film = Film();
    ASSERT_NE(film, nullptr);
    film->PresuesText();
    LevelController::Instance()->Restart(true);
    Frames(3);
    LevelController* again = LevelController::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(SoundOn()) << "the mute starts again with each attempt";
    again->PlayerSpawner()->OnCharSelected();
    Frames(1);
    EXPECT_FALSE(game::Game::Instance()->IsHeld());
    EXPECT_EQ(eng::Time::timeScale(services()), 1.0f)
        << "the old card's hold did not follow into the new attempt";
}

TEST_F(SilentFilmTest, OnlyAHeroTripsTheTrollingSpot) {
    ASSERT_NE(Film(), nullptr);
    auto* spot = engine->world().CreateObject("Troll")->AddComponent<game::AchievementTrolled>();
    auto reached = [] { return game::Achievements::IsReached(game::AchievementTrolled::KEY); };
    eng::GameObject* crate = engine->world().CreateObject("Crate");
    spot->OnTriggerEnter2D(crate->AddComponent<eng::BoxCollider2D>());
    EXPECT_FALSE(reached()) << "a crate is no hero";
    eng::GameObject* hero = engine->world().CreateObject("Gorvan");
    hero->SetTag("Player");
    hero->AddComponent<CharacterStandIn>();
    spot->OnTriggerEnter2D(hero->AddComponent<eng::BoxCollider2D>());
    EXPECT_TRUE(reached());
}

// The hidden entrance takes a hero, and only a hero, into the bonus level; one that leads nowhere says so.
TEST_F(SilentFilmTest, TheHiddenEntranceTakesAHeroIntoTheBonusLevel) {
    WriteLevel("level-gorvanni", "");
    ASSERT_NE(Film(), nullptr);
    auto* entrance = engine->world().CreateObject("Entrance")->AddComponent<game::GorvanniLevel>();
    entrance->level = "SO/Levels/level-gorvanni";
    auto* nowhere = engine->world().CreateObject("Nowhere")->AddComponent<game::GorvanniLevel>();
    nowhere->level = "SO/Levels/no-such-level";
    eng::GameObject* crate = engine->world().CreateObject("Crate");
    eng::GameObject* hero = engine->world().CreateObject("Gorvan");
    hero->SetTag("Player");
    hero->AddComponent<CharacterStandIn>();
    auto* heroBox = hero->AddComponent<eng::BoxCollider2D>();

    entrance->OnTriggerEnter2D(crate->AddComponent<eng::BoxCollider2D>());
    Frames(3);
    EXPECT_EQ(LevelController::Instance()->levelSO->name, "level-film") << "a crate finds no secret";
    eng::LogCapture log;
    nowhere->OnTriggerEnter2D(heroBox);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "no-such-level"));
    entrance->OnTriggerEnter2D(heroBox);
    Frames(3);
    ASSERT_NE(LevelController::Instance(), nullptr);
    EXPECT_EQ(LevelController::Instance()->levelSO->name, "level-gorvanni");
    EXPECT_TRUE(SoundOn()) << "the film was left for the show";
}

} // namespace
