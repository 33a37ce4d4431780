/*
 * Flips the whole game through the offered languages and stores the one accepted. The arrows ask
 * Neighbour for a language and pass it to SetSuccrent, which loads it at once, so the preview is
 * already the live language. OnAccept is the only step that saves. Start shows whatever language
 * Lang currently holds.
 */
#include "game/ui/LanguageSelectUI.h"

#include "game/core/LoadingScreenUI.h"
#include "game/lang/Lang.h"
#include "game/ui/CanvasUI.h"
#include "game/ui/FrameUI.h"

#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>

namespace game {

void LanguageSelectUI::Describe(eng::TypeBuilder<LanguageSelectUI>& t) {
    t.Field("icon", &LanguageSelectUI::icon).Field("label", &LanguageSelectUI::label);
    t.Field("mainMenu", &LanguageSelectUI::mainMenu).Field("currentLang", &LanguageSelectUI::currentLang);
    t.Op("Show", &LanguageSelectUI::Show).Op("Hide", &LanguageSelectUI::Hide);
    t.Op("SetSuccrent", &LanguageSelectUI::SetSuccrent);
    t.Op("OnPrevLang", &LanguageSelectUI::OnPrevLang).Op("OnNextLang", &LanguageSelectUI::OnNextLang);
    t.Op("OnAccept", &LanguageSelectUI::OnAccept);
}

void LanguageSelectUI::Start() {
    SetSuccrent(Lang::State().current);
}

void LanguageSelectUI::Update() {
    eng::EventSystem* events = FindService<eng::EventSystem>();
    eng::GameObject* selected = events ? events->CurrentSelectedGameObject() : nullptr;
    // Controls are recognised by object name alone, so renaming the selector's buttons or
    // container in the template would make this pull the selection back every frame.
    if (!selected || selected->Name() == OWN_CONTROL || selected->Name() == OWN_CONTAINER) return;
    if (FrameUI* frame = gameObject()->GetComponent<FrameUI>()) frame->SelectSomething();
}

void LanguageSelectUI::Show() {
    // Hidden before the selection is made, so that the main menu's frame is not among the shown
    // ones asked to select something.
    if (mainMenu) mainMenu->SetActive(false);
    SetShown(true);
    CanvasUI::SelectSomething();
}

void LanguageSelectUI::Hide() {
    if (mainMenu) mainMenu->SetActive(true);
    SetShown(false);
}

void LanguageSelectUI::SetShown(bool shown) {
    // Going through the frame also selects a control on showing; the bare object is merely
    // switched on or off.
    if (FrameUI* frame = gameObject()->GetComponent<FrameUI>())
        frame->SetActive(shown);
    else
        gameObject()->SetActive(shown);
}

void LanguageSelectUI::SetSuccrent(const std::string& lang) {
    currentLang = lang;
    if (icon) icon->sprite = Lang::FLAG_FOLDER + lang;
    Lang::LoadLocale(lang);
    // Read after LoadLocale, so the name comes from the new language's table and not the previous
    // one.
    if (label) label->SetText(Lang::Get(Lang::KEY_CURRENT));
}

void LanguageSelectUI::OnPrevLang() {
    SetSuccrent(Neighbour(-1));
}

void LanguageSelectUI::OnNextLang() {
    SetSuccrent(Neighbour(+1));
}

void LanguageSelectUI::OnAccept() {
    LoadingScreenUI::Show();
    // SavePref is given no language, so the one shown is loaded first.
    Lang::LoadLocale(currentLang);
    Lang::SavePref();
    FindService<eng::Engine>()->scenes().LoadSceneAsync(SCENE_MAIN_MENU);
}

const std::vector<std::string>& LanguageSelectUI::Offered() {
    // The list is built once, on first use, and kept for this component's lifetime. A separate
    // flag marks it as built, so an empty result is not looked up again.
    if (!offeredKnown) {
        offered = Lang::Available();
        offeredKnown = true;
    }
    return offered;
}

std::string LanguageSelectUI::Neighbour(int step) {
    const std::vector<std::string>& languages = Offered();
    // With no table at all there is nothing to flip to; the language shown stays.
    if (languages.empty()) return currentLang;
    const int count = static_cast<int>(languages.size());
    auto it = std::find(languages.begin(), languages.end(), currentLang);
    if (it == languages.end()) return step > 0 ? languages.front() : languages.back();
    const int index = static_cast<int>(it - languages.begin());
    // Adding `count` before the second remainder keeps the index from going negative, since %
    // keeps the sign in C++. With three languages, stepping back from 0 gives -1, then 2, the last
    // one; stepping forward from 2 gives 3, then 0.
    return languages[static_cast<std::size_t>(((index + step) % count + count) % count)];
}

} // namespace game
