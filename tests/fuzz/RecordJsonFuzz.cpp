// Feeds bytes to the record reader as a saved record; whatever it accepts must write back and read again
// to the same text.
#include "engine/assets/RecordJson.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

struct Inner {
    std::string name;
    int count;
    float time;
    bool flag;
    static void Describe(eng::TypeBuilder<Inner>& t) {
        t.Field("name", &Inner::name)
            .Field("count", &Inner::count)
            .Field("time", &Inner::time)
            .Field("flag", &Inner::flag);
    }
};

struct Outer {
    int stage;
    std::vector<Inner> items;
    std::vector<int> numbers;
    static void Describe(eng::TypeBuilder<Outer>& t) {
        t.Field("stage", &Outer::stage).Field("items", &Outer::items).Field("numbers", &Outer::numbers);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    Outer record;
    if (!eng::RecordFromJson(text, record)) return 0;
    std::string written = eng::RecordToJson(record);
    Outer again;
    if (!eng::RecordFromJson(written, again) || eng::RecordToJson(again) != written) std::abort();
    return 0;
}
