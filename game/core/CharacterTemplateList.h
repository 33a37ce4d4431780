#pragma once
// The playable characters a level offers, as object template paths, in the order the choice cycles through
// them. A level whose list is missing or empty offers all three heroes.

#include "engine/core/Fields.h"

#include <string>
#include <vector>

namespace game {

struct CharacterTemplateList : std::vector<std::string> {
    using std::vector<std::string>::vector;

    static constexpr const char* MARVIK = "Characters/Marvik";
    static constexpr const char* GORVAN = "Characters/Gorvan";
    static constexpr const char* DRUBEK = "Characters/Drubek";

    static CharacterTemplateList Defaults() { return {MARVIK, GORVAN, DRUBEK}; }
};

} // namespace game

template <> struct eng::FieldTraits<game::CharacterTemplateList> {
    static FieldError Read(game::CharacterTemplateList& out, const Json& v, FieldContext& ctx) {
        std::vector<std::string> read;
        if (auto err = FieldTraits<std::vector<std::string>>::Read(read, v, ctx)) return err;
        out = read.empty() ? game::CharacterTemplateList::Defaults()
                           : game::CharacterTemplateList(read.begin(), read.end());
        return {};
    }
    static OrderedJson Write(const game::CharacterTemplateList& v) {
        return FieldTraits<std::vector<std::string>>::Write(v);
    }
};
