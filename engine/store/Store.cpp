/*
 * Keeps typed values by key in memory and saves them as one JSON file. The constructor loads the
 * file; setters and deletions change the map and mark it dirty, and the flush methods rewrite the
 * whole file while dirty is set. A file that cannot be used is moved aside, and if that fails,
 * mustKeepFileAside makes Flush retry the move before it writes. A file closed to this process by
 * permissions turns saving off instead. Failed saves share problem, backoff and nextTry, which
 * limit both retries and repeated log lines.
 */
#include "engine/store/Store.h"

#include "engine/core/FileLimits.h"
#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

namespace eng {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// LoadText accepts exactly this number, so raising it sends existing files aside unless the check
// there learns to read them.
constexpr int FORMAT_VERSION = 1;
constexpr const char* VERSION_MEMBER = "version";
constexpr const char* KEYS_MEMBER = "keys";
constexpr const char* STRING_TAG = "string";
constexpr const char* INT_TAG = "int";
constexpr const char* FLOAT_TAG = "float";
// After a failed save the next try waits this long, twice as long after each further failure, up to the most.
constexpr std::chrono::milliseconds FIRST_RETRY{500};
constexpr std::chrono::milliseconds LONGEST_RETRY{30000};
// Entries dropped from one file past this many are only counted, so a damaged file cannot flood the log.
constexpr int MAX_REPORTED_DROPS = static_cast<int>(MAX_ERRORS_PER_FILE);

// Adds the quotes and JSON escapes. The library throws on text that is not UTF-8, which is why Put
// checks keys and SetString checks values before Flush has to quote them.
std::string Quote(std::string_view text) {
    return json(text).dump();
}

// Leans on the library's strict dump, which throws type_error for a malformed byte sequence; the
// dumped text itself is discarded.
bool IsValidUtf8(std::string_view text) {
    try {
        (void)json(text).dump();
        return true;
    } catch (const json::type_error&) {
        return false;
    }
}

// Doubles a little above FLT_MAX still round to it; only those at or past the midpoint to 2^128 overflow.
std::optional<float> DoubleToFloat(double value) {
    // The midpoint between FLT_MAX (2^128 - 2^104) and 2^128, that is 2^128 - 2^103.
    static const double LIMIT = std::ldexp(2.0 - std::ldexp(1.0, -24), 127);
    if (!std::isfinite(value) || std::fabs(value) >= LIMIT) return std::nullopt;
    // The text 3.4028235e+38 is slightly above FLT_MAX as a double but below the limit, so it
    // becomes FLT_MAX rather than an error.
    if (std::fabs(value) > FLT_MAX) return std::signbit(value) ? -FLT_MAX : FLT_MAX;
    return static_cast<float>(value);
}

bool ReadsBackAs(const std::string& text, float value) {
    double parsed = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    std::optional<float> back = DoubleToFloat(parsed);
    // Comparing bits tells -0 from 0, which == would treat as equal.
    return back && std::bit_cast<uint32_t>(*back) == std::bit_cast<uint32_t>(value);
}

// A JSON number that reads back as exactly `value`: the shortest float text where that survives the reader's
// trip through double, the double's own digits where it does not. A trailing ".0" keeps "-0" from reading
// back as the integer 0 and tells a person the value is not a whole count.
std::string FloatText(float value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    if (!ReadsBackAs(text, value)) {
        result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value));
        text.assign(buffer, result.ptr);
    }
    // For example 3 becomes "3.0", while 0.1 and 1e+10 already show they are floats and stay as
    // they are.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

// The variant holds one alternative, so one of the three branches fills the text, as in "gold":
// {"int": 5}. Flush adds the separators between entries.
std::string EntryText(const std::string& key, const std::variant<std::string, int32_t, float>& value) {
    std::string tagged;
    if (const auto* s = std::get_if<std::string>(&value)) tagged = Quote(STRING_TAG) + ": " + Quote(*s);
    if (const auto* i = std::get_if<int32_t>(&value)) tagged = Quote(INT_TAG) + ": " + std::to_string(*i);
    if (const auto* f = std::get_if<float>(&value)) tagged = Quote(FLOAT_TAG) + ": " + FloatText(*f);
    return "    " + Quote(key) + ": {" + tagged + "}";
}

