#pragma once
// The registry of named types: components (created by name from templates and levels), descriptor assets
// and plain records. Each type lists its fields and its named operations once:
//
//   struct Door : eng::Component {
//       float speed = 1;
//       void Open();
//       static void Describe(eng::TypeBuilder<Door>& t) { t.Field("speed", &Door::speed); t.Op("Open",
//       &Door::Open); }
//   };
//   eng::TypeRegistry::RegisterComponent<Door>("Door");
//
// A base class whose fields its subclasses share writes `template <class B> static void Describe(B& t)`,
// and a subclass's Describe calls it first.
//
// Named operations (no argument, or one number, string, bool or object argument) are one registry shared by
// animation events, interface buttons and events bound in level data.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace eng {

// The argument of a named operation.
struct OpArg {
    enum class Kind { None, Number, Text, Bool, Object };
    Kind kind = Kind::None;
    float number = 0;
    std::string text;
    bool flag = false;
    Handle<GameObject> object;

    static OpArg Number(float v) { return {Kind::Number, v, {}, false, {}}; }
    static OpArg Text(std::string v) { return {Kind::Text, 0, std::move(v), false, {}}; }
    static OpArg Bool(bool v) { return {Kind::Bool, 0, {}, v, {}}; }
    static OpArg ObjectRef(GameObject* o) { return {Kind::Object, 0, {}, false, Handle<GameObject>(o)}; }
};

// A number written as text (an event argument from data), or the fallback.
float ParseNumberOr(const std::string& text, float fallback);

struct FieldInfo {
    std::string name;
    std::function<FieldError(void* target, const Json& value, FieldContext& ctx)> read;
    std::function<OrderedJson(const void* target)> write;
    // A link that may be cut: a value that cannot be read (a broken asset it names) is logged, the field is
    // left empty and the rest of the object still loads.
    bool cutWhenBroken = false;
};

struct OpInfo {
    std::string name;
    std::function<void(void* target, const OpArg& arg)> call;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    int executionOrder = 0;
    std::function<std::unique_ptr<Component>()> createComponent; // for component types
    std::function<void*(Component*)> targetOf;                   // a component as the pointer fields expect
    std::vector<FieldInfo> fields;
    std::vector<OpInfo> ops;

    const FieldInfo* FindField(const std::string& fieldName) const;
    const OpInfo* FindOp(const std::string& opName) const;
};

template <class T> class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& target) : info(target) {}

    // A member of T or of one of its bases.
    template <class C, class M> TypeBuilder& Field(const std::string& name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        info.fields.push_back(FieldInfo{
            name,
            [member](void* target, const Json& v, FieldContext& ctx) {
                return FieldTraits<M>::Read(static_cast<C*>(static_cast<T*>(target))->*member, v, ctx);
            },
            [member](const void* target) {
                return FieldTraits<M>::Write(static_cast<const C*>(static_cast<const T*>(target))->*member);
            }});
        return *this;
    }

    // The field added last is a link that may be cut (FieldInfo::cutWhenBroken): one broken object at the
    // end of a chain ends the chain there instead of breaking every object before it.
    TypeBuilder& CutWhenBroken() {
        if (!info.fields.empty()) info.fields.back().cutWhenBroken = true;
        return *this;
    }

    template <class C> TypeBuilder& Op(const std::string& name, void (C::*fn)()) {
        info.ops.push_back({name, [fn](void* t, const OpArg&) { (Self<C>(t)->*fn)(); }});
        return *this;
    }
    template <class C, class A> TypeBuilder& Op(const std::string& name, void (C::*fn)(A)) {
        using Arg = std::remove_cvref_t<A>;
        info.ops.push_back({name, [fn](void* t, const OpArg& a) {
                                C* self = Self<C>(t);
                                if constexpr (std::is_same_v<Arg, float> || std::is_same_v<Arg, int>)
                                    (self->*fn)(static_cast<Arg>(
                                        a.kind == OpArg::Kind::Text ? ParseNumberOr(a.text, 0) : a.number));
                                else if constexpr (std::is_same_v<Arg, bool>)
                                    (self->*fn)(a.kind == OpArg::Kind::Bool ? a.flag : a.number != 0);
                                else if constexpr (std::is_same_v<Arg, std::string>)
                                    (self->*fn)(a.text);
                                else if constexpr (std::is_same_v<Arg, GameObject*>)
                                    (self->*fn)(a.object.Get());
                                else
                                    static_assert(sizeof(Arg) == 0, "unsupported operation argument");
                            }});
        return *this;
    }

    TypeBuilder& Order(int executionOrder) {
        info.executionOrder = executionOrder;
        return *this;
    }

