// Feeds bytes to the language table reader as a table's text. It must never throw or crash; a table it
// accepts must hold exactly the text members of the document, and lookups through Lang must answer them (the
// key itself for an empty text).
#include "game/lang/Lang.h"
#include "game/lang/LangTable.h"
#include "game/types/GameContext.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::Log::SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto table = game::LangTable::Parse(text, "locales/Fuzz.json");
    if (!table) return 0;

    // The reader accepted it, so it is a JSON object; read it again the plain way to compare.
    const nlohmann::json document = nlohmann::json::parse(text);
    if (!document.is_object()) std::abort();
    std::size_t texts = 0;
    game::GameContext context; // each input gets a run state of its own
    game::Bind(context);
    game::Lang::State().locale = *table;
    for (const auto& [key, value] : document.items()) {
        const std::string* found = table->Find(key);
        if (!value.is_string()) {
            if (found) std::abort();
            continue;
        }
        ++texts;
        const std::string& expected = value.get_ref<const std::string&>();
        if (!found || *found != expected) std::abort();
        if (game::Lang::Get(key) != (expected.empty() ? key : expected)) std::abort();
    }
    if (table->Size() != texts) std::abort();
    return 0;
}
