/*
 * Keeps the table of status readers and finds the launch request in the bound run. Values are read
 * only when the status is asked for, so nothing here goes stale.
 */
#include "game/run/RunHooks.h"

#include "game/run/RunState.h"

#include <utility>
#include <vector>

namespace game {

namespace {

struct StatusField {
    std::string name;
    StatusReader reader;
};

// Built on first use, so a field can be added at any point of start-up.
std::vector<StatusField>& Fields() {
    static std::vector<StatusField> fields;
    return fields;
}

} // namespace

LaunchRequest& Launch() {
    return BoundRunState().launch;
}

void AddStatusField(const std::string& name, StatusReader reader) {
    for (auto& field : Fields())
        if (field.name == name) {
            field.reader = std::move(reader);
            return;
        }
    Fields().push_back({name, std::move(reader)});
}

void WriteStatus(nlohmann::ordered_json& out) {
    // A field with an empty reader is still written, as null.
    for (auto& field : Fields())
        out[field.name] = field.reader ? field.reader() : nlohmann::ordered_json();
}

nlohmann::ordered_json StatusValue(const std::string& name) {
    for (auto& field : Fields())
        if (field.name == name && field.reader) return field.reader();
    return nullptr;
}

} // namespace game
