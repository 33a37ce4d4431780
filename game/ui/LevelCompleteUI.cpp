/*
 * Fills the completion screen from an attempt's statistics and carries out the choice of where to
 * go next. Init stores the numbers, then writes the texts, colours the medals and moves the rows;
 * it can run before Awake, so both begin by recording the template's places. A click only starts a
 * countdown, which Update runs down before it loads the shop or calls GoOn to pick the next level,
 * the end of the pass or the menu. The two countdowns also serve as the lock that refuses another
 * choice.
 */
#include "game/ui/LevelCompleteUI.h"

#include "game/core/Game.h"
#include "game/core/LoadingScreenUI.h"
#include "game/core/Utils.h"
#include "game/input/InputController.h"
#include "game/lang/Lang.h"
#include "game/level/LevelController.h"
#include "game/ui/FaderUI.h"

#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace game {
namespace {

void SetText(const eng::Handle<eng::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

// Interface objects are placed by their rectangle; anything else by its transform.
eng::Vec2 LocalPlace(const eng::GameObject* object) {
    if (!object) return {0, 0};
    if (const auto* rect = object->GetComponent<eng::RectTransform>()) return rect->anchoredPosition;
    const eng::Vec3 p = object->transform().LocalPosition();
    return {p.x, p.y};
}

// Changes x and y only: an object without a rectangle keeps its depth, because the old z is
// written back.
void SetLocalPlace(eng::GameObject* object, eng::Vec2 place) {
    if (!object) return;
    if (auto* rect = object->GetComponent<eng::RectTransform>()) {
        rect->anchoredPosition = place;
        return;
    }
    const eng::Vec3 p = object->transform().LocalPosition();
    object->transform().SetLocalPosition(eng::Vec3{place.x, place.y, p.z});
}

} // namespace

void LevelCompleteUI::Describe(eng::TypeBuilder<LevelCompleteUI>& t) {
    DescribeFrame(t);
    t.Field("medalsContainer", &LevelCompleteUI::medalsContainer)
        .Field("medalsContainer2", &LevelCompleteUI::medalsContainer2)
        .Field("counters", &LevelCompleteUI::counters)
        .Field("levelName", &LevelCompleteUI::levelName)
        .Field("deathValue", &LevelCompleteUI::deathValue)
        .Field("timeValue", &LevelCompleteUI::timeValue)
        .Field("medalValue", &LevelCompleteUI::medalValue)
        .Field("medals", &LevelCompleteUI::medals)
        .Field("next", &LevelCompleteUI::next)
        .Field("shop", &LevelCompleteUI::shop)
        .Field("medalCount", &LevelCompleteUI::medalCount)
        .Field("nextLevelTimeout", &LevelCompleteUI::nextLevelTimeout)
        .Field("shopTimeout", &LevelCompleteUI::shopTimeout)
        .Op("Show", &LevelCompleteUI::Show)
        .Op("OnNextLevel", &LevelCompleteUI::OnNextLevel)
        .Op("OnShop", &LevelCompleteUI::OnShop);
}

void LevelCompleteUI::Awake() {
    RememberHomes();
    HookButtons();
}

// The first call wins. Init moves the rows after calling this, so an Awake that measured again
// would take a moved place for the template's: after a boss level it would store 75 as
// countersHomeY.
void LevelCompleteUI::RememberHomes() {
    if (homesKnown) return;
    homesKnown = true;
    rowHomeX = LocalPlace(medalsContainer2.Get()).x;
    countersHomeY = LocalPlace(counters.Get()).y;
}

void LevelCompleteUI::HookButtons() {
    // The callbacks hold a handle and look the screen up at each click, so a click does nothing
    // when the handle no longer gives a screen.
    eng::Handle<LevelCompleteUI> self = this;
    auto call = [self](void (LevelCompleteUI::*op)()) {
        return [self, op]() {
            if (LevelCompleteUI* screen = self.Get()) (screen->*op)();
        };
    };
    eng::Button* first = HookButton(next, "next", call(&LevelCompleteUI::OnNextLevel));
    LinkRing({first, HookButton(shop, "shop", call(&LevelCompleteUI::OnShop))}, false);
    if (!defaultSelect) defaultSelect = first;
}

// levelStats and medalCount must be stored before the three steps that follow, which read them;
// newMedals serves one line of text and is not kept.
void LevelCompleteUI::Init(const LevelStats& stats, std::int32_t medalsTaken, std::int32_t newMedals) {
    RememberHomes();
    levelStats = stats;
    medalCount = medalsTaken;
    ShowLines(newMedals);
    ShowMedals();
    PlaceRows();
}

void LevelCompleteUI::ShowLines(std::int32_t newMedals) {
    SetText(deathValue, levelStats.deaths == 0 ? Lang::Get(KEY_NO_DEATH) : std::to_string(levelStats.deaths));
    SetText(timeValue, Utils::IntToTime(levelStats.elapsedTime));
    SetText(levelName,
            Lang::Get(KEY_LEVEL_NAME, PLACEHOLDER, levelStats.levelSO ? levelStats.levelSO->title() : ""));
    SetText(medalValue,
            newMedals <= 0 ? Lang::Get(KEY_NO_MEDALS) : Lang::Get(KEY_NEW_MEDALS, PLACEHOLDER, newMedals));
}

// Colour alone tells the cases apart; no image is switched on or off. With ten images, a level of
// five medals and three taken, images 0 to 2 are opaque white, 3 and 4 half-transparent black, and
// 5 to 9 invisible. The test against the level's total comes last, so it overrides a taken medal
// beyond that total. Without a level the total is 0 and every image is invisible.
void LevelCompleteUI::ShowMedals() {
    const std::int32_t total = levelStats.levelSO ? levelStats.levelSO->medals : 0;
    for (std::size_t i = 0; i < medals.size(); ++i) {
        eng::Image* image = medals[i].Get();
        if (!image) continue;
        const auto index = static_cast<std::int32_t>(i);
        image->color = index < medalCount ? MEDAL_TAKEN : MEDAL_MISSED;
        if (index >= total) image->color = MEDAL_ABSENT;
    }
}

// Each coordinate is written in both cases, moved or home, so filling the screen again for another
// level undoes an earlier shift. Without a level both rows go home.
void LevelCompleteUI::PlaceRows() {
    const LevelSO* level = levelStats.levelSO.get();
    const bool boss = level && level->isBoss;
    // A boss level has no medals to show; its counters take the place the template gives them for that.
    if (medalsContainer) medalsContainer->SetActive(!boss);
    if (eng::GameObject* lines = counters.Get()) {
        eng::Vec2 place = LocalPlace(lines);
        place.y = boss ? BOSS_COUNTERS_Y : countersHomeY;
        SetLocalPlace(lines, place);
    }
    if (eng::GameObject* row = medalsContainer2.Get()) {
        eng::Vec2 place = LocalPlace(row);
        place.x = level && level->medals == 5 ? FIVE_MEDALS_ROW_X : rowHomeX;
        SetLocalPlace(row, place);
    }
}

void LevelCompleteUI::Show() {
    SetActive(true);
}

void LevelCompleteUI::OnNextLevel() {
    // One way on: a second choice while the screen goes black would change scene twice.
    if (nextLevelTimeout > 0 || shopTimeout > 0) return;
    if (FaderUI* fader = FaderUI::GetInstance()) fader->In(0);
    nextLevelTimeout = CHOICE_DELAY;
}

void LevelCompleteUI::OnShop() {
    if (nextLevelTimeout > 0 || shopTimeout > 0) return;
    if (FaderUI* fader = FaderUI::GetInstance()) fader->In(0);
    shopTimeout = CHOICE_DELAY;
}

void LevelCompleteUI::Start() {
    FrameUI::Start();
}

void LevelCompleteUI::Update() {
    // Keeps a control selected after a click on the background, so keys and pads always have one to act on.
    FrameUI::Update();
    if (RunsOut(nextLevelTimeout)) {
        GoOn();
    }
    if (RunsOut(shopTimeout)) {
        // The completed level left the input to nobody; the shop and the levels after it need it back.
        InputController::State().listener = InputController::LISTENER_PLAYER;
        LoadingScreenUI::Show();
        if (eng::Engine* engine = FindService<eng::Engine>()) engine->scenes().LoadScene(Game::SCENE_SHOP);
    }
}

// A missing level and a level with no next one both count as last. Of these, a level for which
// EndsChain is false leads to the menu; the others finish the stage.
void LevelCompleteUI::GoOn() {
    // The completion gave the input to nobody; the next level's character choice reads it as the player's.
    InputController::State().listener = InputController::LISTENER_PLAYER;
    const bool last = !levelStats.levelSO || !levelStats.levelSO->nextLevel;
    Game* game = Game::Instance();
    if (last) {
        if (!game) return;
        // Only the chain's last level ends a pass; a level outside the chain leads back to the menu.
        if (levelStats.levelSO && !levelStats.levelSO->EndsChain(game->GetFirstLevel())) {
            LoadingScreenUI::Show();
            game->StartLevel(nullptr);
            return;
        }
        game->FinishStage();
        return;
    }
    if (LevelController* level = LevelController::Instance()) {
        level->NextLevel();
    } else if (game) {
        game->NextLevel();
    }
}

// Meant for one call a frame, as each call takes off one fixed step. With a step of 0.25, a
// timeout of 1 gives false at 0.75, 0.5 and 0.25, then true once at 0. A timeout at 0 is idle and
// keeps giving false.
bool LevelCompleteUI::RunsOut(float& timeout) {
    if (timeout <= 0) return false;
    timeout -= eng::Time::fixedDeltaTime();
    if (timeout > 0) return false;
    timeout = 0;
    return true;
}

} // namespace game
