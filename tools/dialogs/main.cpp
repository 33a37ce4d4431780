// export-dialogs [--assets DIR] [--out DIR]: writes the dialogue export (---Russian.txt, ---Ukrainian.txt,
// ---English.txt) of the game in the resource root DIR (default: build/assets beside this tool) into the
// folder given, by default "Dialogue export" in the game's data folder. The cutscenes' dialogs are read from
// their templates (Cutscenes/<scene>.json) in the story's order, the chain from the start scene's first
// level. Exits 1 when a file could not be written, 2 on a usage error.
#include "tools/dialogs/DialogExport.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "game/lang/Lang.h"
#include "game/types/GameContext.h"
#include "game/types/GameTypes.h"

#include <SDL.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The scenes in the order the story tells them; a scene whose template is missing is left out.
constexpr const char* SCENES[] = {"Intro", "Bunker", "Drubek", "Zemfor", "Outro"};
// The dialog fields of a cutscene component, in the order they are spoken.
constexpr const char* FIELDS[] = {"dialog1",    "dialog2",    "dialog3",   "dialog4",
                                  "altDialog1", "altDialog2", "altDialog3"};

std::optional<Json> ReadJson(const fs::path& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    Json json = Json::parse(in, nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    return json;
}

std::vector<std::string> CutsceneDialogs(const fs::path& root) {
    std::vector<std::string> out;
    for (const char* scene : SCENES) {
        std::optional<Json> json = ReadJson(root / "Cutscenes" / (std::string(scene) + ".json"));
        if (!json || !json->contains("components")) continue;
        for (const Json& component : (*json)["components"]) {
            if (!component.is_object()) continue;
            for (const char* field : FIELDS)
                if (component.contains(field) && component[field].is_string())
                    out.push_back(component[field].get<std::string>());
        }
    }
    return out;
}

std::string FirstLevel(const fs::path& root) {
    std::optional<Json> start = ReadJson(root / "Scenes" / "Start.json");
    if (!start || !start->contains("objects")) return "";
    for (const Json& object : (*start)["objects"])
        if (object.is_object() && object.contains("components"))
            for (const Json& component : object["components"])
                if (component.is_object() && component.value("type", "") == "Game")
                    return component.value("firstLevel", "");
    return "";
}

fs::path DefaultFolder() {
    char* pref = SDL_GetPrefPath("Hogfront", "Hogfront");
    fs::path folder = pref ? fs::path(pref) : fs::current_path();
    SDL_free(pref);
    return folder / "Dialogue export";
}

} // namespace

int main(int argc, char** argv) {
    fs::path assets = fs::path(argv[0]).parent_path() / ".." / ".." / "assets";
    fs::path out;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if ((arg == "--assets" || arg == "--out") && i + 1 < argc) {
            (arg == "--assets" ? assets : out) = argv[++i];
        } else {
            std::fprintf(stderr, "usage: export-dialogs [--assets DIR] [--out DIR]\n");
            return 2;
        }
    }
    if (!fs::exists(assets / "Scenes" / "Start.json")) {
        std::fprintf(stderr, "export-dialogs: %s is not a resource root\n", assets.string().c_str());
        return 2;
    }
    if (out.empty()) out = DefaultFolder();

    game::RegisterAllTypes();
    eng::EngineConfig config;
    config.assetsRoot = assets;
    eng::Engine engine(config);
    game::GameContext context;
    game::Attach(context, engine.world());

    std::vector<std::shared_ptr<game::DialogSO>> cutscenes;
    for (const std::string& path : CutsceneDialogs(assets))
        if (auto dialog = engine.resources().Load<game::DialogSO>(path)) cutscenes.push_back(dialog);
    std::shared_ptr<game::LevelSO> first;
    if (std::string firstPath = FirstLevel(assets); !firstPath.empty())
        first = engine.resources().Load<game::LevelSO>(firstPath);
    game::Lang::LoadLocale(game::Lang::ENGLISH);
    tools::ExportResult result = tools::ExportAll(cutscenes, first, out);
    game::Detach(context, engine.world());
    for (const std::string& error : result.errors)
        std::fprintf(stderr, "export-dialogs: %s\n", error.c_str());
    for (const fs::path& file : result.written)
        std::printf("%s\n", file.string().c_str());
    return result.errors.empty() ? 0 : 1;
}
