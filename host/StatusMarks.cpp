/*
 * Remembers the last scene and status texts and turns each difference into one mark, so a value
 * that stays the same raises nothing.
 */
#include "host/StatusMarks.h"

#include "game/run/RunHooks.h"

namespace host {
namespace {

std::string StatusText(const char* field) {
    const nlohmann::ordered_json value = game::StatusValue(field);
    // A value that is not a string counts as empty, which Changes reports as "none" if the field
    // had text before.
    return value.is_string() ? value.get<std::string>() : std::string();
}

} // namespace

std::vector<std::string> StatusMarks::Changes(const std::string& scene) {
    std::vector<std::string> marks;
    auto compare = [&marks](const char* field, const std::string& value, std::string& last) {
        if (value == last) return;
        last = value;
        marks.push_back(std::string(field) + ":" + (value.empty() ? "none" : value));
    };
    compare("scene", scene, lastScene);
    compare("level", StatusText("level"), lastLevel);
    compare("screen", StatusText("screen"), lastScreen);
    compare("cutscene", StatusText("cutscene"), lastCutscene);
    return marks;
}

} // namespace host