// Reads one `{"<type>": value}` entry; on failure `why` says what was wrong with it.
std::optional<std::variant<std::string, int32_t, float>> ParseEntry(const json& entry, std::string& why) {
    if (!entry.is_object() || entry.size() != 1) {
        why = "expected an object with exactly one of \"string\", \"int\" or \"float\"";
        return std::nullopt;
    }
    const std::string& tag = entry.begin().key();
    const json& value = entry.begin().value();
    if (tag == STRING_TAG && value.is_string()) return value.get<std::string>();
    // The parser stores non-negative integers as unsigned, so they must be tested before the
    // signed branch, whose check matches them too. 3000000000 exceeds 2147483647 and is refused
    // here instead of wrapping.
    if (tag == INT_TAG && value.is_number_unsigned()) {
        uint64_t number = value.get<uint64_t>();
        if (number <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
            return static_cast<int32_t>(number);
        why = "\"int\" is out of range";
        return std::nullopt;
    }
    // Only negative integers get this far.
    if (tag == INT_TAG && value.is_number_integer()) {
        int64_t number = value.get<int64_t>();
        if (number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max())
            return static_cast<int32_t>(number);
        why = "\"int\" is out of range";
        return std::nullopt;
    }
    // Whole numbers pass as well, so a hand-edited {"float": 3} loads as 3.0.
    if (tag == FLOAT_TAG && value.is_number()) {
        if (std::optional<float> number = DoubleToFloat(value.get<double>())) return *number;
        why = "\"float\" is out of range";
        return std::nullopt;
    }
    // The type is known but the JSON value does not fit it: {"int": 2.5} gives "int" holds a
    // number.
    if (tag == STRING_TAG || tag == INT_TAG || tag == FLOAT_TAG) {
        why = Quote(tag) + " holds a " + value.type_name();
        return std::nullopt;
    }
    why = "unknown type " + Quote(tag);
    return std::nullopt;
}

// The system's reason at the end of an error ("cannot write /x/store.json: No space left on device"): the
// few words a player can act on, and the same for every try that fails the same way.
std::string ReasonOf(const std::string& error) {
    const std::size_t colon = error.rfind(": ");
    return colon == std::string::npos ? error : error.substr(colon + 2);
}

// These codes say the process may not touch the file, not that its content is bad, so callers turn
// saving off instead of moving the file.
bool IsPermissionError(int errorNumber) {
    return errorNumber == EACCES || errorNumber == EPERM;
}

} // namespace

// Null both for a missing key and for a value of another type, so GetInt on a key that holds a
// float returns the default; nothing is converted.
template <typename T> const T* Store::Find(std::string_view key) const {
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

Store::Store(fs::path path) : file(std::move(path)) {
    Load();
}

bool Store::HasKey(std::string_view key) const {
    return values.find(key) != values.end();
}

void Store::DeleteKey(std::string_view key) {
    auto it = values.find(key);
    // Removing a missing key leaves dirty alone, which avoids rewriting an unchanged file.
    if (it == values.end()) return;
    values.erase(it);
    dirty = true;
}

void Store::DeleteAll() {
    if (values.empty()) return;
    values.clear();
    dirty = true;
}

void Store::SetString(std::string_view key, std::string_view value) {
    // Checked here because a bad string in the map would make each later Flush throw while quoting
    // it.
    if (!IsValidUtf8(value)) {
        Log::Warning("store: the value for " + Quote(key) + " is not valid UTF-8 and was not stored");
        return;
    }
    Put(key, std::string(value));
}

void Store::SetInt(std::string_view key, int32_t value) {
    Put(key, value);
}

void Store::SetFloat(std::string_view key, float value) {
    // JSON has no NaN or infinity; written out, either would make the whole file unparsable at the
    // next load.
    if (!std::isfinite(value)) {
        Log::Warning("store: " + Quote(key) + " cannot hold " + std::to_string(value) +
                     "; it keeps its value");
        return;
    }
    Put(key, value);
}

std::string Store::GetString(std::string_view key, std::string_view def) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(def);
}

int32_t Store::GetInt(std::string_view key, int32_t def) const {
    const int32_t* value = Find<int32_t>(key);
    return value ? *value : def;
}

float Store::GetFloat(std::string_view key, float def) const {
    const float* value = Find<float>(key);
    return value ? *value : def;
}

// Returns copies, so a caller may set or delete keys while walking the list.
std::vector<std::string> Store::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values.size());
    for (const auto& [key, value] : values)
        keys.push_back(key);
    return keys;
}

