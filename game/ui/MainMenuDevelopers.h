#pragma once
// The splash before the main menu, once per run of the program: the developers' logos in a random order, then
// the game's own logo, each faded in from black, held, and faded out; any key hurries the logo up. When the
// last one has gone the menu shows through the fading black.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"

#include <vector>

namespace game {

class MainMenuDevelopers : public eng::Component {
public:
    static constexpr float duration = 2;    // seconds a logo is up, fades included
    static constexpr float fadeTime = 0.1f; // seconds of each fade
    static constexpr float START_PHASE = -0.5f;

    eng::Handle<eng::Image> fader;
    std::vector<eng::Handle<eng::GameObject>> devLogos;
    eng::Handle<eng::GameObject> mainLogo;
    eng::Handle<eng::GameObject> currentLogo;
    float phase = START_PHASE;
    bool hide = false;

    static void Describe(eng::TypeBuilder<MainMenuDevelopers>& t);

    // The black's alpha at a moment of a logo's time: clearing over the first fade, dark again over the last.
    static float LogoAlpha(float phase);

protected:
    void Start() override;
    void Update() override;

private:
    void NextLogo();
    void Show(eng::GameObject* logo);
    void SetAlpha(float alpha);
    void Remove();
    static bool AnyPress();

    bool mainLogoShown = false;
};

} // namespace game
