// Descriptors: defaults, the level chain, titles, the effect registry, and the content the game ships with.
#include "CoreFixture.h"

#include "game/core/CharacterSO.h"
#include "game/core/Data.h"
#include "game/core/PlayerSO.h"
#include "game/core/ProductSO.h"
#include "game/core/ResDB.h"
#include "game/types/GameContext.h"

#include "engine/core/Transform.h"

namespace {

using game::CharacterTemplateList;
using game::LevelSO;

// No engine exists until a case calls MakeEngine, so the usual order is to write the descriptors,
// make the engine and only then load; Level and resources() dereference the engine pointer.
class DescriptorsTest : public CoreTest {};

TEST_F(DescriptorsTest, ALevelReadsItsDefaultsAndOffersAllHeroesUnlessTheDesignerChose) {
    // A missing character list and an empty one must give the same result, the full set of heroes;
    // only a list with entries replaces it.
    Write("SO/Levels/bare.json", "{}");
    Write("SO/Levels/empty-list.json", R"({"characters": []})");
    Write("SO/Levels/two.json", R"({"characters": ["Characters/Gorvan", "Characters/Marvik"]})");
    MakeEngine();
    auto bare = Level("bare");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->name, "bare");
    EXPECT_EQ(bare->theme, nullptr);
    EXPECT_EQ(bare->nextLevel, nullptr);
    EXPECT_FALSE(bare->isStaticCam);
    EXPECT_FALSE(bare->isBoss);
    EXPECT_EQ(bare->cameraScale, 1.0f);
    EXPECT_EQ(bare->medals, 10);
    EXPECT_EQ(bare->customMusicVolume, 0.5f);
    // The vectors are compared whole, so the order of the default heroes matters as much as their
    // names.
    const std::vector<std::string> heroes{"Characters/Marvik", "Characters/Gorvan", "Characters/Drubek"};
    EXPECT_EQ(std::vector<std::string>(bare->characters), heroes);
    EXPECT_EQ(std::vector<std::string>(Level("empty-list")->characters), heroes);
    // A chosen list keeps the order of its file: Gorvan comes before Marvik here, the reverse of
    // the default.
    EXPECT_EQ(std::vector<std::string>(Level("two")->characters),
              (std::vector<std::string>{"Characters/Gorvan", "Characters/Marvik"}));
}

TEST_F(DescriptorsTest, ChainValuesWalkFromALevelToTheEnd) {
    Write("SO/Levels/a.json", R"({"medals": 3, "nextLevel": "SO/Levels/b"})");
    Write("SO/Levels/b.json", R"({"medals": 4, "nextLevel": "SO/Levels/c"})");
    Write("SO/Levels/c.json", R"({"medals": 5})");
    // Nothing links to this level and it links to nothing, so it is a chain of one that a walk
    // from "a" never meets.
    Write("SO/Levels/bonus.json", R"({"medals": 7})");
    MakeEngine();
    struct Case {
        const char* level;
        int size;
        int medals;
        const char* prev; // walking from "a"
    };
    // Size and medals count from the level itself to the end: "a" gives 3 + 4 + 5 = 12 over three
    // levels, "b" gives 4 + 5 = 9 over two. The head of the chain and a level outside it both have
    // no previous level.
    for (Case c :
         {Case{"a", 3, 12, ""}, Case{"b", 2, 9, "a"}, Case{"c", 1, 5, "b"}, Case{"bonus", 1, 7, ""}}) {
        SCOPED_TRACE(c.level);
        auto level = Level(c.level);
        EXPECT_EQ(level->chainSize(), c.size);
        EXPECT_EQ(level->chainMedalCount(), c.medals);
        auto prev = level->prevLevel(Level("a"));
        // An empty string stands for a null result, so one comparison covers both outcomes and a
        // failure prints the level's name.
        EXPECT_EQ(prev ? prev->name : "", c.prev);
    }
    // With no level to start the walk from, the answer is null even for a level that has a
    // predecessor.
    EXPECT_EQ(Level("b")->prevLevel(nullptr), nullptr);
}

TEST_F(DescriptorsTest, AChainThatComesBackOnItselfIsCutWithAnError) {
    Write("SO/Levels/x.json", R"({"medals": 1, "nextLevel": "SO/Levels/y"})");
    Write("SO/Levels/y.json", R"({"medals": 2, "nextLevel": "SO/Levels/x"})");
    MakeEngine();
    // The capture opens before either level is first loaded, so the error is caught wherever
    // between loading and walking it is raised.
    eng::LogCapture log;
    // Each level counts once before the cut, whichever end the walk starts from: x then y gives
    // size 2, and y then x gives 2 + 1 = 3 medals.
    EXPECT_EQ(Level("x")->chainSize(), 2);
    EXPECT_EQ(Level("y")->chainMedalCount(), 3);
    EXPECT_EQ(LevelSO::Chain(Level("x")).size(), 2u);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "SO/Levels/x.json"));
}

