// The upgrade shop, from its shipped scene, over a real record in the store: prices and the medals left,
// the confirmation and its cancelling, the purchase stored at once and read back, the refusals (short of
// medals, at the maximum, nothing selected), and the upgrade achievements.
#include "LevelScreensRig.h"

#include "game/achievements/Achievements.h"
#include "game/core/CharacterData.h"
#include "game/core/PlayerData.h"
#include "game/core/SaveData.h"
#include "game/ui/ShopButtonUI.h"
#include "game/ui/ShopUI.h"

#include "engine/ui/RectTransform.h"

#include <fstream>

namespace {

using game::ShopButtonUI;
using game::ShopUI;
using level_screens_rig::LevelScreensTest;

// Runs the shop scene over a small set of assets written to the rig's root folder, with prices and
// texts the tests can count on. SetUp writes the products, heroes and locale text, and OpenShop
// then boots the game, saves a new record with the wanted medals and loads the scene, so files
// must be written before OpenShop is called. Tests drive the shop through its own methods and
// compare what it shows with the record. A purchase takes two steps: a button's OnClick opens the
// confirmation and the shop's OnBuy completes it. Tests that edit the record directly must call
// Init or SetPlayer for the shop to take it in.
class ShopTest : public LevelScreensTest {
protected:
    void SetUp() override {
        // Goes first, because the code below reads back and extends the locale tables that the rig
        // has written.
        LevelScreensTest::SetUp();
        // The refusal sound is copied from the real assets in binary mode, so that no line-end
        // translation can alter its bytes.
        std::ifstream in(std::filesystem::path(HOGFRONT_TEST_ASSETS) / "Audio/Sounds/error1.wav",
                         std::ios::binary);
        ASSERT_TRUE(in);
        std::stringstream bytes;
        bytes << in.rdbuf();
        root.Write("Audio/Sounds/error1.wav", bytes.str());
        // The confirmation's text, added to the rig's table in every language.
        for (const char* language : {"English", "Russian", "Ukrainian"}) {
            const std::filesystem::path file = root.Path() / "locales" / (std::string(language) + ".json");
            std::ifstream table(file);
            std::stringstream text;
            text << table.rdbuf();
            std::string json = text.str();
            // The entry goes in right after the opening brace and ends with a comma, which is
            // valid JSON only while the table has at least one entry of its own.
            json.insert(json.find('{') + 1, R"("shop-confirm": "Buy it for (price) medals?", )");
            root.Write(std::string("locales/") + language + ".json", json);
        }
        // Each hero's two lines at the shipped prices: 15, then 25.
        for (const char* hero : {"Gorvan", "Drubek", "Marvik"}) {
            const std::string h = hero;
            for (const char* kind : {"hp", "ability"}) {
                const std::string k = kind;
                const std::string type = k == "hp" ? "HP" : "Ability";
                // The first product names the second as its "next" and the second names none,
                // which ends the line: level 0 is offered at 15, level 1 at 25, and level 2 is the
                // maximum.
                root.Write("SO/Products/" + h + "-" + k + "-1.json",
                           R"({"type": "ProductSO", "price": 15, "next": "SO/Products/)" + h + "-" + k +
                               R"(-2", "productType": ")" + type + "\"}");
                root.Write("SO/Products/" + h + "-" + k + "-2.json",
                           R"({"type": "ProductSO", "price": 25, "productType": ")" + type + "\"}");
            }
            // A hero points only at the first product of each line; the second is reached through
            // "next".
            root.Write("SO/Players/" + h + ".json",
                       R"({"type": "PlayerSO", "hp": 30, "productHP": "SO/Products/)" + h +
                           R"(-hp-1", "productAbility": "SO/Products/)" + h + "-ability-1\"}");
        }
    }
    // A new game in slot 0 with `medals` to spend, then the shop on Gorvan.
    ShopUI* OpenShop(int medals) {
        game::Game* g = Boot();
        // A failed boot comes back as null, which the callers check with an ASSERT before using
        // the shop.
        if (!g) return nullptr;
        g->PlayerData().NewGame(0);
        game::SaveData* record = g->PlayerData().SaveData();
        // Medals are earned per level while spending is one total on the record, so what is left
        // is the difference: 24 earned less 15 spent shows as 9.
        record->GetLevel("level-a")->medals = medals;
        // Saved before the scene loads, so the store and the memory agree when the shop opens.
        g->PlayerData().Save();
        engine->scenes().LoadScene("Shop");
        Frames(2);
        ShopUI* shop = ShopUI::instance.Get();
        if (shop) shop->SetPlayer("Gorvan");
        Frames(1);
        return shop;
    }
    // Asks the game again at each call instead of keeping a pointer, so it gives the current
    // record after a Load as well.
    game::SaveData* Record() { return game::Game::Instance()->PlayerData().SaveData(); }
    game::CharacterData* Gorvan() { return Record()->GetCharacter("Gorvan"); }
    // A missing text reads as "?", which fails a comparison instead of crashing the test.
    static std::string TextOf(const eng::Handle<eng::Text>& t) { return t ? t->ShownText() : "?"; }
    // A missing image counts as unlit, so a false result alone does not prove that the point is
    // there.
    static bool Lit(const eng::Handle<eng::Image>& i) { return i && i->sprite == "UI/Shop#point-on"; }
};

