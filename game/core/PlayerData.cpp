#include "game/core/PlayerData.h"

#include "engine/assets/RecordJson.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/store/Store.h"
#include "game/run/RunServices.h"

#include <cmath>

namespace game {
namespace {

eng::Store* CurrentStore() {
    eng::Engine* engine = RunServices().Find<eng::Engine>();
    return engine ? &engine->store() : nullptr;
}

// The value under `key` as text, whatever type it was stored with; none when the key is absent.
std::optional<std::string> StoredText(const eng::Store& store, const std::string& key) {
    if (!store.HasKey(key)) return std::nullopt;
    // The store answers the default for a value of another type: two different defaults tell them apart.
    std::string text = store.GetString(key, "a");
    if (text != "a" || store.GetString(key, "b") != "b") return text;
    std::int32_t i = store.GetInt(key, 1);
    if (i != 1 || store.GetInt(key, 2) != 2) return std::to_string(i);
    return std::to_string(store.GetFloat(key));
}

bool IsText(const eng::Store& store, const std::string& key) {
    return store.GetString(key, "a") != "a" || store.GetString(key, "b") != "b";
}

// Copies an unreadable value aside, once: a value already kept under one of the slot's corrupt keys is not
// copied again, however often the slot is read. Returns the key it is kept under.
std::string KeepAside(eng::Store& store, const std::string& key, const std::string& value) {
    for (int n = 1;; ++n) {
        std::string aside = PlayerData::CorruptKeyOf(key, n);
        if (!store.HasKey(aside)) {
            store.SetString(aside, value);
            return aside;
        }
        if (store.GetString(aside) == value) return aside;
    }
}

bool IsFiniteRecord(const SaveData& data) {
    for (auto& level : data.levels)
        if (!std::isfinite(level.elapsedTime)) return false;
    return true;
}

// What a slot's key holds.
struct Stored {
    std::optional<std::string> text; // none: the key is absent
    std::optional<SaveData> record;  // none: absent, empty or unreadable
    std::string why;                 // why a present value could not be read
    bool Unreadable() const { return text && !text->empty() && !record; }
};

Stored ReadStored(const eng::Store& store, const std::string& key) {
    Stored s;
    s.text = StoredText(store, key);
    if (!s.text) return s;
    if (!IsText(store, key)) {
        s.why = "the value is a number, not a text";
        return s;
    }
    if (s.text->empty()) return s;
    SaveData data;
    if (!eng::RecordFromJson(*s.text, data, &s.why)) return s;
    if (!IsFiniteRecord(data)) {
        s.why = "a level's elapsedTime is not a finite number";
        return s;
    }
    s.record = std::move(data);
    return s;
}

} // namespace

void PlayerData::NewGame(std::int32_t slot) {
    record = game::SaveData(slot);
    Save();
}

void PlayerData::NewStage() {
    if (!record) {
        eng::Log::Warning("PlayerData.NewStage: no save slot is in play");
        return;
    }
    record->SetStage(record->stage + 1);
    Save();
}

void PlayerData::Save() {
    eng::Store* store = CurrentStore();
    if (!record || !store) {
        eng::Log::Warning("PlayerData.Save: no save slot is in play; nothing is written");
        return;
    }
    std::string key = KeyOf(record->slot);
    Stored old = ReadStored(*store, key);
    if (old.Unreadable()) {
        std::string aside = KeepAside(*store, key, *old.text);
        eng::Log::Warning("PlayerData: the unreadable value of \"" + key + "\" is kept under \"" + aside +
                          "\" before the slot is written");
    }
    store->SetString(key, eng::RecordToJson(*record));
    // An in-memory store (tests, tools) has no file to flush.
    if (!store->File().empty()) store->Flush();
}

void PlayerData::Load(std::int32_t slot) {
    record.reset();
    eng::Store* store = CurrentStore();
    if (!store) return;
    std::string key = KeyOf(slot);
    Stored stored = ReadStored(*store, key);
    if (stored.Unreadable()) {
        std::string aside = KeepAside(*store, key, *stored.text);
        eng::Log::Error("PlayerData: save slot " + std::to_string(slot) + " (store key \"" + key +
                        "\") cannot be read: " + stored.why +
                        "; the slot reads as empty and its value is kept under \"" + aside + "\"");
        return;
    }
    if (!stored.record) return;
    for (const std::string& warning : stored.record->ClampToRanges())
        eng::Log::Warning("PlayerData: save slot " + std::to_string(slot) + ": " + warning);
    if (stored.record->slot != slot) {
        // The key decides: saving the record must never write over another slot.
        eng::Log::Warning("PlayerData: the record under \"" + key + "\" says slot " +
                          std::to_string(stored.record->slot) + "; it is read as slot " +
                          std::to_string(slot));
        stored.record->slot = slot;
    }
    record = std::move(stored.record);
}

void PlayerData::Delete(std::int32_t slot) {
    if (eng::Store* store = CurrentStore()) store->DeleteKey(KeyOf(slot));
}

} // namespace game
