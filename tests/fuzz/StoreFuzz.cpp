// Feeds arbitrary bytes to the store as its file: load, read every key, save to a scratch folder, load again.
#include "fuzz/StoreRoundTrip.h"

#include "engine/core/Log.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// One scratch folder for the whole run, below TMPDIR (tools/fuzz points it at its own scratch space).
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "store-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("store fuzz: cannot make a scratch folder");
            std::abort();
        }
        path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Nearly every input is a broken file; the log would drown the fuzzer's own output.
    eng::Log::SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const ScratchFolder folder;
    const std::string failure =
        fuzz::CheckStoreRoundTrip(folder.Path(), std::string_view(reinterpret_cast<const char*>(data), size));
    if (!failure.empty()) {
        std::fprintf(stderr, "store fuzz: %s\n", failure.c_str());
        std::abort();
    }
    return 0;
}
