/*
 * Gives store tests a real folder on disk and small helpers to fill and inspect it. The
 * constructor creates the folder, tests build paths in it with operator/ and hand them to
 * WriteText and ReadText, and the destructor deletes the whole tree.
 */
#pragma once
// A fresh folder per test, removed with everything in it afterwards (locked sub-folders included).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace storetest {

class TempFolder {
public:
    TempFolder() {
        // mkdtemp overwrites the six X characters in place, so it needs a writable buffer, and
        // pattern holds the real name afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "hogfront-store-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a temporary folder";
        path = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        // Owner rights are added to an entry before increment(ec) descends into it; otherwise a
        // locked sub-folder could not be opened or emptied.
        for (auto it = std::filesystem::recursive_directory_iterator(path, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const std::string& name) const { return path / name; }

    // Names of the files in the folder, sorted.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        // Iteration order is unspecified, hence the sort; sub-folders are listed by name but not
        // entered.
        for (const auto& entry : std::filesystem::directory_iterator(path))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path path;
};

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
    // The temporary stream closes at the end of this statement, so a following ReadText sees the
    // full contents.
    std::ofstream(file, std::ios::binary) << text;
}

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace storetest
