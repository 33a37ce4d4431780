// One running game as the app, the benchmarks and the rigs assemble it: its data folder, its systems and the
// frame count its input scripts use.
#include "host/GameHost.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/store/Store.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The options the tests start from. Fields left unset keep their defaults, which give the host a
// temporary data folder; a test that needs a window or another data folder changes its own copy.
host::HostOptions Quiet() {
    host::HostOptions options;
    options.assetsRoot = HOGFRONT_TEST_ASSETS;
    options.audioMode = eng::AudioMode::Silent;
    return options;
}

// Keeps the log off stderr while a test runs. The framework builds and destroys a fixture for each
// test, so the echo comes back even when an ASSERT leaves the body early. The destructor sets it
// to true rather than to its earlier value.
class GameHostTest : public ::testing::Test {
protected:
    GameHostTest() { eng::Log::SetEchoToStderr(false); }
    ~GameHostTest() override { eng::Log::SetEchoToStderr(true); }
};

// The paths are declared outside the inner block because they must outlive the two hosts: the
// folders are looked for again once the closing brace has destroyed them.
TEST_F(GameHostTest, ATemporaryDataFolderIsTheRunsOwnAndGoesWithIt) {
    fs::path first, second;
    {
        host::GameHost a(Quiet());
        // Both hosts are alive at once, so a folder name that depended on the process alone would
        // collide and fail the inequality below.
        host::GameHost b(Quiet());
        first = a.DataDir();
        second = b.DataDir();
        ASSERT_FALSE(first.empty());
        EXPECT_TRUE(fs::is_directory(first));
        EXPECT_NE(first, second);
    }
    EXPECT_FALSE(fs::exists(first));
    EXPECT_FALSE(fs::exists(second));

    // With in-memory data there is no folder to point at, and the host says so with an empty path.
    host::HostOptions inMemory = Quiet();
    inMemory.dataFolder = host::DataFolder::InMemory;
    host::GameHost c(inMemory);
    EXPECT_TRUE(c.DataDir().empty());
}

// Two games live side by side in one process. Each lookup goes through the world's services and
// must give the same address as the host's own accessor, so a system found through process-wide
// state would fail for one of them.
TEST_F(GameHostTest, EachRunsWorldReachesOnlyItsOwnSystems) {
    host::GameHost a(Quiet());
    host::GameHost b(Quiet());
    const eng::Services& sa = a.World().GetServices();
    const eng::Services& sb = b.World().GetServices();
    EXPECT_EQ(sa.Find<eng::Engine>(), &a.Engine());
    EXPECT_EQ(sa.Find<eng::InputSystem>(), &a.Input());
    EXPECT_EQ(sa.Find<eng::AudioSystem>(), &a.Audio());
    EXPECT_EQ(sa.Find<eng::PhysicsSystem>(), &a.Physics());
    EXPECT_EQ(sa.Find<eng::RenderSystem>(), &a.Render());
    EXPECT_EQ(sb.Find<eng::InputSystem>(), &b.Input());
    // The checks above would still pass if both hosts handed out one shared input system; this one
    // rules that out.
    EXPECT_NE(sa.Find<eng::InputSystem>(), sb.Find<eng::InputSystem>());
}

TEST_F(GameHostTest, ScriptsCountFramesFromZeroAsTheAppDoes) {
    host::GameHost run(Quiet());
    eng::LogicalKeyTable keys;
    keys.Set("jump", SDLK_UP);
    ASSERT_TRUE(run.PlayScript(eng::InputScript::Parse("0 tap jump\n0.5 tap jump\n", "test.txt", keys)));
    std::vector<std::int64_t> down;
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(run.RunFrame());
        // FramesRun has already counted the frame just run, so the frame's own number is one less:
        // after the first RunFrame it reads 1 and the press is noted as 0.
        if (eng::Input::GetKeyDown(run.World().GetServices(), "Up")) down.push_back(run.FramesRun() - 1);
    }
    EXPECT_EQ(down, (std::vector<std::int64_t>{0, 30}));
    EXPECT_EQ(run.FramesRun(), 40);
}

