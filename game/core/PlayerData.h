#pragma once
// Holds the record of the save slot in play and reads, writes and deletes records in the persistent store,
// under "save" + slot number.
//
// A stored value that cannot be read as a record (not JSON, or JSON of another shape) makes the slot read as
// empty, is logged, and is copied aside under "save<slot>.corrupt-<n>" before anything can overwrite it, so
// the player's data is never lost silently.

#include "game/core/SaveData.h"

#include <cstdint>
#include <optional>
#include <string>

namespace eng {
class Store;
}

namespace game {

class PlayerData {
public:
    // The current record, or none when no slot has been started, continued or chosen.
    game::SaveData* SaveData() { return record ? &*record : nullptr; }
    const game::SaveData* SaveData() const { return record ? &*record : nullptr; }

    // A fresh record for the slot, made current and saved.
    void NewGame(std::int32_t slot);
    // The next pass through the chain, saved.
    void NewStage();
    // Writes the current record under its key and flushes the store to disk at once.
    void Save();
    // Makes the slot's stored record current; an absent, empty or unreadable value gives no record.
    void Load(std::int32_t slot);
    // Removes the slot's key; the store is not flushed.
    static void Delete(std::int32_t slot);

    static std::string KeyOf(std::int32_t slot) { return "save" + std::to_string(slot); }
    // The key an unreadable value of `key` is copied to: "<key>.corrupt-<n>".
    static std::string CorruptKeyOf(const std::string& key, int n) {
        return key + ".corrupt-" + std::to_string(n);
    }

private:
    std::optional<game::SaveData> record;
};

} // namespace game