TEST_F(ShopTest, APurchaseIsConfirmedSpendsItsPriceAndIsStoredAtOnce) {
    // 24 medals cover the first price of 15 but not the next one of 25, which the red price below
    // depends on.
    ShopUI* shop = OpenShop(24);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(Scene(), "Shop");
    ShopButtonUI* hp = shop->hpButton.Get();
    ASSERT_NE(hp, nullptr);
    EXPECT_EQ(TextOf(hp->price), "15");
    EXPECT_EQ(TextOf(shop->medalsCount), "24");
    // The points run one ahead of the level: one is lit at level 0, the second joins at level 1
    // and the third at level 2.
    EXPECT_TRUE(Lit(hp->point1));
    EXPECT_FALSE(Lit(hp->point2));
    hp->OnClick();
    ASSERT_TRUE(shop->IsConfirming());
    EXPECT_FALSE(shop->main->gameObject()->ActiveSelf());
    // The price has taken the place of "(price)" in the text that SetUp added.
    EXPECT_NE(TextOf(shop->confirmMessage).find("15"), std::string::npos);
    shop->OnBuy();
    Frames(1);
    EXPECT_FALSE(shop->IsConfirming());
    EXPECT_EQ(Gorvan()->hpLevel, 1);
    EXPECT_EQ(Record()->spentMedals, 15);
    EXPECT_EQ(TextOf(shop->medalsCount), "9");
    EXPECT_EQ(TextOf(hp->price), "25");
    EXPECT_TRUE(Lit(hp->point2));
    EXPECT_FALSE(Lit(hp->point3));
    EXPECT_EQ(hp->price->color.g < 0.5f, true) << "25 is more than the 9 left: the price shows red";
    // The store holds it: what is in memory is thrown away and read back.
    Gorvan()->hpLevel = 0;
    Record()->spentMedals = 0;
    // The zeros written above make this a real check: only a load from the store can bring back
    // level 1 and 15 spent.
    game::Game::Instance()->PlayerData().Load(0);
    EXPECT_EQ(Gorvan()->hpLevel, 1);
    EXPECT_EQ(Record()->spentMedals, 15);
}

TEST_F(ShopTest, CancellingOrBackSpendsNothing) {
    ShopUI* shop = OpenShop(40);
    ASSERT_NE(shop, nullptr);
    shop->abilityButton->OnClick();
    ASSERT_TRUE(shop->IsConfirming());
    shop->OnCancel();
    EXPECT_FALSE(shop->IsConfirming());
    shop->abilityButton->OnClick();
    ASSERT_TRUE(shop->IsConfirming());
    // Back while confirming cancels in the same way as OnCancel.
    Tap(SDLK_ESCAPE);
    EXPECT_FALSE(shop->IsConfirming()) << "back cancels";
    EXPECT_EQ(Record()->spentMedals, 0);
    EXPECT_EQ(Gorvan()->abilityLevel, 0);
    // Cancelling has also dropped the chosen product, so a stray OnBuy finds nothing to sell.
    shop->OnBuy(); // nothing selected
    EXPECT_EQ(Record()->spentMedals, 0);
}

TEST_F(ShopTest, ShortOfMedalsOrAtTheMaximumNothingIsSold) {
    ShopUI* shop = OpenShop(10);
    ASSERT_NE(shop, nullptr);
    // Clears earlier plays from the count, so the 1 expected below belongs to this click.
    TakeSound("Audio/Sounds/error1");
    shop->hpButton->OnClick();
    EXPECT_FALSE(shop->IsConfirming());
    Frames(1);
    EXPECT_EQ(TakeSound("Audio/Sounds/error1"), 1);
    // Buy is called directly, past the click that already refused, to show that it checks the
    // medals itself: 10 are too few for 15.
    EXPECT_FALSE(shop->hpButton->Buy());
    EXPECT_EQ(Record()->spentMedals, 0);
    // At level 2 the button shows its maximum and a third purchase is refused, however many medals.
    Record()->GetLevel("level-a")->medals = 500;
    Gorvan()->hpLevel = 2;
    // The level was changed behind the shop's back, so it has to read the record again before the
    // button can show the maximum.
    shop->Init();
    Frames(1);
    ShopButtonUI* hp = shop->hpButton.Get();
    EXPECT_TRUE(hp->levelMax->ActiveSelf());
    EXPECT_FALSE(hp->levelNotMax->ActiveSelf());
    EXPECT_TRUE(Lit(hp->point3));
    // With 500 medals in hand, a refusal here can only come from the level.
    hp->OnClick();
    EXPECT_FALSE(shop->IsConfirming());
    EXPECT_FALSE(hp->Buy());
    EXPECT_EQ(Gorvan()->hpLevel, 2);
    EXPECT_EQ(Record()->spentMedals, 0);
}