// Saves at once, ignoring any retry wait. dirty is cleared only after the write succeeds, so a
// failed save leaves the changes pending.
bool Store::Flush() {
    if (!dirty) return true;
    if (savingOff) return false; // said once, when the file could not be read
    std::string error;
    // Must come before the write: the file on disk holds data that was not loaded, and replacing
    // it would lose that data.
    if (mustKeepFileAside && !KeepPendingFileAside(error)) return SaveFailed(error);
    std::error_code ec;
    // A bare file name has no parent, and an empty path cannot be created as a folder.
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    if (ec) return SaveFailed("cannot make the folder of " + file.string() + ": " + ec.message());
    std::string text = "{\n  " + Quote(VERSION_MEMBER) + ": " + std::to_string(FORMAT_VERSION) + ",\n  " +
                       Quote(KEYS_MEMBER) + ": {";
    const char* separator = "\n";
    for (const auto& [key, value] : values) {
        text += separator + EntryText(key, value);
        separator = ",\n";
    }
    // With no values the braces close on the same line, giving "keys": {}.
    text += values.empty() ? "}\n}\n" : "\n  }\n}\n";
    if (!WriteFileAtomic(file, text, &error)) return SaveFailed(error);
    // A non-empty problem at this point means an earlier save failed, so the recovery is worth a
    // line.
    if (!problem.empty()) Log::Info("store: " + file.string() + " saved again");
    problem.clear();
    backoff = std::chrono::milliseconds(0);
    dirty = false;
    return true;
}

// Logs only when the reason differs from the last one, so a disk that stays full is reported once.
// Returns false so that Flush can return the call directly.
bool Store::SaveFailed(const std::string& error) {
    const std::string reason = ReasonOf(error);
    if (reason != problem)
        Log::Error("store: cannot save " + file.string() + ": " + error + "; trying again later");
    problem = reason;
    // From zero the clamp gives 500 ms, then 1000, 2000, 4000, 8000, 16000 and 30000, where it
    // stays until a save succeeds.
    backoff = std::clamp(backoff * 2, FIRST_RETRY, LONGEST_RETRY);
    nextTry = std::chrono::steady_clock::now() + backoff;
    return false;
}

bool Store::FlushWhenDue() {
    if (!dirty) return true;
    // The wait applies only after a failure; with no problem recorded, a dirty store is saved on
    // the first call.
    if (savingOff || (!problem.empty() && std::chrono::steady_clock::now() < nextTry)) return false;
    return Flush();
}

bool Store::FlushAtExit() {
    if (!dirty) return true;
    // Read before Flush, which clears problem when it succeeds. Calling Flush directly skips the
    // retry wait, as there is no later try to wait for.
    const bool failedBefore = !problem.empty();
    if (Flush()) {
        if (failedBefore) Log::Info("store: the progress of this run was saved at exit after all");
        return true;
    }
    Log::Error("store: the progress of this run could not be saved at exit: " +
               (problem.empty() ? std::string("saving is off") : problem));
    return false;
}

// The map still takes changes for this run, but Flush returns false from now on; no method here
// clears savingOff.
void Store::TurnSavingOff(const std::string& what, const std::string& reason) {
    savingOff = true;
    problem = reason;
    Log::Error("store: " + what +
               "; the file is not damaged, so it stays where it is, and this run saves "
               "nothing rather than replace it");
}

// A missing file is a normal empty start. A permission error turns saving off, another error in
// reaching the file postpones the move aside, and a file that is reached but cannot be read is
// moved aside now.
void Store::Load() {
    std::error_code ec;
    bool exists = fs::exists(file, ec);
    if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted) {
        TurnSavingOff("cannot reach " + file.string() + ": " + ec.message(), ec.message());
        return;
    }
    if (ec) {
        // Whatever is there may be the player's data: it is neither read nor replaced until it can be moved.
        Log::Error("store: cannot reach " + file.string() + ": " + ec.message() + "; the store starts empty");
        mustKeepFileAside = true;
        return;
    }
    if (!exists) return;
    std::string error;
    int errorNumber = 0;
    std::optional<std::string> text = ReadFile(file, &error, &errorNumber);
    // errorNumber separates a file this process may not open from one refused for other reasons,
    // such as its size.
    if (!text && IsPermissionError(errorNumber)) {
        TurnSavingOff(error, std::error_code(errorNumber, std::generic_category()).message());
        return;
    }
    if (!text) {
        KeepFileAside(error);
        return;
    }
    LoadText(*text);
}

