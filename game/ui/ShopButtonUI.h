#pragma once
// One upgrade button of the shop: a character's hit-point or ability line. It shows the next step's icon and
// price (red when the medals do not reach it), three points for the level (0, 1, 2: one to three lit), and
// at level 2 its maximum look, where it sells nothing more. A click asks the shop to confirm, or plays
// "error1" when the medals are short; Buy spends the medals, raises the level and stores the record at once.
//
// It keeps the character's name, not a pointer into the record: the record is looked up on each use.
#include "game/core/PlayerSO.h"
#include "game/core/ProductSO.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace game {

struct CharacterData;
struct SaveData;

class ShopButtonUI : public eng::Component,
                     public eng::IPointerEnterHandler,
                     public eng::IPointerExitHandler {
public:
    static constexpr const char* TYPE_NAME = "ShopButtonUI";
    static constexpr const char* TYPE_HP = "hp";
    static constexpr const char* TYPE_ABILITY = "ability";
    static constexpr const char* SOUND_ERROR = "error1";
    static constexpr std::int32_t MAX_LEVEL = 2;

    eng::Handle<eng::Text> price;
    eng::Handle<eng::Image> icon;
    eng::Handle<eng::GameObject> levelMax;
    eng::Handle<eng::GameObject> levelNotMax;
    eng::Handle<eng::Image> point1;
    eng::Handle<eng::Image> point2;
    eng::Handle<eng::Image> point3;
    std::string pointOn;
    std::string pointOff;
    eng::Handle<eng::Button> button; // empty: the Button of its own object
    std::string type = TYPE_HP;
    bool mouseOnFocus = false;
    // Set by the shop for a character who has not joined the party yet: nothing is sold.
    bool locked = false;

    static void Describe(eng::TypeBuilder<ShopButtonUI>& t);

    // Shows the line of `player`'s kind `kind` ("hp" or "ability") at the record's level.
    void Init(std::shared_ptr<PlayerSO> player, const std::string& kind);
    // The record's level of this line, 0..2; 0 without a record or an entry.
    std::int32_t Level() const;
    // The step offered now: the line's first at level 0, its next at levels 1 and 2; none without one.
    std::shared_ptr<ProductSO> Product() const;
    bool IsMax() const { return Level() >= MAX_LEVEL; }
    // What a purchase needs: a character who has joined, with an entry in the record, a product, and a level
    // below 2.
    bool CanSell() const;
    void OnClick();
    // Spends the price, raises the level the product names, stores the record; refused (false, nothing
    // changed) when the line cannot sell or the medals are short.
    bool Buy();
    void OnMouseEnter() { mouseOnFocus = true; }
    void OnMouseOut() { mouseOnFocus = false; }
    void OnPointerEnter(const eng::PointerEventData&) override { OnMouseEnter(); }
    void OnPointerExit(const eng::PointerEventData&) override { OnMouseOut(); }

    // The record in play and the character's entry, or none.
    static SaveData* Record();
    CharacterData* Entry() const;

protected:
    void Start() override;
    void Update() override;

private:
    void Show();

    std::shared_ptr<PlayerSO> player;
    eng::Color defColor = eng::Color::White();
    bool hooked = false;
};

} // namespace game
