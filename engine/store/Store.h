#pragma once
// The player's settings and saves: typed values by key, kept in one JSON file that a person can read.
//
// The file looks like
//   {
//     "version": 1,
//     "keys": {
//       "Coins": {"int": 120},
//       "Language": {"string": "English"},
//       "MusicVolume": {"float": 0.8}
//     }
//   }
// A file that cannot be read or is not of that shape is kept aside (see KeepAside) and the store starts
// empty; entries of the wrong type are dropped with a warning and the file is kept aside as well, so that
// nothing the player had is lost silently. Not thread-safe: one owner reads and writes it.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

class Store {
public:
    // Loads the file; a missing file is an empty store and not an error.
    explicit Store(std::filesystem::path file);
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    Store(Store&&) = default;
    Store& operator=(Store&&) = default;

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // A key holds one value of one type: setting it replaces any earlier value, whatever its type.
    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int32_t value);
    // JSON cannot hold NaN or infinities, so those are refused with a warning and the key keeps its value.
    void SetFloat(std::string_view key, float value);

    // The stored value, or `def` when the key is missing or holds another type.
    std::string GetString(std::string_view key, std::string_view def = "") const;
    int32_t GetInt(std::string_view key, int32_t def = 0) const;
    float GetFloat(std::string_view key, float def = 0.0f) const;

    // Writes the file atomically when something changed since the last load or flush. Returns false and logs
    // an error when it could not; the changes then stay pending for the next try.
    // A failure is logged once for each reason, not once for each try.
    bool Flush();
    // Flush, but after a failure not before a back-off has passed (half a second, doubling up to half a
    // minute), so a disk that keeps refusing is not asked every frame. False while changes are pending.
    bool FlushWhenDue();
    // The last try at the end of a run: flushes, and says in the log whether the run's progress was kept.
    bool FlushAtExit();
    bool IsDirty() const { return dirty; }

    // Why saving fails, in a few words for the player ("No space left on device"); empty while saves reach
    // the disk.
    const std::string& SaveProblem() const { return problem; }
    // The file is there but could not be read for lack of permission (left by a run as another user, say). It
    // is not damaged, so it stays where it is, and this store never writes: a save would replace it with a
    // store that lacks everything in it. SaveProblem() says why.
    bool SavingOff() const { return savingOff; }

    std::vector<std::string> Keys() const;
    const std::filesystem::path& File() const { return file; }

private:
    using Value = std::variant<std::string, int32_t, float>;

    void Load();
    void LoadText(const std::string& text);
    void KeepFileAside(const std::string& reason);
    bool KeepPendingFileAside(std::string& error);
    void TurnSavingOff(const std::string& what, const std::string& reason);
    bool SaveFailed(const std::string& error);
    void Put(std::string_view key, Value value);
    template <typename T> const T* Find(std::string_view key) const;

    std::filesystem::path file;
    std::map<std::string, Value, std::less<>> values;
    bool dirty = false;
    // The file on disk holds data this store did not load; it must be moved away before a flush replaces it.
    bool mustKeepFileAside = false;
    bool savingOff = false;
    std::string problem;
    std::chrono::steady_clock::time_point nextTry{};
    std::chrono::milliseconds backoff{0};
};

} // namespace eng
