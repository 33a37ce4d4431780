#pragma once
// The language screen of the main menu: the player flips through the languages, each applied to the whole
// game at once (unsaved), and accepts one, which is stored and reloads the main menu. Leaving without
// accepting keeps the last language shown for this run only. Languages whose tables do not load are not
// offered.
//
// It sits on the selector's menu frame (FrameUI), which shows and hides it and keeps a control selected. The
// selector's own controls are named "Button" (the arrows and the accept button) or "Container": a selection
// on anything else (a menu control behind it, picked by the pointer) is taken back at once.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace game {

class LanguageSelectUI : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "LanguageSelectUI";
    static constexpr const char* SCENE_MAIN_MENU = "MainMenu";
    static constexpr const char* OWN_CONTROL = "Button";
    static constexpr const char* OWN_CONTAINER = "Container";

    eng::Handle<eng::Image> icon;          // the flag of the language shown
    eng::Handle<eng::Text> label;          // the language's name in itself
    eng::Handle<eng::GameObject> mainMenu; // hidden while the selector is up
    std::string currentLang;               // the language shown now

    static void Describe(eng::TypeBuilder<LanguageSelectUI>& t);

    // Hides the main menu, shows the selector's frame and has every shown menu frame select something.
    void Show();
    // Shows the main menu again and hides the selector; the last language shown stays loaded.
    void Hide();
    // Shows `lang`: its flag, its table loaded for the whole game (not stored), its own name on the label.
    void SetSuccrent(const std::string& lang);
    void OnPrevLang();
    void OnNextLang();
    // Stores the language shown and reloads the main menu in it.
    void OnAccept();

    // The languages the selector flips through: those of Lang::langArr whose tables load.
    const std::vector<std::string>& Offered();

protected:
    void Start() override;
    void Update() override;

private:
    // Shows or hides the selector through its frame, or its object when it has none.
    void SetShown(bool shown);
    // The offered language `step` places from `currentLang`; from a language not offered, the first
    // (stepping forward) or the last (stepping back).
    std::string Neighbour(int step);

    std::vector<std::string> offered;
    bool offeredKnown = false;
};

} // namespace game