private:
    template <class C> static C* Self(void* t) { return static_cast<C*>(static_cast<T*>(t)); }
    TypeInfo& info;
};

class TypeRegistry {
public:
    template <class T> static TypeInfo& RegisterComponent(const std::string& name) {
        static_assert(std::is_base_of_v<Component, T>);
        TypeInfo& info = Add(name, typeid(T));
        info.createComponent = [] { return std::unique_ptr<Component>(new T()); };
        info.targetOf = [](Component* c) { return static_cast<void*>(static_cast<T*>(c)); };
        if constexpr (requires { T::EXECUTION_ORDER; }) info.executionOrder = T::EXECUTION_ORDER;
        Describe<T>(info);
        return info;
    }

    // Descriptor assets and plain records: types whose fields are read from and written to JSON.
    template <class T> static TypeInfo& RegisterRecord(const std::string& name) {
        TypeInfo& info = Add(name, typeid(T));
        Describe<T>(info);
        return info;
    }

    static const TypeInfo* Find(const std::string& name);
    static const TypeInfo* FindByType(std::type_index type);
    template <class T> static const TypeInfo* Get() { return FindByType(typeid(T)); }
    // Registers T as a record under its C++ name if it is not registered yet (records nested in records).
    template <class T> static const TypeInfo& GetOrRegisterRecord() {
        if (const TypeInfo* info = Get<T>()) return *info;
        return RegisterRecord<T>(typeid(T).name());
    }

private:
    template <class T> static void Describe(TypeInfo& info) {
        info.fields.clear();
        info.ops.clear();
        if constexpr (requires(TypeBuilder<T> & b) { T::Describe(b); }) {
            TypeBuilder<T> builder(info);
            T::Describe(builder);
        }
    }
    static TypeInfo& Add(const std::string& name, std::type_index type);
};

// Sets fields of `target` (of the registered type `info`) from the members of a JSON object. Unknown
// members are errors when `strict` (templates, levels, descriptors) and ignored otherwise (saved records).
// Errors name the file and the field; each is returned, the other fields are still set.
std::vector<std::string> ApplyFields(const TypeInfo& info, void* target, const Json& members,
                                     FieldContext& ctx, bool strict,
                                     const std::vector<std::string>& reserved = {});
// Members in declaration order.
OrderedJson WriteFields(const TypeInfo& info, const void* target);

// Calls a named operation on every component of the object that has it, disabled ones included.
// Returns how many received it.
int SendOp(GameObject* target, const std::string& op, const OpArg& arg = {});

// A record type nested in another record or component reads as a JSON object of its fields.
template <class R>
    struct FieldTraits < R,
    std::enable_if_t < std::is_class_v<R>&& requires(TypeBuilder<R>& b) {
    R::Describe(b);
} && !std::is_base_of_v < Component, R >>> {static FieldError Read(R & out, const Json& v, FieldContext& ctx){
                                               if (!v.is_object()) return TypeMismatch("an object", v);
out = R{};
auto errors = ApplyFields(TypeRegistry::GetOrRegisterRecord<R>(), &out, v, ctx, false);
if (!errors.empty()) return errors.front();
return {};
} // namespace eng
static OrderedJson Write(const R& v) {
    return WriteFields(TypeRegistry::GetOrRegisterRecord<R>(), &v);
}
}
;

} // namespace eng
