/*
 * Chooses the run's language, loads its table and answers text lookups from it. Init settles on a
 * name and hands it to LoadLocale, which replaces the table in the shared LangState; both Get and
 * GlobalTranslate then read that table. Store, world and resources are reached through the engine
 * found in RunServices, and the functions that need it do without when there is none.
 */
#include "game/lang/Lang.h"

#include "game/lang/DeviceLanguage.h"
#include "game/lang/LangState.h"
#include "game/run/RunHooks.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/Engine.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "game/run/RunServices.h"

#include <algorithm>
#include <cctype>

namespace game {
namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which
// bytes above 127 can be as plain char.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string OfferedList() {
    std::string out;
    for (const std::string& lang : Lang::langArr)
        out += (out.empty() ? "" : ", ") + lang;
    return out;
}

std::optional<LangTable> LoadTable(const std::string& lang,
                                   LangTable::Report report = LangTable::Report::Log) {
    eng::Engine* engine = RunServices().Find<eng::Engine>();
    if (!engine) {
        if (report == LangTable::Report::Log)
            eng::Log::Error("Lang: no engine to load the " + lang + " table from");
        return std::nullopt;
    }
    return LangTable::Load(engine->resources(), Lang::TABLE_FOLDER + lang, report);
}

} // namespace

LangState& Lang::State() {
    return BoundLangState();
}

// A language asked for this run wins over the stored one, and a stored name counts only if it is
// still offered. If no table loads at all, the chosen name stays current with an empty table, so
// lookups show their keys.
void Lang::Init() {
    std::string chosen = RunLanguage();
    if (chosen.empty() && !Launch().language.empty())
        eng::Log::Warning("Lang: the language asked for this run, \"" + Launch().language +
                          "\", is not one of " + OfferedList() +
                          "; the stored or the device's language is used");
    if (chosen.empty()) {
        const std::string stored = LoadPref();
        chosen = IsOffered(stored) ? stored : DeviceLanguage();
    }
    if (LoadLocale(chosen)) return;
    for (const std::string& lang : langArr) {
        // Tries the table quietly first, so that a candidate that fails neither logs an error nor
        // becomes current; LoadLocale then loads the good one again for real.
        if (lang == chosen || !LoadTable(lang, LangTable::Report::Quiet)) continue;
        eng::Log::Warning("Lang: the " + chosen + " table did not load; the game speaks " + lang +
                          " this time");
        LoadLocale(lang);
        return;
    }
}

// An empty `lang` reloads the current language. The version rises even when loading fails, because
// the texts on screen are stale then too: they should now show keys.
bool Lang::LoadLocale(const std::string& lang) {
    LangState& state = State();
    if (!lang.empty()) state.current = lang;
    ++state.version;
    state.locale = LoadTable(state.current);
    if (state.locale) return true;
    // An empty table rather than none: the failure was reported just now, and every later lookup would
    // otherwise repeat it.
    state.locale.emplace();
    return false;
}

// A key present with an empty text also comes back as the key, but without the warning, which is
// only for keys the table lacks.
std::string Lang::Get(const std::string& key) {
    const std::optional<LangTable>& locale = State().locale;
    if (!locale) {
        eng::Log::Error(NO_KEY_ERROR + key);
        return key;
    }
    const std::string* text = locale->Find(key);
    // A table that did not load was reported when it failed; one that lacks a key says so once.
    if (!text && !key.empty() && locale->Size() > 0 && locale->FirstMiss(key))
        eng::Log::Warning("Lang: " + locale->File() + " has no text for \"" + key + "\"; the key is shown");
    return text && !text->empty() ? *text : key;
}

std::string Lang::Get(const std::string& key, const std::string& search, const std::string& value) {
    std::string text = Get(key);
    // An empty search string matches at every position, so the loop below would never end.
    if (search.empty()) return text;
    // The search goes on behind the inserted value, so a value that contains the search string is
    // not replaced again: "n" with "nn" turns "n" into "nn" and stops.
    for (std::size_t at = text.find(search); at != std::string::npos;
         at = text.find(search, at + value.size()))
        text.replace(at, search.size(), value);
    return text;
}

std::string Lang::Get(const std::string& key, const std::string& search, int value) {
    return Get(key, search, std::to_string(value));
}

std::string Lang::LoadPref() {
    eng::Engine* engine = RunServices().Find<eng::Engine>();
    return engine ? engine->store().GetString(PREF_KEY) : "";
}

void Lang::SavePref() {
    if (eng::Engine* engine = RunServices().Find<eng::Engine>())
        engine->store().SetString(PREF_KEY, State().current);
}

// The text already on the object serves as the key. The tag is removed even from an object without
// a Text.
void Lang::GlobalTranslate() {
    eng::Engine* engine = RunServices().Find<eng::Engine>();
    if (!engine) return;
    for (eng::GameObject* object : engine->world().FindAllWithTag(TAG_TRANSLATE)) {
        if (eng::Text* text = object->GetComponent<eng::Text>()) text->SetText(Get(text->text));
        object->SetTag(TAG_UNTAGGED);
    }
}

bool Lang::IsOffered(const std::string& lang) {
    return std::find(langArr.begin(), langArr.end(), lang) != langArr.end();
}

bool Lang::IsChosen() {
    return !RunLanguage().empty() || IsOffered(LoadPref());
}

// Reads and parses each table in full just to see whether it loads, then drops it; the current
// table and the version stay as they are.
std::vector<std::string> Lang::Available() {
    std::vector<std::string> out;
    // Quietly: a table that fails is reported when it is loaded for real.
    for (const std::string& lang : langArr)
        if (LoadTable(lang, LangTable::Report::Quiet)) out.push_back(lang);
    return out;
}

std::string Lang::RunLanguage() {
    const std::string asked = Lower(Launch().language);
    if (asked.empty()) return "";
    for (const std::string& lang : langArr)
        if (asked == Lower(lang)) return lang;
    // Only these three codes are passed on, because LanguageOfLocale answers English for anything
    // it does not know: "fr" must give "" here so that Init can warn and use the stored or the
    // device's language.
    if (asked == "en" || asked == "ru" || asked == "uk") return LanguageOfLocale(asked);
    return "";
}

} // namespace game