void Store::LoadText(const std::string& text) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::exception& e) {
        // Syntax errors name the line; a number too large for a double is reported as out of range instead.
        KeepFileAside(file.string() + " is not valid JSON: " + ShortParseError(e.what()));
        return;
    }
    if (!doc.is_object()) {
        KeepFileAside(file.string() + " does not hold a JSON object");
        return;
    }
    auto version = doc.find(VERSION_MEMBER);
    // The type is checked first, so 1.0 is refused although it equals 1.
    if (version == doc.end() || !version->is_number_integer() || *version != FORMAT_VERSION) {
        // A file from a newer game, say: an older one must not flatten it.
        KeepFileAside(file.string() + " is not a version " + std::to_string(FORMAT_VERSION) + " store file");
        return;
    }
    auto keys = doc.find(KEYS_MEMBER);
    if (keys == doc.end() || !keys->is_object()) {
        KeepFileAside(file.string() + " has no " + Quote(KEYS_MEMBER) + " object");
        return;
    }
    int dropped = 0;
    for (const auto& [name, member] : doc.items()) {
        if (name == VERSION_MEMBER || name == KEYS_MEMBER) continue;
        // The count goes on past the limit, since the totals below need it; only the log line
        // stops.
        if (dropped++ < MAX_REPORTED_DROPS)
            Log::Warning("store: " + file.string() + ": unknown member " + Quote(name) + " dropped");
    }
    for (const auto& [key, entry] : keys->items()) {
        std::string why;
        if (auto value = ParseEntry(entry, why)) {
            values.emplace(key, std::move(*value));
            continue;
        }
        if (dropped++ < MAX_REPORTED_DROPS)
            Log::Warning("store: " + file.string() + ": key " + Quote(key) + " dropped: " + why);
    }
    // Everything was read, so the store stays clean and the file is left as it is.
    if (dropped == 0) return;
    if (dropped > MAX_REPORTED_DROPS)
        Log::Warning("store: " + file.string() + ": " + std::to_string(dropped - MAX_REPORTED_DROPS) +
                     " more entries dropped, not shown one by one");
    // The next flush would lose what was dropped, so the original is kept and the rest saved anew.
    dirty = true;
    // Set before the attempt: if the move fails, the flag remains and Flush tries again before
    // writing.
    mustKeepFileAside = true;
    std::string error;
    if (KeepPendingFileAside(error))
        Log::Warning("store: " + file.string() + ": loaded without " + std::to_string(dropped) +
                     " unreadable entries");
    else
        Log::Error("store: " + error);
}

// Leaves dirty unset: after a successful move no new file appears until something is stored.
void Store::KeepFileAside(const std::string& reason) {
    std::string error;
    fs::path kept = KeepAside(file, &error);
    if (kept.empty()) {
        Log::Error("store: " + reason + "; " + error +
                   "; it will not be overwritten; the store starts empty");
        // The bad file still has the store's name, so the next Flush must move it before saving.
        mustKeepFileAside = true;
        return;
    }
    Log::Error("store: " + reason + "; kept aside as " + kept.string() + "; the store starts empty");
}

// Clears the flag only when nothing is left under the name, either because the file was moved or
// because it no longer exists.
bool Store::KeepPendingFileAside(std::string& error) {
    std::error_code ec;
    bool exists = fs::exists(file, ec);
    // Not knowing counts as a refusal, since a file might be there.
    if (ec) {
        error = "will not overwrite " + file.string() + ": cannot tell what is there: " + ec.message();
        return false;
    }
    if (exists) {
        std::string why;
        fs::path kept = KeepAside(file, &why);
        if (kept.empty()) {
            error = "will not overwrite " + file.string() + ", which was not loaded: " + why;
            return false;
        }
        Log::Warning("store: kept the earlier " + file.string() + " aside as " + kept.string());
    }
    mustKeepFileAside = false;
    return true;
}

// All setters end here, which makes it the one place that checks keys and marks stored changes
// dirty.
void Store::Put(std::string_view key, Value value) {
    if (!IsValidUtf8(key)) {
        Log::Warning("store: a key that is not valid UTF-8 was not stored");
        return;
    }
    auto it = values.find(key);
    if (it == values.end()) {
        values.emplace(std::string(key), std::move(value));
    } else if (it->second == value) {
        return;
    } else {
        it->second = std::move(value);
    }
    dirty = true;
}

} // namespace eng