TEST_F(ShopTest, TheCharacterCycleAndTheDescriptionKeys) {
    ShopUI* shop = OpenShop(0);
    ASSERT_NE(shop, nullptr);
    std::vector<std::string> seen;
    // Three steps from Gorvan go once round the heroes and back to him, which proves the wrap at
    // the end of the list.
    for (int i = 0; i < 3; ++i) {
        shop->OnNextCharacter();
        seen.push_back(shop->currentPlayer->name);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Drubek", "Marvik", "Gorvan"}));
    // The chosen one shows his own lit picture on the stage, the others theirs unlit; the arrow over him.
    EXPECT_EQ(shop->gorvan->sprite, "UI/ShopHeroes#gorvan-chosen");
    EXPECT_EQ(shop->marvik->sprite, "UI/ShopHeroes#marvik");
    EXPECT_EQ(shop->drubek->sprite, "UI/ShopHeroes#drubek");
    auto x = [](const eng::Handle<eng::Image>& i) {
        return i->gameObject()->GetComponent<eng::RectTransform>()->anchoredPosition.x;
    };
    EXPECT_FLOAT_EQ(x(shop->arrow), x(shop->gorvan));
    // From Gorvan the step back lands on Marvik, the wrap in the other direction.
    shop->OnPrevCharacter();
    EXPECT_EQ(shop->currentPlayer->name, "Marvik");
    // Levels count from 0 and the keys from 1, so level 1 gives the key ending in 2.
    EXPECT_EQ(ShopUI::DescriptionKey("Gorvan", "ability", 1), "shop-gorvan-ability-2");
    EXPECT_EQ(ShopUI::DescriptionKey("Drubek", "hp", 2), "shop-drubek-hp-3");
}

TEST_F(ShopTest, MaxingACharacterAndThenEveryoneReachesTheUpgradeAchievements) {
    ShopUI* shop = OpenShop(100);
    ASSERT_NE(shop, nullptr);
    for (game::CharacterData& c : Record()->characters) {
        c.hpLevel = 2;
        // Gorvan's ability is left one short of the maximum, so a single purchase completes both
        // him and the whole group.
        c.abilityLevel = c.nameSO == "Gorvan" ? 1 : 2;
    }
    shop->Init();
    shop->abilityButton->OnClick();
    ASSERT_TRUE(shop->IsConfirming());
    shop->OnBuy();
    EXPECT_TRUE(game::Achievements::IsReached("UPGRAGE_GORVAN_MAX"));
    EXPECT_TRUE(game::Achievements::IsReached("UPGRAGE_ALL_MAX")) << "in the same purchase";
    // Marvik's levels were written straight into the record, and being at the maximum is not
    // enough without a purchase for him.
    EXPECT_FALSE(game::Achievements::IsReached("UPGRAGE_MARVIK_MAX")) << "reached only by a purchase of his";
}

} // namespace

namespace {

TEST_F(ShopTest, DrubeksLinesAreLockedUntilALevelHeIsOfferedInIsPassed) {
    // Written before OpenShop boots the game, so that the level offering Drubek is among the
    // assets from the start.
    root.Write(
        "SO/Levels/level-lab.json",
        R"({"medals": 0, "characters": ["Characters/Marvik", "Characters/Gorvan", "Characters/Drubek"]})");
    // 60 medals would pay for both steps of a line, so the refusals below come from the lock and
    // not from the price.
    ShopUI* shop = OpenShop(60);
    ASSERT_NE(shop, nullptr);
    shop->SetPlayer("Drubek");
    ShopButtonUI* hp = shop->hpButton.Get();
    EXPECT_TRUE(hp->locked);
    hp->OnMouseEnter();
    Frames(1);
    EXPECT_EQ(TextOf(shop->description), "shop-locked") << "the rig's table has no text: the key shows";
    hp->OnClick();
    EXPECT_FALSE(shop->IsConfirming());
    // The lock also holds when Buy is called without the confirmation.
    EXPECT_FALSE(hp->Buy());
    EXPECT_EQ(Record()->spentMedals, 0);
    shop->SetPlayer("Marvik");
    EXPECT_FALSE(shop->hpButton->locked) << "the others are there from the start";
    game::LevelData lab;
    lab.nameSO = "level-lab";
    lab.passed = true;
    // The new level has no entry in the record yet, so one marked as passed is added by hand.
    Record()->levels.push_back(lab);
    // Choosing the hero again works out the lock afresh. The same button object serves each hero,
    // so hp is still the one to look at.
    shop->SetPlayer("Drubek");
    EXPECT_FALSE(hp->locked);
    hp->OnClick();
    EXPECT_TRUE(shop->IsConfirming());
    shop->OnBuy();
    EXPECT_EQ(Record()->GetCharacter("Drubek")->hpLevel, 1);
}

} // namespace
