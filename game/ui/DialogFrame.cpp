/*
 * Fills one frame's pictures and texts from a Replica. Each of the four handles is checked before
 * use, so a template may leave some of them unset. Portrait and shadow get the same sprite, and
 * only the tint tells them apart.
 */
#include "game/ui/DialogFrame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/Localize.h"

namespace game {

void DialogFrame::Describe(eng::TypeBuilder<DialogFrame>& t) {
    t.Field("image", &DialogFrame::image)
        .Field("imageShadow", &DialogFrame::imageShadow)
        .Field("title", &DialogFrame::title)
        .Field("text", &DialogFrame::text);
}

namespace {
void ShowPortrait(eng::Image* picture, const std::string& sprite) {
    if (!picture) return;
    // No speaker, or a speaker without a portrait: the frame keeps its text and loses the empty picture.
    picture->gameObject()->SetActive(!sprite.empty());
    if (sprite.empty()) return;
    // The sprite goes in first, because the native size is taken from it.
    picture->sprite = sprite;
    picture->SetNativeSize();
}
} // namespace

void DialogFrame::Init(const Replica& replica) {
    const CharacterSO* speaker = replica.character.get();
    std::string portrait = speaker ? speaker->dialogSprite : std::string();
    ShowPortrait(image.Get(), portrait);
    ShowPortrait(imageShadow.Get(), portrait);
    if (eng::Image* shadow = imageShadow.Get()) shadow->color = SHADOW_COLOR;
    // Without a speaker the name is blanked, so the template's sample text cannot show, and its
    // colour is left alone.
    if (eng::Text* name = title.Get()) {
        name->SetText(speaker ? speaker->title() : std::string());
        if (speaker) name->color = speaker->color;
    }
    if (eng::Text* line = text.Get()) line->SetText(Localize(replica.text));
    if (!speaker) eng::Log::Warning("DialogFrame: the replica \"" + replica.text + "\" has no speaker");
}

} // namespace game
