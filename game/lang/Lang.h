#pragma once
// The language tables: which of the three languages the game speaks, and the text of a key in it.
//
// Init picks the language once at start-up: the one asked for this run (the launch request's `language`,
// never stored), else the stored choice under "language", else the device's. Lookups answer the current
// table's text, or the key itself when the table has none (or an empty one). A table that is missing or
// broken is reported once when it is loaded; lookups then show keys, and the game goes on. Only a lookup
// before any table was ever asked for is an error ("Lang: no key - " + key): someone asked too early.
//
// Its state is the run's LangState (State()) and lasts for the whole run.

#include "game/lang/LangState.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class Lang {
public:
    static constexpr const char* ENGLISH = "English";
    static constexpr const char* RUSSIAN = "Russian";
    static constexpr const char* UKRAINIAN = "Ukrainian";
    // The stored choice: the name of the language the player accepted in the selector.
    static constexpr const char* PREF_KEY = "language";
    // Tables are "locales/" + name, flags "Languages/" + name.
    static constexpr const char* TABLE_FOLDER = "locales/";
    static constexpr const char* FLAG_FOLDER = "Languages/";
    static constexpr const char* NO_KEY_ERROR = "Lang: no key - ";
    // The key whose text is a language's own name ("Русский" in the Russian table).
    static constexpr const char* KEY_CURRENT = "language-current";
    // Objects with this tag have their text translated once by GlobalTranslate.
    static constexpr const char* TAG_TRANSLATE = "Translate";
    static constexpr const char* TAG_UNTAGGED = "Untagged";

    // The run's language and table, from the bound run ("" and none until Init).
    static LangState& State();
    // The languages offered, in the order the selector shows them.
    static inline const std::vector<std::string> langArr = {ENGLISH, RUSSIAN, UKRAINIAN};

    // Chooses the language and loads its table. When that table does not load, the first offered language
    // whose table does takes its place for this run (nothing is stored).
    static void Init();
    // `lang` (when given) becomes current; then its table replaces the loaded one. False when the table did
    // not load: the error names it, and until another table loads every lookup shows its key.
    static bool LoadLocale(const std::string& lang = "");

    static std::string Get(const std::string& key);
    // Get(key) with every occurrence of `search` replaced by `value`.
    static std::string Get(const std::string& key, const std::string& search, const std::string& value);
    static std::string Get(const std::string& key, const std::string& search, int value);

    // The stored "language", "" when there is none.
    static std::string LoadPref();
    // Stores `current` under "language".
    static void SavePref();

    // Every active object tagged "Translate" gets its text replaced by Get of that text and is untagged,
    // so it is not translated twice.
    static void GlobalTranslate();

    // True when `lang` is one of langArr (exactly, as stored).
    static bool IsOffered(const std::string& lang);
    // True when the language is settled without asking the player: a valid stored choice, or a language
    // asked for this run. The main menu opens the selector when it is false (the game's first start).
    static bool IsChosen();
    // The offered languages whose tables load, in langArr order.
    static std::vector<std::string> Available();
    // The language asked for this run by name ("russian" and "ru" work too), or "" when none or unknown.
    static std::string RunLanguage();

    // Rises whenever a table is loaded, so texts on screen can tell that theirs may be stale.
    static int Version() { return State().version; }
};

} // namespace game
