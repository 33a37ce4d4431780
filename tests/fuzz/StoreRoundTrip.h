#pragma once
// What must hold for any bytes found where the store file should be, shared by the fuzz target and the test
// that replays the inputs it once crashed on: loading never crashes, anything lost is kept aside byte for
// byte, and what was loaded saves and loads again unchanged and without complaint.

#include "engine/core/Log.h"
#include "engine/store/Store.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace fuzz {

using StoreSnapshot = std::map<std::string, std::variant<std::string, int32_t, uint32_t>>;

// Every key with its one value; floats by their bits so that -0 and 0 differ. A key that answers to no type,
// or to more than one, is reported in `failure`.
inline StoreSnapshot SnapshotStore(const eng::Store& store, std::string& failure) {
    StoreSnapshot snapshot;
    for (const std::string& key : store.Keys()) {
        int types = 0;
        if (store.GetInt(key, 0) == store.GetInt(key, 1)) {
            snapshot[key] = store.GetInt(key);
            ++types;
        }
        float asFloat = store.GetFloat(key, NAN);
        if (!std::isnan(asFloat)) {
            snapshot[key] = std::bit_cast<uint32_t>(asFloat);
            ++types;
        }
        if (store.GetString(key, "\x01a") == store.GetString(key, "\x01b")) {
            snapshot[key] = store.GetString(key);
            ++types;
        }
        if (types != 1) failure += "key \"" + key + "\" answers to " + std::to_string(types) + " types; ";
    }
    return snapshot;
}

inline std::vector<std::filesystem::path> KeptAsideFiles(const std::filesystem::path& file) {
    std::vector<std::filesystem::path> kept;
    const std::string prefix = file.filename().string() + ".corrupt-";
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) kept.push_back(entry.path());
    return kept;
}

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Returns what went wrong, or an empty string. `folder` must exist and is emptied first.
inline std::string CheckStoreRoundTrip(const std::filesystem::path& folder, std::string_view bytes) {
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        std::filesystem::remove_all(entry);
    const std::filesystem::path file = folder / "store.json";
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));

    std::string failure;
    eng::LogCapture firstLog;
    eng::Store first(file);
    StoreSnapshot loaded = SnapshotStore(first, failure);
    const int errors = firstLog.Count(eng::LogLevel::Error);
    const int warnings = firstLog.Count(eng::LogLevel::Warning);
    const bool complained = errors + warnings > 0;

    std::vector<std::filesystem::path> kept = KeptAsideFiles(file);
    if (complained && (kept.size() != 1 || ReadBytes(kept.front()) != bytes))
        failure += "a file that did not load cleanly was not kept aside intact; ";
    if (!complained && !kept.empty()) failure += "a clean file was kept aside; ";
    // Dropped entries warn and leave the rest to be saved anew; an unusable file is an error and leaves
    // nothing.
    if (first.IsDirty() != (warnings > 0 && errors == 0))
        failure += "dirty after load without entries dropped; ";

    const std::string marker = "fuzz-marker";
    first.SetInt(marker, 7);
    loaded[marker] = int32_t{7};
    if (!first.Flush()) failure += "flush failed; ";

    eng::LogCapture secondLog;
    eng::Store second(file);
    if (secondLog.Count(eng::LogLevel::Error) + secondLog.Count(eng::LogLevel::Warning) > 0)
        failure += "the saved file did not load cleanly: " + secondLog.Entries().front().message + "; ";
    if (SnapshotStore(second, failure) != loaded) failure += "the saved file loads different values; ";
    return failure;
}

} // namespace fuzz
