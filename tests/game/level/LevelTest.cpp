/*
 * Checks how a level starts and ends: the choice of character at the spawn point, the camera's
 * jump to it, the medal counter and the rule that an attempt ends once. The scene is put together
 * in code over small JSON files, without a game object or a record. A test first changes the files
 * or the remembered character, then calls MakeLevel, which builds a new engine and runs the frame
 * in which the level starts. The GameContext lasts for the whole test, so the remembered character
 * carries over from one MakeLevel to the next.
 */
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipFixtureDir.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/Engine.h"
#include "game/actors/PlayerController.h"
#include "game/audio/AudioController.h"
#include "game/core/PlayerSO.h"
#include "game/input/InputController.h"
#include "game/level/CameraController.h"
#include "game/level/ChangeMarker.h"
#include "game/level/LevelController.h"
#include "game/level/PlayerSpawner.h"
#include "game/level/Spawn.h"
#include "game/types/GameContext.h"
#include "game/types/GameTypes.h"
#include "game/ui/UIController.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

namespace {

using game::LevelController;
using game::PlayerSpawner;

// Resource paths without the extension, as they stand in the level's list; the remembered
// character is compared with them as strings.
const char* const MARVIK = "Characters/Marvik";
const char* const GORVAN = "Characters/Gorvan";
const char* const DRUBEK = "Characters/Drubek";

// A level scene over a resource root of its own: the display, a camera and a level root with a spawn point.
class LevelTest : public ::testing::Test {
protected:
    // Only writes files; no engine exists until MakeLevel, so a test can still replace them.
    void SetUp() override {
        eng::Log::SetEchoToStderr(false);
        game::RegisterGameTypes();
        for (const char* name : {"Marvik", "Gorvan", "Drubek"})
            WriteCharacter(name, name);
        root.Write("Characters/ChangeCharMarker.json",
                   R"({"name": "ChangeCharMarker", "components": [
                       {"type": "ChangeMarker", "blue": ["m#blue-small", "m#blue-big"],
                        "orange": ["m#orange-small", "m#orange-big"], "red": ["m#red-small", "m#red-big"]}]})");
        // The order of this list is the order of the switches: Marvik, Gorvan, Drubek and round
        // again.
        root.Write(
            "SO/Levels/level-a.json",
            R"({"medals": 10, "characters": ["Characters/Marvik", "Characters/Gorvan", "Characters/Drubek"]})");
    }
    void TearDown() override {
        audio.reset(); // before its engine
        engine.reset();
        eng::Log::SetEchoToStderr(true);
    }
    // `name` is the character's own file and descriptor, `player` the descriptor it refers to.
    // With two different names, such as Gorvan and Missing, the reference points to a file that
    // was not written.
    void WriteCharacter(const std::string& name, const std::string& player) {
        root.Write("SO/Players/" + name + ".json", "{}");
        root.Write("Characters/" + name + ".json",
                   "{\"name\": \"" + name +
                       "\", \"components\": [{\"type\": \"PlayerController\", \"playerSO\": "
                       "\"SO/Players/" +
                       player + "\"}]}");
    }
    // Builds the scene; the level starts on the first frame.
    void MakeLevel(bool withSpawn = true, bool flip = false, bool withSound = false) {
        eng::EngineConfig cfg;
        cfg.assetsRoot = root.Path();
        audio.reset(); // before its engine
        // A second call in one test replaces the engine. The assignment destroys the old one only
        // after the new one is built, and Attach follows both, so the context ends up with the new
        // world.
        engine = std::make_unique<eng::Engine>(cfg);
        game::Attach(context, engine->world());
        if (withSound) EnableSound();
        eng::World& w = engine->world();
        w.CreateObject("UI")->AddComponent<game::UIController>();
        eng::GameObject* cam = w.CreateObject("Camera");
        camera = cam->AddComponent<game::CameraController>();
        camera->speed = 0;
        eng::GameObject* levelRoot = w.CreateObject("level-a");
        if (withSpawn) {
            eng::GameObject* spawn = w.CreateObject("Spawn", levelRoot);
            spawn->transform().SetPosition(eng::Vec3{3.01f, 2, 0});
            spawn->AddComponent<game::Spawn>()->IsFlip = flip;
        }
        // The spawn point is already below the root and the descriptor is set before the first
        // frame, because the level starts in that frame and needs both.
        level = levelRoot->AddComponent<LevelController>();
        level->levelSO = engine->resources().Load<game::LevelSO>("SO/Levels/level-a");
        Frames(1);
    }
    // Silent sound output with the audio controller; the switch sound exists and every start is written down.
    void EnableSound() {
        auto wav = audiotest::ClipFixtureDir::SineWav({.seconds = 0.05});
        root.Write("Audio/Sounds/switch.wav", std::string(wav.begin(), wav.end()));
        eng::AudioSettings settings;
        settings.mode = eng::AudioMode::Silent;
        settings.resourceRoot = root.Path().string();
        audio = std::make_unique<eng::AudioSystem>(*engine, settings);
        engine->AddSystem(audio.get());
        audio->SetAudioLog((root.Path() / "sounds.log").string());
        game::AudioController::Create(engine.get());
    }
    // The slash before and the tab after the name make it a whole file name: "switch" does not
    // match a line for "switch-long". Without a log file the count is 0.
    int SoundsNamed(const std::string& name) {
        std::ifstream log(root.Path() / "sounds.log");
        int n = 0;
        for (std::string line; std::getline(log, line);)
            if (line.find("/" + name + "\t") != std::string::npos) ++n;
        return n;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine->RunFrame();
    }
    PlayerSpawner& Spawner() { return *level->PlayerSpawner(); }
    // Read from the run's state and not from the scene; empty when no character has been
    // remembered.
    std::string Current() { return context.level.lastChar.value_or(""); }
    // Runs a switch to its end: the character without animations ends its fade-out on its next frame.
    void Switch(bool next) {
        if (next)
            Spawner().NextChar();
        else
            Spawner().PrevChar();
        Frames(2);
    }

    TempDir root;
    std::unique_ptr<eng::AudioSystem> audio;
    game::GameContext context; // fresh per test; outlives the engine
    eng::Services& services() { return engine->services(); }
    std::unique_ptr<eng::Engine> engine;
    // Owned by the engine's world, like the camera below; after a new MakeLevel, pointers kept
    // from the earlier one must not be used.
    LevelController* level = nullptr;
    game::CameraController* camera = nullptr;
};

