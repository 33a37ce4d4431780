// The Zemfor fight's controller: his icon on the boss bar, Zemfor hidden at the start and sent out on the
// spawn clock at a random point (the same points for the same seed), an attempt skipped while he is still
// out, his death stopping the clock and completing the level; a boss that is not Zemfor, or no spawn points,
// an error and not a crash.
#include "game/level/LevelFlowFixture.h"
#include "game/level/OtherBoss.h"

#include "game/actors/Enemy.h"
#include "game/actors/IEnemyOwner.h"
#include "game/bosses/Zemfor.h"
#include "game/core/DamagerEnemySO.h"
#include "game/level/ZemforLevelController.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using game::Zemfor;
using game::ZemforLevelController;

// Writes three levels that share one controller and one spawn clock: a proper Zemfor fight, one
// without spawn points and one with another boss. Fight starts a level and lifts the pause, and
// the tests then count frames, 60 to a second, to stand just before or just after an attempt. With
// the times below, attempts fall at about frames 60, 180 and 300. Zemfor has to be hidden again
// before an attempt can send him out, which is why Spawns hides him after each one.
class ZemforLevelTest : public LevelFlowTest {
protected:
    static constexpr float INTERVAL = 2;
    // Both times are whole seconds, so the casts to frames lose nothing: 60 frames to the first
    // attempt and 120 between attempts.
    static constexpr float FIRST = 1;

    void SetUp() override {
        LevelFlowTest::SetUp();
        // Registered before any level is loaded, since the scene of level-other names this type in
        // its JSON.
        eng::TypeRegistry::RegisterComponent<OtherBoss>("OtherBoss");
        WriteSceneWithDisplay();
        root.Write("SO/Damagers/Zemfor.json", R"({"type": "DamagerEnemySO", "hp": 60, "damage": 10})");
        // He stands at x 50, away from the points at 10, 20 and 30, so his x alone tells whether
        // he was sent to a point or came out where he stood.
        const std::string zemfor =
            R"({"name": "Zemfor", "position": [50, 1, 0], "components": [{"type": "SpriteRenderer"},
                {"type": "Zemfor", "damageEnemySO": "SO/Damagers/Zemfor", "chargeTime": 1, "idleTime": 1}]},
               {"name": "P1", "position": [10, 1, 0]}, {"name": "P2", "position": [20, 1, 0]},
               {"name": "P3", "position": [30, 1, 0]})";
        // Begins with a comma because it continues a list of fields, and the boss and the spawns
        // are appended to it in turn.
        const std::string clock =
            ", \"intervalSpawn\": " + std::to_string(INTERVAL) + ", \"firstSpawn\": " + std::to_string(FIRST);
        Write("level-zemfor", clock + R"(, "boss": "Zemfor", "spawns": ["P1", "P2", "P3"])", zemfor);
        // The points are in this scene too; only the list naming them is left out.
        Write("level-nospawns", clock + R"(, "boss": "Zemfor")", zemfor);
        Write("level-other", clock + R"(, "boss": "Other", "spawns": ["P1"])",
              R"({"name": "Other", "components": [{"type": "OtherBoss"}]}, {"name": "P1"})");
    }
    // A level needs both files under the same name: the record that marks it as a boss level and
    // the template that holds its controller and objects.
    void Write(const std::string& name, const std::string& fields, const std::string& children) {
        root.Write("SO/Levels/" + name + ".json", R"({"isBoss": true, "medals": 0})");
        WriteLevelTemplate(name, "ZemforLevelController", fields, children);
    }
    // The level started and the character choice over.
    ZemforLevelController* Fight(const std::string& level) {
        // Gives null when the level's controller is of another type, so callers assert the result
        // before using it.
        Play(level);
        game::Game::Instance()->Pause(false);
        return dynamic_cast<ZemforLevelController*>(game::LevelController::Instance());
    }
    static float X(Zemfor* z) { return z->transform().Position().x; }
    // The points he was sent to over `n` spawns, hidden again after each.
    std::vector<float> Spawns(ZemforLevelController* level, int n) {
        std::vector<float> at;
        // 61 frames: one past the first attempt.
        Frames(static_cast<int>(FIRST * 60) + 1);
        for (int i = 0; i < n; ++i) {
            Zemfor* z = level->Boss();
            // An EXPECT, since ASSERT can't be used in a function that returns a value.
            EXPECT_TRUE(z->IsVisible()) << "sent out at spawn " << i;
            at.push_back(X(z));
            z->Hide();
            // A full interval keeps the same distance from each attempt, so the next reading again
            // falls just after one.
            Frames(static_cast<int>(INTERVAL * 60));
        }
        return at;
    }
};

