/*
 * Drives the upgrade screen from one piece of state, the chosen character: SetPlayer looks a name
 * up, and Init redraws the name, the stage and both upgrade buttons from it. A purchase runs
 * through selectedButton, which AskToConfirm sets and OnBuy or OnCancel clears; while it is set,
 * cycling, playing and going to the menu are refused. Update rewrites the description and the
 * medal count each time, so a purchase need not notify the screen. Both exits set the leaving
 * flag, which is not cleared here, so the first one taken wins.
 */
#include "game/ui/ShopUI.h"

#include "game/achievements/Achievements.h"
#include "game/audio/AudioController.h"
#include "game/core/CharacterData.h"
#include "game/core/Game.h"
#include "game/core/LevelSO.h"
#include "game/core/LoadingScreenUI.h"
#include "game/core/SaveData.h"
#include "game/input/InputController.h"
#include "game/lang/Lang.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace game {

namespace {

std::string Lower(std::string s) {
    // The lambda takes an unsigned char because tolower is undefined for negative values, which a
    // plain char outside ASCII may hold.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

void ReachOnce(const std::string& key) {
    // The check keeps an achievement already held from being reached again when the caller runs
    // twice on the same record.
    if (!Achievements::IsReached(key)) Achievements::Reach(key);
}

} // namespace

void ShopUI::Describe(eng::TypeBuilder<ShopUI>& t) {
    t.Field("players", &ShopUI::players)
        .Field("currentPlayer", &ShopUI::currentPlayer)
        .Field("characterName", &ShopUI::characterName)
        .Field("hpButton", &ShopUI::hpButton)
        .Field("abilityButton", &ShopUI::abilityButton)
        .Field("description", &ShopUI::description)
        .Field("medalsCount", &ShopUI::medalsCount)
        .Field("main", &ShopUI::main)
        .Field("confirm", &ShopUI::confirm)
        .Field("confirmMessage", &ShopUI::confirmMessage)
        .Field("prevButton", &ShopUI::prevButton)
        .Field("nextButton", &ShopUI::nextButton)
        .Field("playButton", &ShopUI::playButton)
        .Field("menuButton", &ShopUI::menuButton)
        .Field("yesButton", &ShopUI::yesButton)
        .Field("noButton", &ShopUI::noButton)
        .Field("drubek", &ShopUI::drubek)
        .Field("gorvan", &ShopUI::gorvan)
        .Field("marvik", &ShopUI::marvik)
        .Field("arrow", &ShopUI::arrow)
        .Field("drubekDefault", &ShopUI::drubekDefault)
        .Field("drubekSelected", &ShopUI::drubekSelected)
        .Field("gorvanDefault", &ShopUI::gorvanDefault)
        .Field("gorvanSelected", &ShopUI::gorvanSelected)
        .Field("marvikDefault", &ShopUI::marvikDefault)
        .Field("marvikSelected", &ShopUI::marvikSelected);
    t.Op("OnNextCharacter", &ShopUI::OnNextCharacter)
        .Op("OnPrevCharacter", &ShopUI::OnPrevCharacter)
        .Op("OnBuy", &ShopUI::OnBuy)
        .Op("OnCancel", &ShopUI::OnCancel)
        .Op("OnPlay", &ShopUI::OnPlay)
        .Op("OnMenu", &ShopUI::OnMenu);
}

void ShopUI::Hook(const eng::Handle<eng::Button>& button, void (ShopUI::*handler)()) {
    eng::Button* b = button.Get();
    if (!b) return;
    // The callback holds a handle instead of a bare this: a click that arrives after the shop is
    // gone finds it empty and does nothing.
    eng::Handle<ShopUI> self(this);
    b->onClicked.Add([self, handler] {
        if (ShopUI* s = self.Get()) (s->*handler)();
    });
}

void ShopUI::Start() {
    instance = this;
    Hook(prevButton, &ShopUI::OnPrevCharacter);
    Hook(nextButton, &ShopUI::OnNextCharacter);
    Hook(playButton, &ShopUI::OnPlay);
    Hook(menuButton, &ShopUI::OnMenu);
    Hook(yesButton, &ShopUI::OnBuy);
    Hook(noButton, &ShopUI::OnCancel);
    // A player already set by the scene is kept and only needs drawing; otherwise one is picked,
    // and SetPlayer calls Init itself.
    if (!currentPlayer)
        SetPlayer(RandomJoinedCharacter());
    else
        Init();
    ShowFrame(false);
    AudioController::LoopMusic(MUSIC, MUSIC_VOLUME);
    AudioController::LoopAmbient(AMBIENT, AMBIENT_VOLUME);
}

void ShopUI::OnDestroy() {
    // A shop started later has already put itself in instance, and the end of this one must not
    // clear that.
    if (instance.Get() == this) instance.Reset();
}

std::shared_ptr<PlayerSO> ShopUI::GetPlayerSO(const std::string& name) const {
    for (const std::shared_ptr<PlayerSO>& p : players)
        if (p && p->name == name) return p;
    return nullptr;
}

// A name that is not in players changes nothing: the current character and the screen stay as they
// were.
void ShopUI::SetPlayer(const std::string& name) {
    if (std::shared_ptr<PlayerSO> p = GetPlayerSO(name)) {
        currentPlayer = p;
        Init();
    }
}

void ShopUI::Init() {
    if (!currentPlayer) return;
    if (eng::Text* t = characterName.Get())
        t->SetText(currentPlayer->character ? currentPlayer->character->title() : currentPlayer->name);
    struct StageHero {
        const char* name;
        eng::Image* image;
        const std::string& normal;
        const std::string& selected;
    };
    // The entries refer to the string members without copying them, so this table must stay local
    // to the call.
    const StageHero stage[3] = {{"Drubek", drubek.Get(), drubekDefault, drubekSelected},
                                {"Gorvan", gorvan.Get(), gorvanDefault, gorvanSelected},
                                {"Marvik", marvik.Get(), marvikDefault, marvikSelected}};
    for (const StageHero& hero : stage) {
        eng::Image* image = hero.image;
        // A hero without an image is skipped whole, the arrow included: if that hero is chosen,
        // the arrow stays where it was.
        if (!image) continue;
        const bool chosen = currentPlayer->name == hero.name;
        const std::string& picture = chosen ? hero.selected : hero.normal;
        if (!picture.empty()) {
            image->sprite = picture;
            // White also clears the dimming that an earlier pass without a picture may have left
            // on the image.
            image->color = eng::Color::White();
        } else {
            image->color = chosen ? eng::Color::White() : eng::Color{0.45f, 0.45f, 0.55f, 1};
        }
        auto* from = image->gameObject()->GetComponent<eng::RectTransform>();
        auto* to = arrow ? arrow->gameObject()->GetComponent<eng::RectTransform>() : nullptr;
        // Anchored positions are copied as they are, so the arrow lands over the hero only if both
        // share a parent and anchors. A picture at y 200 puts the arrow at 310.
        if (chosen && from && to)
            to->anchoredPosition = {from->anchoredPosition.x, from->anchoredPosition.y + ARROW_RISE};
    }
    const bool locked = !HasJoined(currentPlayer->name);
    // The lock is written before the buttons' Init below, so that they are set up with the new
    // character's state and not the previous one's.
    for (ShopButtonUI* b : {hpButton.Get(), abilityButton.Get()})
        if (b) b->locked = locked;
    if (ShopButtonUI* b = hpButton.Get()) b->Init(currentPlayer, ShopButtonUI::TYPE_HP);
    if (ShopButtonUI* b = abilityButton.Get()) b->Init(currentPlayer, ShopButtonUI::TYPE_ABILITY);
}

void ShopUI::Cycle(int step) {
    if (!currentPlayer) return;
    for (int i = 0; i < 3; ++i)
        if (currentPlayer->name == ORDER[i]) {
            // Adding 3 keeps the operand from going negative, since % keeps the sign in C++. Back
            // from Gorvan: 0 - 1 + 3 = 2, Marvik. Forward from Marvik: 2 + 1 + 3 = 6, and 6 % 3 =
            // 0, Gorvan.
            SetPlayer(ORDER[(i + step + 3) % 3]);
            return;
        }
    // A character outside ORDER has no neighbours, so the screen is only redrawn.
    Init();
}

void ShopUI::OnNextCharacter() {
    if (!IsConfirming()) Cycle(1);
}

void ShopUI::OnPrevCharacter() {
    if (!IsConfirming()) Cycle(-1);
}

void ShopUI::AskToConfirm(ShopButtonUI* button) {
    if (!button || leaving) return;
    selectedButton = button;
    // The price is read here for the message alone, as 0 without a product; the spending is left
    // to Buy.
    std::shared_ptr<ProductSO> product = button->Product();
    if (eng::Text* t = confirmMessage.Get())
        t->SetText(Lang::Get("shop-confirm", "(price)", product ? product->price : 0));
    ShowFrame(true);
}

void ShopUI::OnBuy() {
    // The result is not looked at: a refused purchase closes the confirmation just as a completed
    // one does.
    if (ShopButtonUI* b = selectedButton.Get()) b->Buy();
    selectedButton.Reset();
    ShowFrame(false);
}

void ShopUI::OnCancel() {
    selectedButton.Reset();
    ShowFrame(false);
}

void ShopUI::ShowFrame(bool confirming) {
    if (FrameUI* c = confirm.Get()) c->SetActive(confirming);
    if (FrameUI* m = main.Get()) m->SetActive(!confirming);
}

void ShopUI::OnPlay() {
    if (leaving || IsConfirming()) return;
    Game* game = Game::Instance();
    const SaveData* record = game ? game->PlayerData().SaveData() : nullptr;
    if (!game || !record) {
        // leaving must still be false here, because OnMenu returns at once when it is set and this
        // fallback would then do nothing.
        OnMenu();
        return;
    }
    leaving = true;
    LoadingScreenUI::Show();
    game->Pause(false);
    game->ContinueGame(record->slot);
}

void ShopUI::OnMenu() {
    if (leaving || IsConfirming()) return;
    // The load is asynchronous, so the shop may go on receiving clicks; the flag makes both exits
    // ignore them.
    leaving = true;
    LoadingScreenUI::Show();
    if (Game* game = Game::Instance()) game->Pause(false);
    if (auto* engine = FindService<eng::Engine>()) engine->scenes().LoadSceneAsync(Game::SCENE_MAIN_MENU);
}

std::string ShopUI::DescriptionKey(const std::string& character, const std::string& kind,
                                   std::int32_t level) {
    // Levels count from 0 and keys from 1: "Gorvan", "hp" at level 0 gives "shop-gorvan-hp-1", and
    // level 2 ends in "-3".
    return "shop-" + Lower(character) + "-" + kind + "-" + std::to_string(level + 1);
}

// The mouse takes precedence over the keyboard or pad selection. With the hp button selected and
// the mouse on the ability button, the first test fails and the ability button is returned;
// without the mouse, the selected one is. If both report the mouse, hp wins because it is tested
// first.
ShopButtonUI* ShopUI::Focused() const {
    ShopButtonUI* hp = hpButton.Get();
    ShopButtonUI* ability = abilityButton.Get();
    const auto* events = services().Find<eng::EventSystem>();
    const eng::GameObject* selected = events ? events->CurrentSelectedGameObject() : nullptr;
    auto isSelected = [selected](const ShopButtonUI* b) {
        return b && selected && b->button && b->button->gameObject() == selected;
    };
    if (hp && (hp->mouseOnFocus || (isSelected(hp) && !(ability && ability->mouseOnFocus)))) return hp;
    if (ability && (ability->mouseOnFocus || (isSelected(ability) && !(hp && hp->mouseOnFocus))))
        return ability;
    return nullptr;
}

void ShopUI::Update() {
    if (IsConfirming() && InputController::GetButtonDown(InputController::BUTTON_BACK)) OnCancel();
    const ShopButtonUI* focus = Focused();
    // The order of the tests matters: without a focus or a player the text is emptied before
    // either is dereferenced, and a locked line shows its notice whatever its level.
    if (eng::Text* d = description.Get())
        d->SetText(!focus || !currentPlayer ? std::string()
                   : focus->locked
                       ? Lang::Get(KEY_LOCKED)
                       : Lang::Get(DescriptionKey(currentPlayer->name, focus->type, focus->Level())));
    if (eng::Text* m = medalsCount.Get()) {
        const SaveData* record = ShopButtonUI::Record();
        m->SetText(std::to_string(record ? record->medals() : 0));
    }
}

// The shop opens on a hero of the party: opening on one who has not joined yet shows nothing to buy.
std::string ShopUI::RandomJoinedCharacter() const {
    std::vector<std::string> joined;
    for (const char* name : ORDER)
        if (HasJoined(name)) joined.emplace_back(name);
    if (joined.empty()) return ORDER[0];
    // The index relies on Range leaving out its upper bound: with three names joined it must give
    // 0, 1 or 2.
    return joined[std::size_t(eng::Random::Effects().Range(0, int(joined.size())))];
}

// The answer is worked out from the record on each call and not stored, so it follows the levels
// as they are passed. Without a record or an engine the late joiner counts as not joined.
bool ShopUI::HasJoined(const std::string& character) const {
    if (character != LATE_JOINER) return true;
    const SaveData* record = ShopButtonUI::Record();
    auto* engine = FindService<eng::Engine>();
    if (!record || !engine) return false;
    eng::Resources& resources = engine->resources();
    for (const LevelData& level : record->levels) {
        if (!level.passed) continue;
        const std::string path = "SO/Levels/" + level.nameSO;
        // A record may name a level whose data file does not exist; such a level is passed over
        // instead of loaded.
        if (!resources.Exists(path, ".json")) continue;
        std::shared_ptr<LevelSO> so = resources.Load<LevelSO>(path);
        if (so && std::find(so->characters.begin(), so->characters.end(), LATE_JOINER_TEMPLATE) !=
                      so->characters.end())
            return true;
    }
    return false;
}

void ShopUI::ReachUpgradeAchievements(const SaveData& record, const std::string& character) {
    const CharacterData* entry = record.GetCharacter(character);
    if (!entry || entry->hpLevel < 2 || entry->abilityLevel < 2) return;
    // For "Gorvan" the key is "UPGRAGE_GORVAN_MAX".
    ReachOnce("UPGRAGE_" + [&] {
        std::string up = character;
        std::transform(up.begin(), up.end(), up.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        return up;
    }() + "_MAX");
    // The first character short of level 2 on either line ends the method. The list cannot be
    // empty here, since an entry was found in the record above.
    for (const CharacterData& c : record.characters)
        if (c.hpLevel < 2 || c.abilityLevel < 2) return;
    ReachOnce("UPGRAGE_ALL_MAX");
}

} // namespace game
