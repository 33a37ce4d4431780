/*
 * Browses the levels of a copied save record and starts the one on show. Init stores the record
 * and opens at its last available level; PrevLevel and NextLevel then pick a neighbour and hand it
 * to SetLevel, which redraws the picture, texts, medals and arrows. The bonus level is handled
 * apart from the chain's links: it is one stop past the last available level, and going back from
 * it returns there. StartPlay uses whatever SetLevel stored last.
 */
#include "game/ui/LevelSelectorUI.h"

#include "game/core/Game.h"
#include "game/core/LoadingScreenUI.h"
#include "game/lang/Lang.h"
#include "game/level/LevelController.h"
#include "game/run/RunServices.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

void SetShown(const eng::Handle<eng::Image>& image, bool shown) {
    if (eng::Image* i = image.Get()) i->gameObject()->SetActive(shown);
}

void SetShown(const eng::Handle<eng::GameObject>& object, bool shown) {
    if (eng::GameObject* o = object.Get()) o->SetActive(shown);
}

} // namespace

std::string LevelSelectorUI::ThumbOf(const LevelSO& level) {
    eng::Engine* engine = RunServices().Find<eng::Engine>();
    std::string own = THUMBS_FOLDER + level.name;
    if (engine && (engine->resources().Exists(own, ".png") || engine->resources().Exists(own, ".json")))
        return own;
    return NO_IMAGE;
}

void LevelSelectorUI::Update() {
    // The frame's care, so the selection never stays empty while the level selection is up.
    FrameUI::Update();
}

// The record is copied before SetLevel runs, because the medals, the arrows and the bonus check
// all read data.
void LevelSelectorUI::Init(const SaveData& record) {
    data = record;
    SetLevel(data.lastAvaliableLevel());
}

// Compares addresses, not names, so a separate copy of the same level would not match. When the
// record gives no last level the answer is false.
bool LevelSelectorUI::IsLastAvailable(const LevelSO& level) const {
    auto last = data.lastAvaliableLevel();
    return last.get() == &level;
}

// Needs both a passed entry in the record and an asset to load; if either is missing the result is
// null, which hides the forward arrow at the last available level and makes NextLevel stay put
// there.
std::shared_ptr<LevelSO> LevelSelectorUI::FoundBonus() const {
    const LevelData* entry = data.GetLevel(LevelController::GORVANNI_LEVEL);
    eng::Engine* engine = RunServices().Find<eng::Engine>();
    if (!entry || !entry->passed || !engine) return nullptr;
    const std::string path = std::string(BONUS_FOLDER) + LevelController::GORVANNI_LEVEL;
    return engine->resources().Exists(path, ".json") ? engine->resources().Load<LevelSO>(path) : nullptr;
}

bool LevelSelectorUI::IsBonus(const LevelSO& level) {
    return level.name == LevelController::GORVANNI_LEVEL;
}

// A null level is stored but leaves the previous picture and texts on screen; StartPlay and both
// browsing methods then do nothing.
void LevelSelectorUI::SetLevel(std::shared_ptr<LevelSO> level) {
    currentLevel = std::move(level);
    if (!currentLevel) return;
    const LevelSO& shown = *currentLevel;
    if (eng::Image* thumb = levelThumb.Get()) thumb->sprite = ThumbOf(shown);
    if (eng::Text* location = locationText.Get()) location->SetText(shown.theme ? shown.theme->title() : "");
    if (eng::Text* title = levelName.Get()) title->SetText(shown.title());

    const LevelData* entry = data.GetLevel(shown.name);
    // The boss test comes first, so a boss level shows its message even when the record has it
    // passed.
    if (shown.isBoss)
        ShowMessage(KEY_BOSS_LEVEL);
    else if (entry && entry->passed && shown.medals > 0)
        ShowMedals(shown);
    else
        ShowMessage(KEY_NOT_PASSED);

    const bool bonus = IsBonus(shown);
    // The bonus level has a way back and none forward, whatever its own links say. The last
    // available level offers forward only for a found bonus, even if the chain continues, since
    // the save has not reached further. Any other level offers forward when it has a next one.
    SetShown(prevLevel, bonus || shown.prevLevel() != nullptr);
    SetShown(nextLevel, !bonus && ((shown.nextLevel && !IsLastAvailable(shown)) ||
                                   (IsLastAvailable(shown) && FoundBonus() != nullptr)));
}