TEST_F(ZemforLevelTest, HeIsSentOutOnTheClockAtRandomPointsTheSameForTheSameSeed) {
    Boot();
    // Seeded before the level starts, so whatever is drawn while it loads is repeated in the
    // second run too.
    eng::Random::SeedAll(7);
    ZemforLevelController* level = Fight("level-zemfor");
    ASSERT_NE(level, nullptr);
    ASSERT_NE(level->Boss(), nullptr);
    EXPECT_EQ(Display("Gameplay/Boss/Icon")->GetComponent<eng::Image>()->sprite, "icon-zemfor");
    EXPECT_FALSE(level->Boss()->IsVisible()) << "hidden at the start";
    // 57 frames, three short of the first attempt. Spawns adds 61 more, which makes 118 and is
    // still before the second attempt at 180, so its first reading is of the first spawn.
    Frames(static_cast<int>(FIRST * 60) - 3);
    EXPECT_FALSE(level->Boss()->IsVisible()) << "not before his first time";
    const std::vector<float> first = Spawns(level, 8);
    for (float x : first)
        EXPECT_TRUE(x == 10 || x == 20 || x == 30) << x;
    int distinct = 0;
    for (float p : {10.0f, 20.0f, 30.0f})
        distinct += std::find(first.begin(), first.end(), p) != first.end() ? 1 : 0;
    // Two and not three, because eight random draws may miss one of the points.
    EXPECT_GE(distinct, 2) << "the points are drawn, not one taken always";

    eng::Random::SeedAll(7);
    level = Fight("level-zemfor");
    ASSERT_NE(level, nullptr);
    // Compares the points in order, not just which ones were used.
    EXPECT_EQ(Spawns(level, 8), first) << "the same seed, the same fight";
}

TEST_F(ZemforLevelTest, AnAttemptWhileHeIsOutIsSkippedAndTheNextComesAnIntervalLater) {
    ZemforLevelController* level = Fight("level-zemfor");
    ASSERT_NE(level, nullptr);
    Zemfor* z = level->Boss();
    Frames(static_cast<int>(FIRST * 60) + 1);
    ASSERT_TRUE(z->IsVisible());
    const float x = X(z);
    // Half a unit off any spawn point. Without the mark, a second spawn that drew the same point
    // would look like no move at all.
    z->transform().SetPosition(eng::Vec3{x + 0.5f, 1, 0}); // marks where he stands
    const int half = static_cast<int>(INTERVAL * 30);
    // 180 frames, to about frame 241: past the attempt at 180 and half an interval short of the
    // one at 300.
    Frames(2 * half + half);
    EXPECT_FLOAT_EQ(X(z), x + 0.5f) << "still out at the attempt: not moved";
    EXPECT_EQ(z->CurrentPhase(), Zemfor::Phase::Present)
        << "his appearance ran on (by its timeout here), not begun again by the attempt";
    z->Hide();
    // 50 frames, to about 291. Hiding him must not bring the skipped attempt back early; the 20
    // frames after this cross 300, where he is due.
    Frames(half - 10);
    EXPECT_FALSE(z->IsVisible()) << "the clock was restarted by the skipped attempt";
    Frames(20);
    EXPECT_TRUE(z->IsVisible());
}

TEST_F(ZemforLevelTest, HisDeathStopsTheClockAndCompletesTheFight) {
    ZemforLevelController* level = Fight("level-zemfor");
    ASSERT_NE(level, nullptr);
    Frames(static_cast<int>(FIRST * 60) + 1);
    level->Boss()->Kill();
    // One frame for the controller to act on his death.
    Frames(1);
    EXPECT_FALSE(level->SpawnTimer().IsActive());
    EXPECT_TRUE(level->isAlreadyComplete);
}

TEST_F(ZemforLevelTest, AWrongBossOrNoSpawnPointsIsAnErrorNotACrash) {
    {
        eng::LogCapture log;
        ZemforLevelController* level = Fight("level-other");
        ASSERT_NE(level, nullptr);
        // 180 frames, long enough for the first attempt to come with no Zemfor to send.
        Frames(static_cast<int>((FIRST + INTERVAL) * 60));
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "level-other is not a Zemfor"));
        EXPECT_EQ(level->Boss(), nullptr);
        // With no boss to kill, taking this is what completes the level.
        level->TakeGerb();
        EXPECT_TRUE(level->isAlreadyComplete) << "the level still ends";
    }
    {
        eng::LogCapture log;
        ZemforLevelController* level = Fight("level-nospawns");
        ASSERT_NE(level, nullptr);
        // 301 frames reach the attempts at 60, 180 and 300, so an error repeated at each would be
        // counted three times.
        Frames(static_cast<int>((FIRST + 2 * INTERVAL) * 60) + 1);
        int said = 0;
        for (const eng::LogEntry& e : log.Entries())
            said += e.level == eng::LogLevel::Error && e.message.find("spawn points") != std::string::npos;
        EXPECT_EQ(said, 1) << "said once, not at every attempt";
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "level-nospawns lists no spawn points"));
        EXPECT_TRUE(level->Boss()->IsVisible()) << "he comes where he stands, so the fight can be won";
        // His place in the scene, not one of the points at 10, 20 and 30.
        EXPECT_FLOAT_EQ(X(level->Boss()), 50);
    }
}

} // namespace
