#include "game/ui/SaveNotice.h"

#include "engine/assets/Resources.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "game/lang/Lang.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// Before the first table is loaded (a store refused at start-up) the notice still shows, in English.
std::string Localized(const char* key, const char* english, const std::string& reason) {
    if (!Lang::locale) {
        std::string text = english;
        return text.replace(text.find(SaveNotice::REASON_PLACEHOLDER),
                            std::string(SaveNotice::REASON_PLACEHOLDER).size(), reason);
    }
    return Lang::Get(key, SaveNotice::REASON_PLACEHOLDER, reason);
}

} // namespace

std::string SaveNoticeText(const eng::Store& store) {
    if (store.File().empty()) return "";
    if (store.SavingOff())
        return Localized(SaveNotice::KEY_SAVE_UNREADABLE,
                         "Saves cannot be read ((reason)): this run saves nothing, so they stay as they are",
                         store.SaveProblem());
    if (!store.SaveProblem().empty())
        return Localized(SaveNotice::KEY_SAVE_FAILED, "Progress could not be saved: (reason)",
                         store.SaveProblem());
    return "";
}

SaveNotice::SaveNotice(eng::Engine& e, eng::RenderSystem& r) : engine(e), render(r) {
    overlay = render.AddOverlay([this](SDL_Renderer* renderer, int w, int h) { Draw(renderer, w, h); },
                                OVERLAY_ORDER);
}

SaveNotice::~SaveNotice() {
    render.RemoveOverlay(overlay);
    if (texture) SDL_DestroyTexture(texture);
}

void SaveNotice::EndFrame() {
    shown = SaveNoticeText(engine.store());
}

void SaveNotice::Draw(SDL_Renderer* renderer, int width, int height) {
    if (shown.empty() || !renderer) return;
    const int size = std::max(12, height / 36);
    const int margin = size / 2;
    eng::TextRequest request;
    request.text = shown;
    request.color = eng::Color{1.0f, 0.85f, 0.4f, 1.0f};
    request.layout.size = size;
    request.layout.maxWidth = std::max(1, width - 2 * margin);
    request.layout.alignH = eng::TextAlignH::Center;
    request.fontPath = (engine.resources().Root() / eng::Text::REGULAR_FONT).string();
    request.boldFontPath = (engine.resources().Root() / eng::Text::BOLD_FONT).string();
    cache.Update(request, fonts);
    const eng::TextPicture& picture = cache.Picture();
    if (!picture.surface) return;
    if (texture && (textureOwner != renderer || textureVersion != cache.Version())) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    if (!texture) {
        texture = SDL_CreateTextureFromSurface(renderer, picture.surface.get());
        if (!texture) return;
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        textureOwner = renderer;
        textureVersion = cache.Version();
    }
    SDL_Rect band{0, 0, width, picture.Height() + 2 * margin};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 20, 10, 10, 215);
    SDL_RenderFillRect(renderer, &band);
    SDL_Rect at{margin - picture.originX, margin - picture.originY, picture.Width(), picture.Height()};
    SDL_RenderCopy(renderer, texture, nullptr, &at);
}

} // namespace game
