#pragma once
// The upgrade shop: one character at a time (the name button cycles Gorvan, Drubek, Marvik), its two upgrade
// buttons, the description of the focused one, the medals left to spend, and a confirmation before each
// purchase; "back" (or "no") cancels it and spends nothing. Its music and ambience are its own. Play goes
// on with the slot's next level, Menu back to the main menu, both through the loading screen.
#include "game/core/PlayerSO.h"
#include "game/ui/FrameUI.h"
#include "game/ui/ShopButtonUI.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

struct SaveData;

// An empty marker of the phone layout's description panel.
class ShopDescriptionMobile : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "ShopDescriptionMobile";
    static void Describe(eng::TypeBuilder<ShopDescriptionMobile>&) {}
};

class ShopUI : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "ShopUI";
    static constexpr const char* MUSIC = "Shop2";
    static constexpr float MUSIC_VOLUME = 0.5f;
    static constexpr const char* AMBIENT = "Shop";
    static constexpr float AMBIENT_VOLUME = 0.25f;
    static constexpr const char* ORDER[3] = {"Gorvan", "Drubek", "Marvik"};
    // The one who joins the party late, and the text shown on his lines until he has.
    static constexpr const char* LATE_JOINER = "Drubek";
    static constexpr const char* LATE_JOINER_TEMPLATE = "Characters/Drubek";
    static constexpr const char* KEY_LOCKED = "shop-locked";
    // Canvas units from a character's picture up to the arrow over it.
    static constexpr float ARROW_RISE = 110;

    static inline eng::Handle<ShopUI> instance;

    std::vector<std::shared_ptr<PlayerSO>> players;
    std::shared_ptr<PlayerSO> currentPlayer;
    eng::Handle<eng::Text> characterName;
    eng::Handle<ShopButtonUI> hpButton;
    eng::Handle<ShopButtonUI> abilityButton;
    eng::Handle<eng::Text> description;
    eng::Handle<eng::Text> medalsCount;
    eng::Handle<FrameUI> main;
    eng::Handle<FrameUI> confirm;
    eng::Handle<eng::Text> confirmMessage;
    eng::Handle<eng::Button> prevButton;
    eng::Handle<eng::Button> nextButton;
    eng::Handle<eng::Button> playButton;
    eng::Handle<eng::Button> menuButton;
    eng::Handle<eng::Button> yesButton;
    eng::Handle<eng::Button> noButton;
    // The three on the shop's stage, the chosen one lit and marked by the arrow above it.
    eng::Handle<eng::Image> drubek;
    eng::Handle<eng::Image> gorvan;
    eng::Handle<eng::Image> marvik;
    eng::Handle<eng::Image> arrow;
    // Each hero's picture on the stage when not chosen and when chosen; a hero without them shows its
    // image's own sprite, dimmed when not chosen.
    std::string drubekDefault;
    std::string drubekSelected;
    std::string gorvanDefault;
    std::string gorvanSelected;
    std::string marvikDefault;
    std::string marvikSelected;

    static void Describe(eng::TypeBuilder<ShopUI>& t);

    void SetPlayer(const std::string& name);
    void Init();
    std::shared_ptr<PlayerSO> GetPlayerSO(const std::string& name) const;
    ShopButtonUI* SelectedButton() const { return selectedButton.Get(); }
    bool IsConfirming() const { return selectedButton.Get() != nullptr; }
    // The button asks for the confirmation of its purchase.
    void AskToConfirm(ShopButtonUI* button);

    void OnNextCharacter();
    void OnPrevCharacter();
    void OnBuy();
    void OnCancel();
    void OnPlay();
    void OnMenu();

    // The text key describing a line at a level: "shop-<character>-<kind>-<level + 1>".
    static std::string DescriptionKey(const std::string& character, const std::string& kind,
                                      std::int32_t level);
    // Reaches the character's UPGRAGE_*_MAX once both its lines are at 2, and UPGRAGE_ALL_MAX once every
    // character of the record is.
    static void ReachUpgradeAchievements(const SaveData& record, const std::string& character);
    // Drubek has joined once the record has passed a level that offers him; the others always have.
    bool HasJoined(const std::string& character) const;
    std::string RandomJoinedCharacter() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Cycle(int step);
    void ShowFrame(bool confirming);
    void Hook(const eng::Handle<eng::Button>& button, void (ShopUI::*handler)());
    ShopButtonUI* Focused() const;

    eng::Handle<ShopButtonUI> selectedButton;
    bool leaving = false;
};

} // namespace game