void LevelSelectorUI::ShowMessage(const std::string& key) {
    SetShown(medalContainer, false);
    if (eng::Text* text = medalsText.Get()) {
        text->gameObject()->SetActive(true);
        text->SetText(Lang::Get(key));
    }
}

// The counterpart of ShowMessage: each switches the other's part off, so the medals and the text
// are not up together. For a level of five medals with three held and ten images, images 0 to 4
// are active, 0 to 2 bright and 3 and 4 dark; the rest are switched off.
void LevelSelectorUI::ShowMedals(const LevelSO& level) {
    SetShown(medalContainer, true);
    if (eng::Text* text = medalsText.Get()) text->gameObject()->SetActive(false);
    const LevelData* entry = data.GetLevel(level.name);
    int held = entry ? entry->medals : 0;
    for (size_t i = 0; i < medals.size(); ++i) {
        eng::Image* medal = medals[i].Get();
        if (!medal) continue;
        int index = static_cast<int>(i);
        medal->gameObject()->SetActive(index < level.medals);
        medal->color = index < held ? MEDAL_HELD : MEDAL_MISSING;
    }
    if (eng::GameObject* row = medalContainer2.Get()) {
        // Both cases set x, so the row returns to 0 when the browsing moves on from a five-medal
        // level.
        float x = level.medals == FIVE_MEDALS ? FIVE_MEDALS_ROW_X : 0;
        if (auto* rect = row->GetComponent<eng::RectTransform>()) {
            rect->anchoredPosition.x = x;
        } else {
            eng::Vec3 at = row->transform().LocalPosition();
            at.x = x;
            row->transform().SetLocalPosition(at);
        }
    }
}

void LevelSelectorUI::PrevLevel() {
    if (!currentLevel) return;
    // From the bonus level back to where the chain's browsing ends.
    if (IsBonus(*currentLevel)) {
        SetLevel(data.lastAvaliableLevel());
        return;
    }
    if (auto previous = currentLevel->prevLevel()) SetLevel(previous);
}

void LevelSelectorUI::NextLevel() {
    if (!currentLevel || IsBonus(*currentLevel)) return;
    // This test must come before the nextLevel link is followed; otherwise browsing could pass the
    // point the save has reached.
    if (IsLastAvailable(*currentLevel)) {
        if (auto bonus = FoundBonus()) SetLevel(bonus);
        return;
    }
    if (currentLevel->nextLevel) SetLevel(currentLevel->nextLevel);
}

void LevelSelectorUI::StartPlay() {
    Game* game = Game::Instance();
    // Checked before the loading screen goes up, so that it is not shown when there is nothing to
    // start.
    if (!game || !currentLevel) return;
    LoadingScreenUI::Show();
    game->StartLevel(currentLevel);
}

void LevelSelectorUI::GoToShop() {
    LoadingScreenUI::Show();
    FindService<eng::Engine>()->scenes().LoadSceneAsync(Game::SCENE_SHOP);
}

// currentLevel and data are not described, because Init and SetLevel supply them at run time.
void LevelSelectorUI::Describe(eng::TypeBuilder<LevelSelectorUI>& t) {
    DescribeFrame(t);
    t.Field("locationText", &LevelSelectorUI::locationText).Field("levelThumb", &LevelSelectorUI::levelThumb);
    t.Field("levelName", &LevelSelectorUI::levelName);
    t.Field("medalContainer", &LevelSelectorUI::medalContainer);
    t.Field("medalContainer2", &LevelSelectorUI::medalContainer2).Field("medals", &LevelSelectorUI::medals);
    t.Field("medalsText", &LevelSelectorUI::medalsText);
    t.Field("prevLoc", &LevelSelectorUI::prevLoc).Field("nextLoc", &LevelSelectorUI::nextLoc);
    t.Field("prevLevel", &LevelSelectorUI::prevLevel).Field("nextLevel", &LevelSelectorUI::nextLevel);
    t.Op("PrevLevel", &LevelSelectorUI::PrevLevel).Op("NextLevel", &LevelSelectorUI::NextLevel);
    t.Op("PrevLocation", &LevelSelectorUI::PrevLocation).Op("NextLocation", &LevelSelectorUI::NextLocation);
    t.Op("StartPlay", &LevelSelectorUI::StartPlay).Op("GoToShop", &LevelSelectorUI::GoToShop);
}

} // namespace game