TEST_F(DescriptorsTest, TitlesFallBackWhenThereIsNoTranslation) {
    Write("SO/Levels/level-untranslated-zz.json", "{}");
    Write("SO/Themes/theme-untranslated-zz.json", "{}");
    Write("SO/Characters/Nobody.json", R"({"alias": "untranslated-zz", "color": "#FF8000"})");
    MakeEngine();
    EXPECT_EQ(Level("level-untranslated-zz")->title(), "Untitled level");
    EXPECT_EQ(resources().Load<game::ThemeSO>("SO/Themes/theme-untranslated-zz")->title(), "Untitled theme");
    auto nobody = resources().Load<game::CharacterSO>("SO/Characters/Nobody");
    ASSERT_TRUE(nobody);
    EXPECT_EQ(nobody->title(), "character-untranslated-zz"); // no fallback: the key shows
    // The hex pairs are divided by 255: FF gives 1, 80 is 128 and gives about 0.502, 00 gives 0.
    // With no alpha in the string the colour is opaque.
    EXPECT_EQ(nobody->color, eng::Color(1, 128 / 255.0f, 0, 1));
}

TEST_F(DescriptorsTest, ProductsNameTheirKindAndTheirNextStep) {
    // The kind may be written as a name or as a number; the next file uses 0, which reads back as
    // HP.
    Write("SO/Products/up-1.json", R"({"price": 15, "next": "SO/Products/up-2", "productType": "Ability"})");
    Write("SO/Products/up-2.json", R"({"price": 25, "productType": 0})");
    Write("SO/Products/bare.json", "{}");
    Write("SO/Products/wrong.json", R"({"productType": "Speed"})");
    MakeEngine();
    auto first = resources().Load<game::ProductSO>("SO/Products/up-1");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->type, game::ProductType::Ability);
    ASSERT_TRUE(first->next);
    EXPECT_EQ(first->next->type, game::ProductType::HP);
    EXPECT_EQ(first->next->price, 25);
    auto bare = resources().Load<game::ProductSO>("SO/Products/bare");
    EXPECT_EQ(bare->price, 10);
    EXPECT_EQ(bare->type, game::ProductType::HP);
    EXPECT_EQ(bare->next, nullptr);
    // Opened after the good products have loaded, so what it holds comes from the failing load
    // below.
    eng::LogCapture log;
    // An unknown kind fails the whole descriptor: the load gives null instead of a product with
    // the default kind, and the error names the file.
    EXPECT_EQ(resources().Load<game::ProductSO>("SO/Products/wrong"), nullptr);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "SO/Products/wrong.json"));
}

TEST_F(DescriptorsTest, TheEffectRegistryToleratesMissingTemplates) {
    MakeEngine();
    {
        // No effect template has been written yet. Init must get through that with warnings alone,
        // and both Get and Spawn then answer null, so callers have to check what they receive.
        eng::LogCapture log;
        game::ResDB::Init();
        EXPECT_EQ(game::ResDB::Get(game::ResDB::BLOOD), nullptr);
        EXPECT_EQ(game::ResDB::Spawn(game::ResDB::PICKUPFX, {0, 0, 0}), nullptr);
        EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
        EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "Effects/BloodFX"));
        EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "Effects/PickUpEffect"));
    }
    Write("Effects/BloodFX.json", R"({"name": "Blood"})");
    // A second Init looks for the templates again, so the blood effect written since the first one
    // is found while the pickup effect is still missing.
    game::ResDB::Init();
    ASSERT_NE(game::ResDB::Get("blood"), nullptr);
    EXPECT_EQ(game::ResDB::Get("pickup"), nullptr);
    // A key the registry does not know gives null, just like a known key whose template is
    // missing.
    EXPECT_EQ(game::ResDB::Get("sparks"), nullptr);
    eng::GameObject* blood = game::ResDB::Spawn("blood", {2, 3, 0});
    ASSERT_NE(blood, nullptr);
    EXPECT_EQ(blood->Name(), "Blood");
    EXPECT_EQ(blood->transform().Position(), eng::Vec3(2, 3, 0));
}

