/*
 * Fires operations named in data and converts such bindings from and to JSON. Read fills the
 * target, the operation and its argument, Invoke sends them through SendOp, and InvokeAll does so
 * for a list in order. A binding that finds no target or receiver only logs, so the ones after it
 * still run.
 */
#include "engine/assets/EventBinding.h"

#include "engine/core/Log.h"

namespace eng {

void EventBinding::Invoke() const {
    GameObject* o = target.Get();
    if (!o) {
        Log::Warning("event \"" + op + "\": its target is gone");
        return;
    }
    if (SendOp(o, op, arg) == 0)
        Log::Warning("event \"" + op + "\": nothing on " + o->Name() + " receives it");
}

void InvokeAll(const std::vector<EventBinding>& events) {
    // A copy: an operation may change the list it was called from.
    auto copy = events;
    for (auto& e : copy)
        e.Invoke();
}

FieldError FieldTraits<EventBinding>::Read(EventBinding& out, const Json& v, FieldContext& ctx) {
    if (!v.is_object()) return TypeMismatch("an event {\"target\", \"op\", \"arg\"}", v);
    if (!v.contains("op") || !v["op"].is_string())
        return std::string("an event needs \"op\", the operation's name");
    out.op = v["op"].get<std::string>();
    // Cleared first, so an absent or null "arg" leaves no argument from an earlier read.
    out.arg = {};
    if (v.contains("arg")) {
        const Json& a = v["arg"];
        if (a.is_boolean())
            out.arg = OpArg::Bool(a.get<bool>());
        else if (a.is_number())
            out.arg = OpArg::Number(a.get<float>());
        else if (a.is_string())
            out.arg = OpArg::Text(a.get<std::string>());
        else if (!a.is_null())
            return TypeMismatch("a bool, number or text argument", a);
    }
    // A binding without "target" is accepted and keeps the handle it had; if that is empty, Invoke
    // warns when the event fires.
    if (v.contains("target")) return FieldTraits<Handle<GameObject>>::Read(out.target, v["target"], ctx);
    return {};
}

OrderedJson FieldTraits<EventBinding>::Write(const EventBinding& e) {
    OrderedJson j;
    j["target"] = e.target ? OrderedJson(e.target->Name()) : OrderedJson();
    j["op"] = e.op;
    return j;
}

} // namespace eng
