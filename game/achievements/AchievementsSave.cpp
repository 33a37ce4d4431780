/*
 * Keeps the reached achievement keys in memory and carries them to and from the engine's store as
 * JSON text. Load takes whatever type of value the store holds and either fills the list from it,
 * or copies the unreadable value to a side key and leaves the list empty. Add and Contains look
 * keys up in a set that mirrors the list. Add changes memory only, so a newly reached key is in
 * the store only after Save has run.
 */
#include "game/achievements/AchievementsSave.h"

#include "engine/assets/RecordJson.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/store/Store.h"
#include "game/run/RunServices.h"

#include <algorithm>

namespace game {
namespace {

eng::Store* CurrentStore() {
    eng::Engine* engine = RunServices().Find<eng::Engine>();
    return engine ? &engine->store() : nullptr;
}

// The store answers the default for a value of another type: two different defaults tell a text apart.
bool IsText(const eng::Store& store, const char* key) {
    // A stored "a" equals the first default but differs from the second, so a text passes at least
    // one of the two tests. A number answers "a" and then "b", and fails both.
    return store.GetString(key, "a") != "a" || store.GetString(key, "b") != "b";
}

std::string AnyValueAsText(const eng::Store& store, const char* key) {
    if (IsText(store, key)) return store.GetString(key);
    std::int32_t i = store.GetInt(key, 1);
    // The same test with two defaults, for integers: a stored 1 still answers 1 when the default
    // is 2, so it is returned as "1". A value that answers 1 and then 2 is no integer and is read
    // as a float.
    if (i != 1 || store.GetInt(key, 2) != 2) return std::to_string(i);
    return std::to_string(store.GetFloat(key));
}

// Copies the unreadable value aside once, however often it is read.
std::string KeepAside(eng::Store& store, const std::string& value) {
    // Numbers are tried from 1 upwards. If the first key holds a different value and the second is
    // free, the copy goes to the second; an equal value found on the way ends the search without a
    // new key.
    for (int n = 1;; ++n) {
        std::string aside = AchievementsSave::CorruptKeyOf(n);
        if (!store.HasKey(aside)) {
            store.SetString(aside, value);
            return aside;
        }
        if (store.GetString(aside) == value) return aside;
    }
}

bool HasEmptyKey(const AchievementsSave& save) {
    return std::any_of(save.reachedAchievements.begin(), save.reachedAchievements.end(),
                       [](const std::string& k) { return k.empty(); });
}

} // namespace

void AchievementsSave::Describe(eng::TypeBuilder<AchievementsSave>& t) {
    t.Field("reachedAchievements", &AchievementsSave::reachedAchievements);
}

const std::unordered_set<std::string>& AchievementsSave::Index() const {
    // The sizes can agree only while the list holds no repeats; with one, the set would be rebuilt
    // on every lookup. Code that edits the list directly is noticed here only if its length
    // changes.
    if (index.size() != reachedAchievements.size())
        index = std::unordered_set<std::string>(reachedAchievements.begin(), reachedAchievements.end());
    return index;
}

bool AchievementsSave::Contains(const std::string& key) const {
    return Index().count(key) > 0;
}

bool AchievementsSave::Add(const std::string& key) {
    if (Contains(key)) return false;
    reachedAchievements.push_back(key);
    // Contains has just brought the set up to date, so adding the key to both keeps the sizes
    // equal and spares the next lookup a rebuild.
    index.insert(key);
    return true;
}

void AchievementsSave::Save() const {
    eng::Store* store = CurrentStore();
    if (!store) {
        eng::Log::Error("AchievementsSave.Save: no store, the reached achievements are not written");
        return;
    }
    store->SetString(STORE_KEY, eng::RecordToJson(*this));
    store->Flush();
}

void AchievementsSave::Load() {
    reachedAchievements.clear();
    index.clear();
    eng::Store* store = CurrentStore();
    if (!store || !store->HasKey(STORE_KEY)) return;
    std::string why;
    std::string text = AnyValueAsText(*store, STORE_KEY);
    if (!IsText(*store, STORE_KEY)) {
        why = "the value is a number, not a text";
    } else if (text.empty()) {
        return;
    } else if (eng::RecordFromJson(text, *this, &why)) {
        if (!HasEmptyKey(*this)) {
            // A list written by hand may repeat a key; each key counts once.
            std::vector<std::string> listed = std::move(reachedAchievements);
            // A moved-from vector has no guaranteed content, so it is emptied before Add refills
            // it in the listed order.
            reachedAchievements.clear();
            index.clear();
            for (auto& k : listed)
                Add(k);
            return;
        }
        why = "a reached key is empty";
        reachedAchievements.clear();
    }
    std::string aside = KeepAside(*store, text);
    eng::Log::Error(std::string("store key \"") + STORE_KEY + "\" in " + store->File().string() +
                    ": cannot read the reached achievements (" + why + "); kept under \"" + aside +
                    "\", starting with none");
}

void AchievementsSave::Delete() {
    if (eng::Store* store = CurrentStore()) store->DeleteKey(STORE_KEY);
}

} // namespace game
