/*
 * Holds the fixed table that translates the game's achievement keys into the online service's
 * identifiers. The phone backend looks keys up here both to report progress and to find loaded
 * records.
 */
#include "game/achievements/GPGSIds.h"

namespace game {

const std::map<std::string, std::string>& GPGSIds::Ids() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and iterators from separate calls belong to the same map.
    static const std::map<std::string, std::string> ids = Build();
    return ids;
}

// The identifiers the service gave the game's registration.
std::map<std::string, std::string> GPGSIds::Build() {
    // Keys are matched letter for letter, so the UPGRAGE spelling must be the one callers use; a
    // key missing here is silently not reported. There are 30 entries, PLATINA and the 29 others
    // that KEYS_FOR_PLATINA counts, so the two need to change together.
    return {
        {"10_MEDALS_IN_LEVEL", "CgkIhf7p0vUWEAIQAQ"},
        {"QUINBIT", "CgkIhf7p0vUWEAIQAg"},
        {"ALIVE_CLONE_DEAD_MARVIK", "CgkIhf7p0vUWEAIQAw"},
        {"CLONE_DOUBLE_KILL", "CgkIhf7p0vUWEAIQBA"},
        {"CLONE_PICK_MEDAL", "CgkIhf7p0vUWEAIQBQ"},
        {"COLLECT_ALL_MEDALS", "CgkIhf7p0vUWEAIQBg"},
        {"DEFEAT_HANS_MARVIK", "CgkIhf7p0vUWEAIQBw"},
        {"DEFEAT_HANS_GORVAN", "CgkIhf7p0vUWEAIQCA"},
        {"DEFEAT_BRANDOLF_DRUBEK", "CgkIhf7p0vUWEAIQCQ"},
        {"DEFEAT_BRANDOLF_MARVIK", "CgkIhf7p0vUWEAIQCg"},
        {"DEFEAT_BRANDOLF_GORVAN", "CgkIhf7p0vUWEAIQCw"},
        {"DEFEAT_ZEMFOR_DRUBEK", "CgkIhf7p0vUWEAIQDA"},
        {"DEFEAT_ZEMFOR_MARVIK", "CgkIhf7p0vUWEAIQDQ"},
        {"DEFEAT_ZEMFOR_GORVAN", "CgkIhf7p0vUWEAIQDg"},
        {"DRUBEK_FLIP", "CgkIhf7p0vUWEAIQDw"},
        {"DRUBEK_SLEEP_LONG", "CgkIhf7p0vUWEAIQEA"},
        {"DRUBEK_NOT_USE_ABILITY", "CgkIhf7p0vUWEAIQEQ"},
        {"MARVIK_NOT_USE_ABILITY", "CgkIhf7p0vUWEAIQEg"},
        {"GORVAN_NOT_USE_ABILITY", "CgkIhf7p0vUWEAIQEw"},
        {"PASS_ALL_LEVELS", "CgkIhf7p0vUWEAIQFA"},
        {"PASS_GAME", "CgkIhf7p0vUWEAIQFQ"},
        {"PLATINA", "CgkIhf7p0vUWEAIQFg"},
        {"GORVAN_FAST_SHOOT", "CgkIhf7p0vUWEAIQFw"},
        {"GORVAN_SNIPER", "CgkIhf7p0vUWEAIQGA"},
        {"GORVANNI", "CgkIhf7p0vUWEAIQGQ"},
        {"TROLLED", "CgkIhf7p0vUWEAIQGg"},
        {"UPGRAGE_DRUBEK_MAX", "CgkIhf7p0vUWEAIQGw"},
        {"UPGRAGE_MARVIK_MAX", "CgkIhf7p0vUWEAIQHA"},
        {"UPGRAGE_GORVAN_MAX", "CgkIhf7p0vUWEAIQHQ"},
        {"UPGRAGE_ALL_MAX", "CgkIhf7p0vUWEAIQHg"},
    };
}

} // namespace game
