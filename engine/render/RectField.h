/*
 * Lets a Rect be read from data in either of two forms. Writing gives the array, so a rectangle
 * read from an object is saved back in the other form.
 */
#pragma once
// A rectangle from data: [x, y, w, h] or {"x": .., "y": .., "w": .., "h": ..}.

#include "engine/core/Fields.h"

namespace eng {

template <> struct FieldTraits<Rect> {
    static FieldError Read(Rect& out, const Json& v, FieldContext&) {
        if (v.is_array() && v.size() == 4 && v[0].is_number() && v[1].is_number() && v[2].is_number() &&
            v[3].is_number()) {
            out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
            return {};
        }
        if (v.is_object()) {
            // Filled apart from out, so a missing or non-numeric part fails without leaving out
            // half changed. Keys other than these four are ignored.
            Rect r;
            float* parts[] = {&r.x, &r.y, &r.w, &r.h};
            const char* names[] = {"x", "y", "w", "h"};
            for (int i = 0; i < 4; ++i) {
                auto it = v.find(names[i]);
                if (it == v.end() || !it->is_number()) return TypeMismatch("a rectangle [x, y, w, h]", v);
                *parts[i] = it->get<float>();
            }
            out = r;
            return {};
        }
        return TypeMismatch("a rectangle [x, y, w, h]", v);
    }
    static OrderedJson Write(const Rect& r) {
        return OrderedJson::array({FloatToJson(r.x), FloatToJson(r.y), FloatToJson(r.w), FloatToJson(r.h)});
    }
};

} // namespace eng
