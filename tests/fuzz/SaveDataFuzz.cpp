// Feeds bytes as the stored value of save slot 0 through the slot reader, in a fresh engine with an in-memory
// store. A value it reads must save and read back to the same text and is never set aside; a value it cannot
// read must stay where it was and be kept under the slot's corrupt key as well.
#include "game/core/PlayerData.h"
#include "game/types/GameContext.h"
#include "game/types/GameTypes.h"

#include "engine/assets/RecordJson.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/Engine.h"
#include "engine/store/Store.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Takes the run's state out of the world again on every way out of the target.
struct AttachedRun {
    game::GameContext& context;
    eng::World& world;
    ~AttachedRun() { game::Detach(context, world); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        eng::Log::SetEchoToStderr(false);
        game::RegisterGameTypes();
        return true;
    }();
    (void)ready;

    eng::EngineConfig config; // no data folder: the store lives in memory
    eng::Engine engine(config);
    // The slot reader reaches the store through the running world, as in the game.
    game::GameContext context;
    game::Attach(context, engine.world());
    const AttachedRun run{context, engine.world()};
    eng::Store& store = engine.store();
    const std::string key = game::PlayerData::KeyOf(0);
    const std::string text(reinterpret_cast<const char*>(data), size);
    store.SetString(key, text);
    if (!store.HasKey(key)) return 0; // the store refuses text that is not UTF-8

    game::PlayerData player;
    player.Load(0);
    const std::string aside = game::PlayerData::CorruptKeyOf(key, 1);
    if (!player.SaveData()) {
        if (store.GetString(key) != text) std::abort();
        if (!text.empty() && store.GetString(aside) != text) std::abort();
        return 0;
    }
    if (store.HasKey(aside) || player.SaveData()->slot != 0) std::abort();
    player.Save();
    const std::string written = store.GetString(key);
    game::PlayerData again;
    again.Load(0);
    if (!again.SaveData() || eng::RecordToJson(*again.SaveData()) != written) std::abort();
    return 0;
}