// Both refusals come back as false rather than as an exception. The files sit in the host's
// temporary folder, so they need no clean-up here.
TEST_F(GameHostTest, AMissingOrMalformedScriptIsRefusedAndNamed) {
    host::GameHost run(Quiet());
    eng::LogCapture log;
    EXPECT_FALSE(run.PlayScriptFile((run.DataDir() / "absent.txt").string()));
    const fs::path bad = run.DataDir() / "bad.txt";
    // The first line is well formed and the second has a word where the time belongs, so one bad
    // line is enough to refuse the script. The stream is a temporary, closed at the semicolon, so
    // the text is written out before the host opens the file.
    std::ofstream(bad) << "0.5 tap jump\nsoon wiggle\n";
    EXPECT_FALSE(run.PlayScriptFile(bad.string()));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "bad.txt"));
}

} // namespace

namespace {

// Builds a keyboard event as SDL would deliver it. The braces zero the fields not set here, and
// `repeat` marks the presses the system sends while a key stays down.
SDL_Event Key(SDL_Keycode key, bool down, Uint16 mod = KMOD_NONE, bool repeat = false) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.sym = key;
    event.key.keysym.mod = mod;
    return event;
}

// The window acts on these keys itself, so the game must see neither press, hold nor release. The
// three flags gather over the frames with |=, which catches a leak in whichever frame it happens.
TEST_F(GameHostTest, AKeyTheWindowTakesNeverReachesTheGame) {
    host::GameHost run(Quiet());
    const eng::Services& services = run.World().GetServices();
    struct Case {
        const char* name;
        SDL_Keycode key;
        Uint16 mod;
    };
    for (const Case& c :
         {Case{"Alt+Enter", SDLK_RETURN, KMOD_LALT}, Case{"Alt+keypad Enter", SDLK_KP_ENTER, KMOD_RALT},
          Case{"F11", SDLK_F11, KMOD_NONE}}) {
        SCOPED_TRACE(c.name);
        bool down = false, held = false, up = false;
        // An ASSERT in a lambda returns from the lambda only, so a failed frame is recorded but
        // the test goes on.
        auto frame = [&] {
            ASSERT_TRUE(run.RunFrame());
            down |= eng::Input::GetKeyDown(services, c.key);
            held |= eng::Input::GetKey(services, c.key);
            up |= eng::Input::GetKeyUp(services, c.key);
        };
        ASSERT_TRUE(run.HandleEvent(Key(c.key, true, c.mod)));
        frame();
        ASSERT_TRUE(run.HandleEvent(Key(c.key, true, c.mod, true))); // held: the system repeats it
        frame();
        ASSERT_TRUE(run.HandleEvent(Key(c.key, false, c.mod)));
        frame();
        EXPECT_FALSE(down || held || up);
    }
    // Enter alone is the game's: the focused button is pressed on it.
    ASSERT_TRUE(run.HandleEvent(Key(SDLK_RETURN, true)));
    // This is the same key as in the Alt+Enter case, so it is the modifier that decides who gets
    // it.
    ASSERT_TRUE(run.RunFrame());
    EXPECT_TRUE(eng::Input::GetKeyDown(services, SDLK_RETURN));
    ASSERT_TRUE(run.HandleEvent(Key(SDLK_RETURN, false)));
    ASSERT_TRUE(run.RunFrame());
    EXPECT_TRUE(eng::Input::GetKeyUp(services, SDLK_RETURN));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // HandleEvent answers true for the events above and false for a quit, which is how the caller
    // learns to stop its loop.
    EXPECT_FALSE(run.HandleEvent(quit));
}

// The window's focus is the game's to act on: the event goes past the picture to the input.
TEST_F(GameHostTest, TheWindowsFocusReachesTheInput) {
    host::GameHost run(Quiet());
    // Lost comes first, so the gained event has to turn back a state that is known to be false.
    for (const auto& [what, focused] :
         {std::pair{SDL_WINDOWEVENT_FOCUS_LOST, false}, std::pair{SDL_WINDOWEVENT_FOCUS_GAINED, true}}) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = Uint8(what);
        ASSERT_TRUE(run.HandleEvent(event));
        ASSERT_TRUE(run.RunFrame());
        EXPECT_EQ(run.Input().WindowFocused(), focused) << int(what);
    }
}

} // namespace

