/*
 * Holds a dialog as three lists matched by index and joins them into replicas on request; it also
 * reads speakers and lists of flags from JSON. The character list decides how many replicas there
 * are.
 */
#include "game/ui/DialogSO.h"

#include "engine/core/Log.h"

namespace game {

void DialogSO::Describe(eng::TypeBuilder<DialogSO>& t) {
    t.Field("comment", &DialogSO::comment)
        .Field("character", &DialogSO::character)
        .Field("text", &DialogSO::text)
        .Field("leftSide", &DialogSO::leftSide);
}

// With 3 characters, 2 texts and 1 side the result is 3 replicas: the third has an empty line, and
// the second and third stand on the left.
std::vector<Replica> DialogSO::replicas() const {
    std::vector<Replica> out;
    out.reserve(character.size());
    for (std::size_t i = 0; i < character.size(); ++i)
        out.emplace_back(character[i].character, i < text.size() ? text[i] : std::string(),
                         i < leftSide.size() ? leftSide[i] : true);
    return out;
}

void DialogSO::Add(std::shared_ptr<CharacterSO> speaker, const std::string& textKey, bool onLeft) {
    SpeakerRef ref;
    // The path is copied before the next line moves the speaker away.
    ref.path = speaker ? speaker->path : std::string();
    ref.character = std::move(speaker);
    character.push_back(std::move(ref));
    text.push_back(textKey);
    leftSide.push_back(onLeft);
}

// Lists read from data can differ in length, so each is checked on its own.
void DialogSO::Remove(std::size_t index) {
    if (index < character.size()) character.erase(character.begin() + static_cast<std::ptrdiff_t>(index));
    if (index < text.size()) text.erase(text.begin() + static_cast<std::ptrdiff_t>(index));
    if (index < leftSide.size()) leftSide.erase(leftSide.begin() + static_cast<std::ptrdiff_t>(index));
}

} // namespace game

namespace eng {

FieldError FieldTraits<game::SpeakerRef>::Read(game::SpeakerRef& out, const Json& v, FieldContext& ctx) {
    if (!v.is_string()) return TypeMismatch("a character path", v);
    out.path = v.get<std::string>();
    // Cleared first, so that a failed lookup does not leave the previous speaker under the new
    // path.
    out.character.reset();
    Resources* resources = ctx.resources;
    if (resources && resources->Exists(out.path, ".json"))
        out.character = resources->Load<game::CharacterSO>(out.path);
    if (!out.character)
        Log::Warning(ctx.file + ": no speaker at \"" + out.path + "\"; the replica shows without a portrait");
    return {};
}

FieldError FieldTraits<std::vector<bool>>::Read(std::vector<bool>& out, const Json& v, FieldContext&) {
    if (!v.is_array()) return TypeMismatch("a list", v);
    out.clear();
    for (std::size_t i = 0; i < v.size(); ++i) {
        // For [true, 1] the error starts with "[1]: " and the output keeps the first flag.
        if (!v[i].is_boolean()) return "[" + std::to_string(i) + "]: " + *TypeMismatch("a bool", v[i]);
        out.push_back(v[i].get<bool>());
    }
    return {};
}

OrderedJson FieldTraits<std::vector<bool>>::Write(const std::vector<bool>& v) {
    // Starting from an array writes an empty list as [], which Read accepts, and not as null.
    OrderedJson a = OrderedJson::array();
    for (bool b : v)
        a.push_back(b);
    return a;
}

} // namespace eng