// The shipped content, read as the game reads it.
class ShippedContentTest : public ::testing::Test {
protected:
    // Follows the same steps as CoreTest, but over the asset folder fixed at build time by the
    // macro. The types are registered before the engine is made and anything is loaded.
    void SetUp() override {
        eng::Log::SetEchoToStderr(false);
        game::RegisterGameTypes();
        eng::EngineConfig cfg;
        cfg.assetsRoot = HOGFRONT_TEST_ASSETS;
        engine = std::make_unique<eng::Engine>(cfg);
        game::Attach(context, engine->world());
    }
    void TearDown() override {
        // The engine goes while the echo is still off, so what it logs on its way out stays off
        // stderr, and while the context it is attached to is still alive.
        engine.reset();
        eng::Log::SetEchoToStderr(true);
    }
    game::GameContext context; // fresh per test; outlives the engine
    eng::Services& services() { return engine->services(); }
    std::unique_ptr<eng::Engine> engine;
};

TEST_F(ShippedContentTest, TheHeroesHaveSpeakersAndTwoStepUpgradeLinesAtTheSetPrices) {
    eng::LogCapture log;
    auto players = engine->resources().LoadAll<game::PlayerSO>("SO/Players");
    std::vector<std::string> names;
    for (auto& p : players)
        names.push_back(p->name);
    // The result is in alphabetical order, unlike the default hero order of a level. A player
    // descriptor added to the folder fails this too.
    EXPECT_EQ(names, (std::vector<std::string>{"Drubek", "Gorvan", "Marvik"}));
    for (auto& p : players) {
        SCOPED_TRACE(p->name);
        EXPECT_GT(p->hp, 0);
        ASSERT_TRUE(p->character);
        EXPECT_FALSE(p->character->alias.empty());
        // One upgrade line of a hero: its first product, the kind both steps must share, and the
        // price of each step.
        struct Line {
            std::shared_ptr<game::ProductSO> first;
            game::ProductType type;
            int price1, price2;
        };
        // The expected prices come from the constants in Data, so a price changed in a descriptor
        // must be changed there as well.
        for (Line line :
             {Line{p->productHP, game::ProductType::HP, game::Data::shopPriceHP1, game::Data::shopPriceHP2},
              Line{p->productAbility, game::ProductType::Ability, game::Data::shopPriceAbility1,
                   game::Data::shopPriceAbility2}}) {
            ASSERT_TRUE(line.first);
            ASSERT_TRUE(line.first->next);
            EXPECT_EQ(line.first->price, line.price1);
            EXPECT_EQ(line.first->next->price, line.price2);
            EXPECT_EQ(line.first->type, line.type);
            EXPECT_EQ(line.first->next->type, line.type);
            // A line ends after its second step; a third product would fail here.
            EXPECT_EQ(line.first->next->next, nullptr);
        }
    }
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
}

TEST_F(ShippedContentTest, TheStartSceneBeginsTheChainWithTheForestAndTheOutroStandsOutside) {
    eng::LogCapture log;
    ASSERT_TRUE(engine->scenes().LoadNow("Start"));
    // No frame has run since the load, so the object is looked up in the world and its fields are
    // read as the scene gave them.
    auto* game = engine->world().FindObjectOfType<game::Game>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->ePlatform, game::EPlatform::STEAM);
    std::vector<std::string> chain;
    for (auto& level : LevelSO::Chain(game->firstLevel))
        chain.push_back(level->name);
    // Stops the test on a shorter chain, because the next check takes begin() + 3, which would run
    // past the end.
    ASSERT_GE(chain.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(chain.begin(), chain.begin() + 3),
              (std::vector<std::string>{"level-forest-1", "level-forest-2", "level-forest-3"}));
    // The outro must not be linked through nextLevel: it is reached by the record's stage when a
    // pass ends, not by walking on from the last level.
    EXPECT_EQ(std::count(chain.begin(), chain.end(), "level-outro"), 0);

    auto levels = engine->resources().LoadAll<LevelSO>("SO/Levels");
    EXPECT_EQ(levels.size(), engine->resources().List("SO/Levels", ".json").size()); // every one loads
    for (auto& level : levels) {
        SCOPED_TRACE(level->name);
        EXPECT_TRUE(level->theme);
        EXPECT_FALSE(level->characters.empty());
    }
    EXPECT_TRUE(engine->resources().Load<LevelSO>("SO/Levels/level-outro"));
    for (const char* scene : {"MainMenu", "Game", "Shop", "Credits"})
        EXPECT_TRUE(engine->scenes().SceneExists(scene));
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
}

} // namespace