// From Gorvan forward to Drubek, over the end of the list to Marvik, then backwards over its start
// to Drubek again.
TEST_F(LevelTest, StartsWithTheLastPlayedCharacterAndCyclesBothWays) {
    context.level.lastChar = GORVAN;
    MakeLevel();
    EXPECT_EQ(Current(), GORVAN);
    Switch(true);
    EXPECT_EQ(Current(), DRUBEK);
    Switch(true);
    EXPECT_EQ(Current(), MARVIK);
    Switch(false);
    EXPECT_EQ(Current(), DRUBEK);
    EXPECT_TRUE(Spawner().isSelectChar) << "the choice is open again after a switch";
    // Only one character stands at the spawn point, under the level's root.
    auto characters = engine->world().FindObjectsOfType<game::PlayerController>();
    // The three switches before have removed the characters they replaced.
    ASSERT_EQ(characters.size(), 1u);
    EXPECT_EQ(characters[0]->gameObject()->Name(), "Character");
    EXPECT_EQ(characters[0]->gameObject()->Parent(), level->gameObject());
}

TEST_F(LevelTest, ALastCharacterTheLevelDoesNotOfferStartsWithItsFirst) {
    context.level.lastChar = "Characters/Elsewhere";
    MakeLevel();
    EXPECT_EQ(Current(), MARVIK);
}

TEST_F(LevelTest, TheChoiceIsClosedWhileASwitchRuns) {
    // With sound, since a switch plays one as it starts and the log can then tell one switch from
    // two.
    MakeLevel(true, false, true);
    Spawner().NextChar();
    EXPECT_FALSE(Spawner().isSelectChar) << "attack and movement are not read during the switch";
    // "attack" held through the frame in which the fade-out is still running starts no second switch.
    game::InputController::State().IS_FIRE = true;
    Frames(1);
    game::InputController::State().IS_FIRE = false;
    Frames(2);
    EXPECT_TRUE(Spawner().isSelectChar);
    // Had the held attack been read during the switch, the choice would have moved on to Drubek.
    EXPECT_EQ(Current(), GORVAN);
    EXPECT_EQ(SoundsNamed("switch"), 1) << "one switch was started";
    // Once the next character stands there, "attack" is read again.
    game::InputController::State().IS_FIRE = true;
    Frames(1);
    game::InputController::State().IS_FIRE = false;
    EXPECT_EQ(Current(), DRUBEK);
    EXPECT_EQ(SoundsNamed("switch"), 2);
}

