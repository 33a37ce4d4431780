#pragma once
// A dialog: parallel lists of speakers, text keys and sides, one entry per replica.
//
//   {"type": "DialogSO", "comment": "...", "character": ["SO/Characters/Marvik", ...],
//    "text": ["dlg-forest-1-start-01", ...], "leftSide": [true, ...]}
//
// A speaker path that names no character is kept (the replica shows without a portrait) and warned about, so
// one slip in a dialog file never loses the whole dialog.

#include "engine/assets/Resources.h"
#include "game/core/CharacterSO.h"
#include "game/ui/Replica.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

// A speaker named by path: the character, or none when the path leads nowhere.
struct SpeakerRef {
    std::string path;
    std::shared_ptr<CharacterSO> character;
};

struct DialogSO : eng::Asset {
    std::string comment;
    std::vector<SpeakerRef> character;
    std::vector<std::string> text;
    std::vector<bool> leftSide;

    static void Describe(eng::TypeBuilder<DialogSO>& t);

    // Built anew on every read. As many as there are speakers; a missing key reads as "" and a missing side
    // as left.
    std::vector<Replica> replicas() const;

    void Add(std::shared_ptr<CharacterSO> speaker, const std::string& textKey, bool onLeft);
    void Remove(std::size_t index);
};

} // namespace game

// Speakers load leniently: a missing character is a warning naming the dialog file, not a failed dialog.
template <> struct eng::FieldTraits<game::SpeakerRef> {
    static FieldError Read(game::SpeakerRef& out, const Json& v, FieldContext& ctx);
    static OrderedJson Write(const game::SpeakerRef& v) { return v.path; }
};

// A list of flags: std::vector<bool> hands out proxies, not references, so it needs its own reader.
template <> struct eng::FieldTraits<std::vector<bool>> {
    static FieldError Read(std::vector<bool>& out, const Json& v, FieldContext& ctx);
    static OrderedJson Write(const std::vector<bool>& v);
};