namespace {

// Six hosts run one after another on the same folder, each destroyed before the next starts, so
// the setting can pass between them only through what was stored. An empty option follows the
// stored choice; a given one wins for its run and leaves the stored choice alone.
TEST_F(GameHostTest, FullscreenIsRememberedAndTheCommandLineChoosesForOneRun) {
    // The process id keeps test processes running at the same time apart. The folder is cleared
    // first in case an earlier process with the same id left one behind.
    const fs::path folder = fs::temp_directory_path() / ("hogfront-fullscreen-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    auto windowed = [&](std::optional<bool> fullscreen) {
        host::HostOptions options = Quiet();
        options.headless = false; // a window, on SDL's dummy video driver in the tests
        options.width = 320;
        options.height = 200;
        options.dataFolder = host::DataFolder::Given;
        options.dataDir = folder;
        options.fullscreen = fullscreen;
        return options;
    };
    {
        host::GameHost run(windowed(std::nullopt));
        ASSERT_TRUE(run.Render().window().HasWindow()) << "no window on this video driver";
        EXPECT_FALSE(run.Render().window().IsFullscreen()) << "a first start opens a window";
        ASSERT_TRUE(run.HandleEvent(Key(SDLK_F11, true)));
        // The press alone toggles. If the release toggled too, the window would be back out of
        // fullscreen at the next check.
        ASSERT_TRUE(run.HandleEvent(Key(SDLK_F11, false)));
        EXPECT_TRUE(run.Render().window().IsFullscreen());
        run.RunFrame();
    }
    {
        host::GameHost run(windowed(std::nullopt));
        EXPECT_TRUE(run.Render().window().IsFullscreen()) << "left in fullscreen, it starts so";
    }
    {
        host::GameHost run(windowed(false)); // --window
        EXPECT_FALSE(run.Render().window().IsFullscreen());
        run.RunFrame();
    }
    {
        host::GameHost run(windowed(std::nullopt));
        EXPECT_TRUE(run.Render().window().IsFullscreen()) << "--window held for its run only";
        // Alt+Enter flips the same stored setting as F11, this time from fullscreen to a window,
        // and the next host must start windowed.
        ASSERT_TRUE(run.HandleEvent(Key(SDLK_RETURN, true, KMOD_LALT)));
        EXPECT_FALSE(run.Render().window().IsFullscreen());
        run.RunFrame();
    }
    {
        host::GameHost run(windowed(std::nullopt));
        EXPECT_FALSE(run.Render().window().IsFullscreen());
    }
    {
        host::GameHost run(windowed(true)); // --fullscreen
        EXPECT_TRUE(run.Render().window().IsFullscreen());
    }
    fs::remove_all(folder);
}

} // namespace

namespace {

// For each word one host stores the setting and closes, then a second host on the same folder
// reads it as it starts. An unknown word falls back to Auto with a warning, while "auto" gives the
// same scaling silently, so the `warned` column tells the two apart.
TEST_F(GameHostTest, ThePictureScalingIsAStoredSetting) {
    const fs::path folder = fs::temp_directory_path() / ("hogfront-scaling-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    host::HostOptions options = Quiet();
    options.dataFolder = host::DataFolder::Given;
    options.dataDir = folder;
    struct Case {
        const char* stored;
        eng::PictureScaling scaling;
        bool warned;
    };
    for (const Case& c :
         {Case{"pixel", eng::PictureScaling::PixelPerfect, false},
          Case{"fill", eng::PictureScaling::Fill, false}, Case{"auto", eng::PictureScaling::Auto, false},
          Case{"sharp", eng::PictureScaling::Auto, true}}) {
        SCOPED_TRACE(c.stored);
        {
            host::GameHost run(options);
            run.Engine().store().SetString("picture_scaling", c.stored);
            // Asserted so that a failed write stops the test here instead of showing up later as a
            // wrong scaling.
            ASSERT_TRUE(run.Engine().store().Flush());
        }
        // The capture must exist before the host does, because the setting is read and the warning
        // logged while the host is being built.
        eng::LogCapture log;
        host::GameHost run(options);
        EXPECT_EQ(run.Render().Scaling(), c.scaling);
        EXPECT_EQ(log.Contains(eng::LogLevel::Warning, "picture_scaling"), c.warned);
    }
    fs::remove_all(folder);
}

} // namespace
