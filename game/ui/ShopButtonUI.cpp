/*
 * Sells one of two upgrades, ability or health, for one character. Init binds the button to a
 * character and a kind, and the level, product and price are then looked up afresh from the save
 * record on each use. A click only checks the sale and hands the button to the shop for
 * confirmation; Buy performs it, raising the level and the spent medals together, and then redraws
 * and saves. Without a game, a record or a character the lookups give null, and nothing can be
 * sold.
 */
#include "game/ui/ShopButtonUI.h"

#include "game/audio/AudioController.h"
#include "game/core/CharacterData.h"
#include "game/core/Game.h"
#include "game/core/SaveData.h"
#include "game/ui/ShopUI.h"

namespace game {

void ShopButtonUI::Describe(eng::TypeBuilder<ShopButtonUI>& t) {
    t.Field("price", &ShopButtonUI::price)
        .Field("icon", &ShopButtonUI::icon)
        .Field("levelMax", &ShopButtonUI::levelMax)
        .Field("levelNotMax", &ShopButtonUI::levelNotMax)
        .Field("point1", &ShopButtonUI::point1)
        .Field("point2", &ShopButtonUI::point2)
        .Field("point3", &ShopButtonUI::point3)
        .Field("pointOn", &ShopButtonUI::pointOn)
        .Field("pointOff", &ShopButtonUI::pointOff)
        .Field("button", &ShopButtonUI::button)
        // "type" names the component in a scene file: the line is "upgradeType" there.
        .Field("upgradeType", &ShopButtonUI::type)
        .Field("mouseOnFocus", &ShopButtonUI::mouseOnFocus);
    t.Op("OnClick", &ShopButtonUI::OnClick)
        .Op("OnMouseEnter", &ShopButtonUI::OnMouseEnter)
        .Op("OnMouseOut", &ShopButtonUI::OnMouseOut);
}

SaveData* ShopButtonUI::Record() {
    Game* game = Game::Instance();
    return game ? game->PlayerData().SaveData() : nullptr;
}

CharacterData* ShopButtonUI::Entry() const {
    SaveData* record = Record();
    return record && player ? record->GetCharacter(player->name) : nullptr;
}

void ShopButtonUI::Start() {
    // The colour set in the scene is remembered here, because Update paints over it while the
    // player is short of medals.
    if (eng::Text* p = price.Get()) defColor = p->color;
    if (!button) button = gameObject()->GetComponent<eng::Button>(); // by default the button it sits on
    if (eng::Button* b = button.Get(); b && !hooked) {
        // The flag keeps the handler from being added twice, which would make one click act as
        // two. The handler holds a handle rather than a bare pointer, so a click after this
        // component is gone does nothing.
        hooked = true;
        eng::Handle<ShopButtonUI> self(this);
        b->onClicked.Add([self] {
            if (ShopButtonUI* s = self.Get()) s->OnClick();
        });
    }
}

void ShopButtonUI::Init(std::shared_ptr<PlayerSO> who, const std::string& kind) {
    player = std::move(who);
    type = kind;
    Show();
}

std::int32_t ShopButtonUI::Level() const {
    const CharacterData* entry = Entry();
    if (!entry) return 0;
    // Clamped, so a stored level out of range cannot upset the points or the maximum test. Any
    // kind other than the ability counts as health.
    return std::clamp(type == TYPE_ABILITY ? entry->abilityLevel : entry->hpLevel, 0, MAX_LEVEL);
}

std::shared_ptr<ProductSO> ShopButtonUI::Product() const {
    if (!player) return nullptr;
    std::shared_ptr<ProductSO> first = type == TYPE_ABILITY ? player->productAbility : player->productHP;
    if (!first) return nullptr;
    // The products form a chain: level 0 offers the first, any higher level the one after it. At
    // the maximum this can still return a product, which is why the callers that sell test IsMax
    // as well.
    return Level() == 0 ? first : first->next;
}

bool ShopButtonUI::CanSell() const {
    return !locked && Entry() && Product() && !IsMax();
}

void ShopButtonUI::Show() {
    const std::int32_t level = Level();
    if (eng::GameObject* o = levelMax.Get()) o->SetActive(level >= MAX_LEVEL);
    if (eng::GameObject* o = levelNotMax.Get()) o->SetActive(level < MAX_LEVEL);
    std::shared_ptr<ProductSO> product = Product();
    if (eng::Text* p = price.Get()) p->SetText(product && !locked ? std::to_string(product->price) : "-");
    if (eng::Image* i = icon.Get(); i && product && !product->icon.empty()) i->sprite = product->icon;
    // The points run one ahead of the level: level 0 lights one, level 1 two, and level 2 all
    // three.
    const bool lit[3] = {true, level >= 1, level >= 2};
    eng::Handle<eng::Image>* points[3] = {&point1, &point2, &point3};
    for (int i = 0; i < 3; ++i)
        if (eng::Image* p = points[i]->Get()) p->sprite = lit[i] ? pointOn : pointOff;
}

// Checked each frame, so the price turns red or back as soon as the medals change, for instance
// through a purchase on another button.
void ShopButtonUI::Update() {
    eng::Text* p = price.Get();
    if (!p) return;
    const SaveData* record = Record();
    std::shared_ptr<ProductSO> product = Product();
    const bool short_ = record && product && record->medals() < product->price;
    p->color = short_ ? eng::Color{1, 0.25f, 0.25f, 1} : defColor;
}

void ShopButtonUI::OnClick() {
    if (!CanSell()) return; // at the maximum, or nothing to sell: the click does nothing
    const SaveData* record = Record();
    // Product() cannot be null here, since CanSell has just required one. Too few medals gives the
    // error sound and no dialog.
    if (!record || record->medals() < Product()->price) {
        AudioController::PlaySound(SOUND_ERROR, 1, 1);
        return;
    }
    if (ShopUI* shop = ShopUI::instance.Get()) shop->AskToConfirm(this);
}

// Tests everything again instead of relying on OnClick, as the confirmation lies in between. False
// means that nothing was changed.
bool ShopButtonUI::Buy() {
    SaveData* record = Record();
    CharacterData* entry = Entry();
    std::shared_ptr<ProductSO> product = Product();
    if (locked || !record || !entry || !product || IsMax() || record->medals() < product->price) return false;
    // The product was fetched before the level goes up; asking again afterwards could return the
    // next one with another price. Its own type, not the button's, decides which level rises.
    record->spentMedals += product->price;
    if (product->type == ProductType::Ability)
        entry->abilityLevel = std::min(entry->abilityLevel + 1, MAX_LEVEL);
    else
        entry->hpLevel = std::min(entry->hpLevel + 1, MAX_LEVEL);
    Show();
    ShopUI::ReachUpgradeAchievements(*record, player->name);
    // Saved last, so the spending and the new level reach the save together.
    if (Game* game = Game::Instance()) game->PlayerData().Save();
    return true;
}

} // namespace game
