/*
 * Keeps one process-wide table of described types and uses the descriptions to fill objects from
 * JSON, write them back and call operations by name. Registration goes through Add, and the
 * header's templates complete the entry with fields and operations; ApplyFields, WriteFields and
 * SendOp then work on untyped pointers that the stored functions cast back to the real type.
 */
#include "engine/core/TypeRegistry.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <unordered_map>

namespace eng {
namespace {

struct Registry {
    std::map<std::string, std::unique_ptr<TypeInfo>> byName;
    std::unordered_map<std::type_index, TypeInfo*> byType;
};

// The function-local static is built on first use, so registration from another file's static
// initializers finds it ready.
Registry& Types() {
    static Registry registry;
    return registry;
}

} // namespace

float ParseNumberOr(const std::string& text, float fallback) {
    char* end = nullptr;
    float v = std::strtof(text.c_str(), &end);
    // The whole text must be a number: "12" gives 12, while "12px" and an empty text give the
    // fallback.
    return (end && end != text.c_str() && *end == '\0') ? v : fallback;
}

const FieldInfo* TypeInfo::FindField(const std::string& fieldName) const {
    for (auto& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

const OpInfo* TypeInfo::FindOp(const std::string& opName) const {
    for (auto& o : ops)
        if (o.name == opName) return &o;
    return nullptr;
}

TypeInfo& TypeRegistry::Add(const std::string& name, std::type_index type) {
    Registry& r = Types();
    auto& slot = r.byName[name];
    // Registering a name again reuses its TypeInfo, so pointers handed out earlier stay valid; a
    // type registered under two names is found by type as the later one.
    if (!slot) slot = std::make_unique<TypeInfo>();
    slot->name = name;
    slot->type = type;
    r.byType[type] = slot.get();
    return *slot;
}

const TypeInfo* TypeRegistry::Find(const std::string& name) {
    auto& m = Types().byName;
    auto it = m.find(name);
    return it == m.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::FindByType(std::type_index type) {
    auto& m = Types().byType;
    auto it = m.find(type);
    return it == m.end() ? nullptr : it->second;
}

std::vector<std::string> ApplyFields(const TypeInfo& info, void* target, const Json& members,
                                     FieldContext& ctx, bool strict,
                                     const std::vector<std::string>& reserved) {
    std::vector<std::string> errors;
    if (!members.is_object()) {
        errors.push_back(ctx.file + ": " + info.name + " expects an object of fields, got " +
                         JsonTypeName(members));
        return errors;
    }
    for (auto& [key, value] : members.items()) {
        if (std::find(reserved.begin(), reserved.end(), key) != reserved.end()) continue;
        const FieldInfo* field = info.FindField(key);
        if (!field) {
            if (strict) errors.push_back(ctx.file + ": " + info.name + " has no field \"" + key + "\"");
            continue;
        }
        if (auto err = field->read(target, value, ctx)) {
            const std::string message = ctx.file + ": " + info.name + "." + key + ": " + *err;
            // A cut link is not added to the returned errors, so a caller that rejects objects
            // with errors still accepts this one.
            if (field->cutWhenBroken)
                Log::Error(message + "; the link is cut here");
            else
                errors.push_back(message);
        }
    }
    return errors;
}

OrderedJson WriteFields(const TypeInfo& info, const void* target) {
    OrderedJson out = OrderedJson::object();
    for (auto& f : info.fields)
        out[f.name] = f.write(target);
    return out;
}

int SendOp(GameObject* target, const std::string& op, const OpArg& arg) {
    if (!target) return 0;
    // Works from a copy because an operation may add components and so reallocate the object's
    // list.
    std::vector<Component*> comps;
    for (auto& c : target->Components())
        comps.push_back(c.get());
    int received = 0;
    for (Component* c : comps) {
        // Checked just before each call, since an earlier operation may have marked this component
        // for destruction.
        if (c->IsMarkedForDestroy() || !c->Type() || !c->Type()->targetOf) continue;
        if (const OpInfo* info = c->Type()->FindOp(op)) {
            info->call(c->Type()->targetOf(c), arg);
            ++received;
        }
    }
    return received;
}

} // namespace eng
