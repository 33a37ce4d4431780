// The dialogue export over a small resource root of the test's own: the three files byte for byte (a cutscene
// dialog, a chain that loops back on itself, a level with both dialogs, one with none, a dialog whose lists
// differ in length, Cyrillic names in capitals, the notes with and without texts), a folder that refuses the
// files, and the player's language left as it was.

#include "tools/dialogs/DialogExport.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "game/lang/Lang.h"
#include "game/types/GameContext.h"
#include "game/types/GameTypes.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Runs the dialogue export on a tiny game written to a temporary folder and compares the files it
// leaves with text assembled here. SetUp writes characters, dialogs, levels and three locales,
// then starts an engine on them with Ukrainian as the current language. Export() loads the
// cutscenes and the first level from that engine and hands them to the tool, which must walk the
// chain of levels itself. Expected() and Notes() build the wanted text independently of the tool.
// The last test needs none of this and checks the capital letters alone.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    // A file that cannot be opened gives an empty string, which then fails the comparison with the
    // expected text.
    s << in.rdbuf();
    return s.str();
}

class DialogExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetEchoToStderr(false);
        // The types named in the JSON below have to be registered before the engine can load them.
        game::RegisterAllTypes();
        root.Write("SO/Characters/Hedgehog.json", R"({"type": "CharacterSO", "alias": "hedgehog"})");
        root.Write("SO/Characters/Owl.json", R"({"type": "CharacterSO", "alias": "owl"})");
        // A cutscene dialog with one more key than speakers: the extra key is not a replica.
        root.Write("SO/Dialogs/scene.json", R"({"type": "DialogSO",
            "character": ["SO/Characters/Hedgehog", "SO/Characters/Owl"],
            "text": ["dlg-scene-01", "dlg-scene-02", "dlg-scene-03"], "leftSide": [true]})");
        // A dialog without replicas still gets its heading and separator in the export.
        root.Write("SO/Dialogs/empty.json", R"({"type": "DialogSO", "character": [], "text": []})");
        root.Write("SO/Dialogs/a-start.json",
                   R"({"type": "DialogSO", "character": ["SO/Characters/Owl"], "text": ["dlg-a-01"]})");
        root.Write("SO/Dialogs/a-finish.json",
                   R"({"type": "DialogSO", "character": ["SO/Characters/Hedgehog"], "text": ["dlg-a-02"]})");
        // a -> b -> a: the walk stops where it came round.
        root.Write("SO/Levels/level-a.json", R"({"type": "LevelSO", "nextLevel": "SO/Levels/level-b",
            "dialogOnStart": "SO/Dialogs/a-start", "dialogOnFinish": "SO/Dialogs/a-finish"})");
        // A level with no dialogs adds nothing to the text, not even a heading, but the walk must
        // pass through it to come round to level-a.
        root.Write("SO/Levels/level-b.json", R"({"type": "LevelSO", "nextLevel": "SO/Levels/level-a"})");
        // Only English has a text for note-1. The other two languages show the key in its place,
        // as every language does for the later notes.
        root.Write("locales/English.json", R"({"character-hedgehog": "Hedgehog", "character-owl": "Owl",
            "dlg-scene-01": "Hello.", "dlg-scene-02": "Hoo.", "dlg-a-01": "Go!", "dlg-a-02": "Done.",
            "note-1": "A voice in the dark."})");
        root.Write("locales/Russian.json", R"({"character-hedgehog": "Ёжик", "character-owl": "Сова",
            "dlg-scene-01": "Привет.", "dlg-scene-02": "Ух.", "dlg-a-01": "Вперёд!", "dlg-a-02": "Всё."})");
        root.Write("locales/Ukrainian.json", R"({"character-hedgehog": "Їжак", "character-owl": "Ґава",
            "dlg-scene-01": "Привіт.", "dlg-scene-02": "Угу.", "dlg-a-01": "Уперед!", "dlg-a-02": "Усе."})");
        eng::EngineConfig config;
        config.assetsRoot = root.Path();
        engine = std::make_unique<eng::Engine>(config);
        game::Attach(context, engine->world());
        // English is the last language exported, so a tool that forgot to restore the language
        // would not end on Ukrainian by chance.
        game::Lang::LoadLocale(game::Lang::UKRAINIAN); // the player's
    }
    void TearDown() override {
        // Detaching needs the world, which goes away with the engine, so it comes first.
        game::Detach(context, engine->world());
        engine.reset();
        eng::Log::SetEchoToStderr(true);
    }
    // The order of this list is the order of the cutscenes in the file; the levels follow,
    // beginning with level-a.
    tools::ExportResult Export(const fs::path& folder) {
        std::vector<std::shared_ptr<game::DialogSO>> cutscenes = {
            engine->resources().Load<game::DialogSO>("SO/Dialogs/scene"),
            engine->resources().Load<game::DialogSO>("SO/Dialogs/empty")};
        return tools::ExportAll(cutscenes, engine->resources().Load<game::LevelSO>("SO/Levels/level-a"),
                                folder);
    }
    // The notes section: note-1 with the text given, then the rest up to VOICE_NOTES with their
    // keys as text. The heading is Russian in each of the three files.
    static std::string Notes(const std::string& first) {
        std::string out = "ЗАКАДРОВЫЙ ГОЛОС note-1\n" + first + "\n\n";
        for (int n = 2; n <= tools::VOICE_NOTES; ++n)
            out += "ЗАКАДРОВЫЙ ГОЛОС note-" + std::to_string(n) + "\nnote-" + std::to_string(n) + "\n\n";
        return out;
    }
    // The whole file for one language: cutscenes, the start and finish dialogs of level-a, then
    // the notes. Names are passed in capitals already, so the tool's own UpperCase is not used to
    // check itself. The third key of the scene is absent because it has no speaker.
    static std::string Expected(const char* hedgehog, const char* owl, const char* hello, const char* hoo,
                                const char* go, const char* done, const std::string& note1) {
        const std::string sep = "----------------------------------\n\n";
        // Copied into strings because a literal and a plain char pointer cannot be joined with +.
        const std::string h = hedgehog, o = owl;
        return "Cutscene: scene\n\n" + ("        " + h + " dlg-scene-01\n        " + hello + "\n\n") +
               ("        " + o + " dlg-scene-02\n        " + hoo + "\n\n") + sep + "Cutscene: empty\n\n" +
               sep + "level-a (start)\n\n" + ("        " + o + " dlg-a-01\n        " + go + "\n\n") + sep +
               "level-a (finish)\n\n" + ("        " + h + " dlg-a-02\n        " + done + "\n\n") + sep +
               Notes(note1) + "\n";
    }

    TempDir root;
    // Kept apart from the resource root, so exported files never mix with the game's data.
    TempDir out;
    game::GameContext context;
    std::unique_ptr<eng::Engine> engine;
};

