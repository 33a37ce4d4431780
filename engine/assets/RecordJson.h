#pragma once
// The JSON form of plain records (saves, statistics): compact, members in declaration order; reading goes by
// member name, ignores unknown members and leaves missing ones at their zero values.
//
//   struct LevelData { std::string name; int medals; static void Describe(eng::TypeBuilder<LevelData>& t); };
//   std::string text = eng::RecordToJson(data);
//   LevelData back; bool ok = eng::RecordFromJson(text, back, &error);

#include "engine/core/TypeRegistry.h"

#include <string>

namespace eng {

template <class R> std::string RecordToJson(const R& record) {
    return WriteFields(TypeRegistry::GetOrRegisterRecord<R>(), &record).dump();
}

// False (with the reason) when the text is not JSON, not an object, or a member has the wrong type; `out`
// then holds a fresh record.
template <class R> bool RecordFromJson(const std::string& text, R& out, std::string* error = nullptr) {
    out = R{};
    Json json = Json::parse(text, nullptr, false);
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        out = R{};
        return false;
    };
    if (json.is_discarded()) return fail("not valid JSON");
    if (!json.is_object()) return fail("not a JSON object");
    FieldContext ctx;
    ctx.file = "record";
    auto errors = ApplyFields(TypeRegistry::GetOrRegisterRecord<R>(), &out, json, ctx, false);
    if (!errors.empty()) return fail(errors.front());
    return true;
}

} // namespace eng
