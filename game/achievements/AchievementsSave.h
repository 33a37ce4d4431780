#pragma once
// The reached achievement keys, in the order they were reached, kept in the persistent store under
// "achievements" and shared by every save slot.
//
// A stored value that cannot be read (not JSON, not an object, not a text) is logged and copied aside under
// "achievements.corrupt-<n>" before anything can overwrite it, and the list starts empty.

#include "engine/core/TypeRegistry.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace game {

struct AchievementsSave {
    static constexpr const char* STORE_KEY = "achievements";

    std::vector<std::string> reachedAchievements;
    // How many of them were already stored when the list was first read in this run (not stored itself):
    // the keys after them were reached in this run.
    std::size_t keysBeforeRun = 0;

    // Writes the list under "achievements" and flushes the store to disk at once.
    void Save() const;
    // Replaces the list with the stored one; a missing or empty value gives an empty list.
    void Load();
    // Removes the stored list; the store is not flushed.
    static void Delete();

    // Looked up in a set beside the list, so a store holding a great many keys does not slow every check.
    bool Contains(const std::string& key) const;
    // Appends a key not yet listed; false when it already was.
    bool Add(const std::string& key);

    static std::string CorruptKeyOf(int n) {
        return std::string(STORE_KEY) + ".corrupt-" + std::to_string(n);
    }

    static void Describe(eng::TypeBuilder<AchievementsSave>& t);

private:
    // The keys of the list, rebuilt whenever the list was changed behind its back (its size tells).
    const std::unordered_set<std::string>& Index() const;
    mutable std::unordered_set<std::string> index;
};

} // namespace game
