/*
 * Keeps the text of the save warning up to date and draws it as an overlay. EndFrame derives the
 * text anew from the store each frame, and the overlay callback draws whatever was derived last,
 * so the notice needs no event to appear or vanish.
 */
#include "game/ui/SaveNotice.h"

#include "engine/assets/Resources.h"
#include "engine/store/Store.h"
#include "game/lang/Lang.h"
#include "game/run/RunServices.h"

namespace game {
namespace {

// Before the first table is loaded (a store refused at start-up) the notice still shows, in English.
std::string Localized(const char* key, const char* english, const std::string& reason) {
    const LangState* lang = RunServices().Find<LangState>(); // none before a run is attached
    if (!lang || !lang->locale) {
        std::string text = english;
        // The English text must contain the placeholder, since replace throws when find comes back
        // empty-handed. With the reason "disk full", "(reason)" goes whole, its parentheses
        // included.
        return text.replace(text.find(SaveNotice::REASON_PLACEHOLDER),
                            std::string(SaveNotice::REASON_PLACEHOLDER).size(), reason);
    }
    return Lang::Get(key, SaveNotice::REASON_PLACEHOLDER, reason);
}

} // namespace

std::string SaveNoticeText(const eng::Store& store) {
    // A store without a file has nowhere to save to, so there is nothing to warn about.
    if (store.File().empty()) return "";
    // Tested before the plain failure, because both cases carry a problem text and this one needs
    // the other wording.
    if (store.SavingOff())
        return Localized(SaveNotice::KEY_SAVE_UNREADABLE,
                         "Saves cannot be read ((reason)): this run saves nothing, so they stay as they are",
                         store.SaveProblem());
    if (!store.SaveProblem().empty())
        return Localized(SaveNotice::KEY_SAVE_FAILED, "Progress could not be saved: (reason)",
                         store.SaveProblem());
    return "";
}

SaveNotice::SaveNotice(eng::Engine& e, eng::RenderSystem& r)
    : engine(e), render(r), drawn(e.resources().Root()) {
    overlay = render.AddOverlay(
        [this](SDL_Renderer* renderer, int w, int h) { drawn.Draw(renderer, w, h, shown, false); },
        OVERLAY_ORDER);
}

SaveNotice::~SaveNotice() {
    // The callback holds this object's address, so it has to go before the object does.
    render.RemoveOverlay(overlay);
}

void SaveNotice::EndFrame() {
    shown = SaveNoticeText(engine.store());
}

} // namespace game
