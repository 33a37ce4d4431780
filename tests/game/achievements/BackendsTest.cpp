// The backends the platform picks, and the online one's sign-in, retries and identifiers.
#include "AchievementsFixture.h"

#include "game/achievements/GPAchievementController.h"
#include "game/achievements/GPGSIds.h"
#include "game/achievements/SteamAchievementController.h"

namespace {

using game::AchievementController;
using game::Achievements;
using game::EPlatform;
using game::GPGSIds;

// The tests create each backend and check what it does with keys, sign-in answers and the loaded
// list. The online backend talks to a FakePlayGames, which keeps the callbacks it is given until
// the test answers them, so every stage between request and reply can be examined. The last two
// tests compare the identifier table and the real descriptors with the fixture's list of keys, so
// a key added in one place only is noticed.
TEST_F(AchievementsTest, EachPlatformGetsItsBackendAndAllDescriptorsLoad) {
    MakeEngine();
    AchievementController::Init(EPlatform::STEAM);
    auto* ctl = AchievementController::Instance();
    ASSERT_NE(ctl, nullptr);
    EXPECT_NE(dynamic_cast<game::SteamAchievementController*>(ctl->Controller()), nullptr);
    // The fixture writes 29 descriptors and one for "PLATINA". The size is asserted first because
    // front() on an empty list is undefined.
    ASSERT_EQ(ctl->AchievementSOs().size(), 30u);
    EXPECT_EQ(ctl->AchievementSOs().front()->name, "10_MEDALS_IN_LEVEL"); // sorted by file name

    AchievementController::Init(EPlatform::GooglePlay, std::make_shared<FakePlayGames>());
    // The instance is fetched anew after each Init instead of reusing ctl, which was taken from
    // the earlier one.
    EXPECT_NE(dynamic_cast<game::GPAchievementController*>(AchievementController::Instance()->Controller()),
              nullptr);

    AchievementController::Init(EPlatform::AppStore);
    EXPECT_EQ(AchievementController::Instance()->Controller(), nullptr);
    AchievementController::UnlockAchievement("TROLLED"); // no backend: nothing to do, no crash
    EXPECT_FALSE(AchievementController::IsAchievementAchieved("TROLLED"));
}

TEST_F(AchievementsTest, TheDesktopBackendNeverGrantsPlatinaItself) {
    Boot();
    // Chosen explicitly, so the result does not depend on the backend that start-up picked.
    AchievementController::Init(EPlatform::STEAM);
    for (auto& k : OtherKeys())
        EXPECT_FALSE(AchievementController::IsAchievementAchieved(k));
    Achievements::Reach("TROLLED");
    EXPECT_FALSE(Achievements::IsReached("PLATINA"));
}

TEST_F(AchievementsTest, SignInIsRetriedUntilItSucceedsAndOnlyThenAreKeysSent) {
    // The test shares ownership of the service, so it can answer callbacks and read the calls
    // after handing it to the backend.
    auto service = std::make_shared<FakePlayGames>();
    game::GPAchievementController backend(service);
    EXPECT_EQ(service->calls, (std::vector<std::string>{"Initialize", "Activate", "Authenticate"}));

    backend.UnlockAchievement("TROLLED"); // not signed in: nothing sent
    // Each failure has to lead to a new request at once: the fake empties its pending callback
    // before calling it, so the second answer has something to call only if the backend asked
    // again.
    service->AnswerSignIn(false);
    service->AnswerSignIn(false);
    EXPECT_FALSE(backend.IsAuthenticated());
    // One request from the constructor and one after each of the two failures.
    EXPECT_EQ(std::count(service->calls.begin(), service->calls.end(), "Authenticate"), 3);
    EXPECT_TRUE(service->reported.empty());

    service->AnswerSignIn(true);
    EXPECT_TRUE(backend.IsAuthenticated());
    EXPECT_EQ(service->calls.back(), "LoadAchievements");
    EXPECT_EQ(service->pendingSignIn, nullptr); // no further sign-in once it succeeded
    EXPECT_TRUE(service->reported.empty());     // keys reached while signed out are not re-sent

    backend.UnlockAchievement("TROLLED");
    // A key without an identifier is dropped, so the list below holds just the one entry, and that
    // is the service's identifier, not the key.
    backend.UnlockAchievement("NOT_A_KEY");
    EXPECT_EQ(service->reported, std::vector<std::string>{GPGSIds::Ids().at("TROLLED")});
}

TEST_F(AchievementsTest, TheOnlineBackendKnowsWhatTheLoadedListSays) {
    auto service = std::make_shared<FakePlayGames>();
    game::GPAchievementController backend(service);
    EXPECT_FALSE(backend.IsAchievementAchieved("TROLLED"));
    service->AnswerSignIn(true);
    EXPECT_FALSE(backend.IsAchievementAchieved("TROLLED")); // the list has not arrived yet
    // The list covers the ways to be unachieved: "PASS_GAME" is present but not completed,
    // "GORVANNI" is missing from the list, and "NOT_A_KEY" has no identifier to look up.
    service->pendingLoad({{GPGSIds::Ids().at("TROLLED"), true}, {GPGSIds::Ids().at("PASS_GAME"), false}});
    EXPECT_TRUE(backend.IsAchievementAchieved("TROLLED"));
    EXPECT_FALSE(backend.IsAchievementAchieved("PASS_GAME"));
    EXPECT_FALSE(backend.IsAchievementAchieved("GORVANNI"));
    EXPECT_FALSE(backend.IsAchievementAchieved("NOT_A_KEY"));
}

TEST_F(AchievementsTest, EveryKeyHasOneDistinctServiceIdentifier) {
    const auto& ids = GPGSIds::Ids();
    EXPECT_EQ(ids.size(), 30u);
    std::vector<std::string> keys = OtherKeys();
    keys.push_back("PLATINA");
    std::set<std::string> seen;
    for (auto& k : keys) {
        // Asserted first because at() throws for a missing key. With 30 entries and each of the 30
        // keys found, the table has no extra key.
        ASSERT_EQ(ids.count(k), 1u) << k;
        EXPECT_TRUE(seen.insert(ids.at(k)).second) << k;
    }
}

TEST_F(AchievementsTest, ShippedDescriptorsCoverEveryKeyWithPictureAndTexts) {
    eng::EngineConfig cfg;
    // The engine is built here and not by MakeEngine, which would point it at the fixture's
    // temporary root.
    cfg.assetsRoot = HOGFRONT_TEST_ASSETS;
    engine = std::make_unique<eng::Engine>(cfg);
    NewRun();
    // Capturing starts before Init, so errors logged while the descriptors load are counted below.
    eng::LogCapture log;
    AchievementController::Init(EPlatform::STEAM);
    std::vector<std::string> names;
    for (auto& so : AchievementController::Instance()->AchievementSOs()) {
        names.push_back(so->name);
        // For "TROLLED" this expects "UI/Achievements#TROLLED", and below it
        // "achievement.TROLLED.title" and "achievement.TROLLED.description".
        EXPECT_EQ(so->image, "UI/Achievements#" + so->name);
        EXPECT_EQ(so->title, "achievement." + so->name + ".title");
        EXPECT_EQ(so->description, "achievement." + so->name + ".description");
    }
    std::vector<std::string> keys = OtherKeys();
    keys.push_back("PLATINA");
    // The descriptors come sorted by file name, so the keys are sorted too; equal lists then mean
    // none is missing and none is extra.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(names, keys);
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
}

} // namespace