TEST_F(LevelTest, TheCharacterFacesTheSpawnPointsWayAndTheCameraJumpsToIt) {
    for (bool flip : {false, true}) {
        MakeLevel(true, flip);
        auto* controller = engine->world().FindObjectOfType<game::PlayerController>();
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(controller->FacingRight(), !flip);
        EXPECT_EQ(controller->transform().LocalScale().x < 0, flip) << "the object is mirrored to face left";
    }
    // The level of the last round, the mirrored one, still stands.
    auto* character = engine->world().Find("level-a/Character");
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(camera->Target(), &character->transform());
    // The spawn point is at 3.01, yet the camera ends at 3.0: the position is rounded on the way,
    // and the float comparison would not accept the difference.
    EXPECT_FLOAT_EQ(camera->transform().Position().x, 3.0f);
    EXPECT_FLOAT_EQ(camera->transform().Position().y, 2.0f);
}

TEST_F(LevelTest, ALevelWithoutSpawnGetsAMarkerAndNoCharacterWithAnError) {
    // Capturing starts before MakeLevel, because the error is logged while the level starts.
    eng::LogCapture log;
    MakeLevel(false);
    EXPECT_NE(engine->world().FindObjectOfType<game::ChangeMarker>(), nullptr);
    EXPECT_EQ(engine->world().FindObjectOfType<game::PlayerController>(), nullptr);
    bool named = false;
    for (const eng::LogEntry& e : log.Entries())
        if (e.level == eng::LogLevel::Error && e.message.find("level-a") != std::string::npos) named = true;
    EXPECT_TRUE(named);
}

TEST_F(LevelTest, ACharacterWithoutItsDescriptorIsSkipped) {
    // Replaces the file from SetUp before the engine loads it; SO/Players/Missing is never
    // written.
    WriteCharacter("Gorvan", "Missing");
    eng::LogCapture log;
    MakeLevel();
    EXPECT_EQ(Current(), MARVIK);
    Switch(true);
    EXPECT_EQ(Current(), DRUBEK) << "Gorvan cannot be built and is passed over";
    Switch(true);
    EXPECT_EQ(Current(), MARVIK);
    bool named = false;
    for (const eng::LogEntry& e : log.Entries())
        if (e.level == eng::LogLevel::Error && e.message.find(GORVAN) != std::string::npos) named = true;
    EXPECT_TRUE(named);
}

TEST_F(LevelTest, MedalsShowOnTheCounter) {
    MakeLevel();
    for (int i = 0; i < 3; ++i)
        level->TakeMedal();
    EXPECT_EQ(level->medals, 3);
    EXPECT_EQ(game::UIController::instance()->MedalsText(), "3/10");
}

// One flag ends an attempt, whichever event comes first: after a death the emblem brings no
// result, and after completion a death starts no countdown.
TEST_F(LevelTest, DeathAndCompletionAreFinal) {
    MakeLevel();
    level->Player_OnDie();
    EXPECT_TRUE(level->isAlreadyComplete);
    EXPECT_FLOAT_EQ(game::UIController::instance()->restartTimeout, game::UIController::RESTART_TIMEOUT);
    EXPECT_EQ(camera->Target(), nullptr);
    level->TakeGerb();
    EXPECT_EQ(game::UIController::instance()->ResultMedals(), -1)
        << "the emblem after a death changes nothing";

    // The flag does not go back, so the other order needs a level of its own.
    MakeLevel();
    int completions = 0;
    level->LevelCompleteEvent.Add([&completions]() { ++completions; });
    level->TakeGerb();
    level->TakeGerb();
    EXPECT_EQ(completions, 1);
    level->Player_OnDie();
    EXPECT_FLOAT_EQ(game::UIController::instance()->restartTimeout, 0)
        << "dying after completion changes nothing";
}

} // namespace
