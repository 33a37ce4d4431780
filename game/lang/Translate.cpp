/*
 * Puts a key's translation into the Text on the same object and keeps it current by comparing
 * version numbers. Start makes the first translation; after that OnEnable and Update translate
 * again only when shownVersion differs from Lang::Version(). RefreshAll skips that comparison and
 * translates every instance at once.
 */
#include "game/lang/Translate.h"

#include "game/lang/ControlText.h"
#include "game/lang/Lang.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/Engine.h"
#include "engine/text/TextCase.h"
#include "engine/ui/Text.h"
#include "game/run/RunServices.h"

namespace game {

void Translate::Describe(eng::TypeBuilder<Translate>& t) {
    t.Field("key", &Translate::key)
        .Field("uppercase", &Translate::uppercase)
        .Field("controls", &Translate::controls);
    t.Op("UpdateTranslation", &Translate::UpdateTranslation);
}

void Translate::UpdateTranslation() {
    // Recorded before the early returns, so an object with no key or no Text is not tried again on
    // each frame, only after the next version change.
    shownVersion = Lang::Version();
    if (key.empty()) return;
    eng::Text* text = gameObject()->GetComponent<eng::Text>();
    if (!text) return;
    std::string translation = Lang::Get(key);
    // Placeholders are expanded before the capitals are applied, so the control names end up in
    // capitals too.
    if (!controls.empty()) translation = ExpandControls(translation, controls);
    text->SetText(uppercase ? eng::TextCase::ToUpper(translation) : std::move(translation));
}

void Translate::RefreshAll() {
    eng::Engine* engine = RunServices().Find<eng::Engine>();
    if (!engine) return;
    for (Translate* translate : engine->world().FindObjectsOfType<Translate>(true))
        translate->UpdateTranslation();
}

void Translate::Start() {
    started = true;
    UpdateTranslation();
}

void Translate::OnEnable() {
    // A text hidden while the language changed catches up when it shows again.
    if (started) RefreshIfStale();
}

void Translate::Update() {
    RefreshIfStale();
}

void Translate::RefreshIfStale() {
    if (shownVersion != Lang::Version()) UpdateTranslation();
}

} // namespace game