TEST_F(DialogExportTest, WritesEachLanguageByteForByteAndKeepsThePlayersLanguage) {
    // The "export" folder does not exist yet; the tool has to make it.
    tools::ExportResult result = Export(out.Path() / "export");
    EXPECT_TRUE(result.errors.empty());
    // Stops the test here if the count is wrong, since the lines below index into the list.
    ASSERT_EQ(result.written.size(), 3u);
    EXPECT_EQ(result.written[0].filename(), "---Russian.txt") << "Russian first, English last";
    EXPECT_EQ(result.written[2].filename(), "---English.txt");
    EXPECT_EQ(Read(out.Path() / "export" / "---English.txt"),
              Expected("HEDGEHOG", "OWL", "Hello.", "Hoo.", "Go!", "Done.", "A voice in the dark."));
    EXPECT_EQ(Read(out.Path() / "export" / "---Russian.txt"),
              Expected("ЁЖИК", "СОВА", "Привет.", "Ух.", "Вперёд!", "Всё.", "note-1"));
    EXPECT_EQ(Read(out.Path() / "export" / "---Ukrainian.txt"),
              Expected("ЇЖАК", "ҐАВА", "Привіт.", "Угу.", "Уперед!", "Усе.", "note-1"));
    // Both the recorded language and the loaded table are checked, as one could be restored
    // without the other.
    EXPECT_EQ(game::Lang::State().current, game::Lang::UKRAINIAN);
    EXPECT_EQ(game::Lang::Get("dlg-a-01"), "Уперед!") << "the player's table is loaded again";
}

TEST_F(DialogExportTest, AFolderThatRefusesTheFilesIsAnErrorForEachAndNothingIsWritten) {
    // A read-only folder (root writes there all the same, so it is tried only for others), and a "folder"
    // that is a file, which refuses everybody.
    struct Case {
        const char* name;
        fs::path folder;
    };
    // A regular file stands where the folder should be, so no file can be made below it.
    std::vector<Case> cases = {{"a file in its place", out.Write("a-file", "x")}};
    if (geteuid() != 0) {
        fs::path locked = out.Path() / "locked";
        fs::create_directories(locked);
        // The folder can be listed and entered, but without the write right nothing can be created
        // in it.
        fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
        cases.push_back({"read-only", locked});
    }
    for (const Case& c : cases) {
        tools::ExportResult result = Export(c.folder);
        EXPECT_TRUE(result.written.empty()) << c.name;
        ASSERT_EQ(result.errors.size(), 3u) << c.name;
        EXPECT_NE(result.errors[0].find("---Russian.txt"), std::string::npos) << result.errors[0];
        // Only the read-only case is a folder; the other path is a file holding "x", for which
        // emptiness would mean its size.
        if (fs::is_directory(c.folder)) {
            EXPECT_TRUE(fs::is_empty(c.folder)) << c.name;
        }
        EXPECT_EQ(game::Lang::State().current, game::Lang::UKRAINIAN) << c.name;
    }
    // Removing entries from a folder takes the write right on it, so it is given back before
    // TempDir clears the tree.
    if (geteuid() != 0) fs::permissions(out.Path() / "locked", fs::perms::owner_all);
}

TEST(DialogExportUpperCase, CapitalisesTheThreeAlphabetsAndKeepsTheRest) {
    EXPECT_EQ(tools::UpperCase("gorvan"), "GORVAN");
    // The letter ё lies outside the unbroken а to я range in Unicode, so shifting that range alone
    // would miss it.
    EXPECT_EQ(tools::UpperCase("марвик ёж"), "МАРВИК ЁЖ");
    // The letters і, ї, ґ and є belong to Ukrainian and lie outside the а to я range too.
    EXPECT_EQ(tools::UpperCase("марвік їжак ґава єнот"), "МАРВІК ЇЖАК ҐАВА ЄНОТ");
    // Digits, the hyphen and signs of several bytes, such as the quotes and the euro, must come
    // through unchanged between letters that do change.
    EXPECT_EQ(tools::UpperCase("Zemfor-2 «ok» €"), "ZEMFOR-2 «OK» €");
}

} // namespace
