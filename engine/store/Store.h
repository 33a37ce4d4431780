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
    bool Flush();
    bool IsDirty() const { return dirty; }

    std::vector<std::string> Keys() const;
    const std::filesystem::path& File() const { return file; }

private:
    using Value = std::variant<std::string, int32_t, float>;

    void Load();
    void LoadText(const std::string& text);
    void KeepFileAside(const std::string& reason);
    bool KeepPendingFileAside();
    void Put(std::string_view key, Value value);
    template <typename T> const T* Find(std::string_view key) const;

    std::filesystem::path file;
    std::map<std::string, Value, std::less<>> values;
    bool dirty = false;
    // The file on disk holds data this store did not load; it must be moved away before a flush replaces it.
    bool mustKeepFileAside = false;
};

} // namespace eng
