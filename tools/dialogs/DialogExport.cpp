/*
 * Renders the game's dialogs to text through whichever language table game::Lang currently holds,
 * and saves one file per language. ExportAll drives it: for each language it loads the table, has
 * ExportText build the whole text, then writes it. That table is shared state, so a language must
 * be loaded before ExportText runs, and ExportAll puts the player's own back at the end. Level
 * dialogs are loaded through the engine found in game::RunServices; without one, their sections
 * are left out and no error is recorded.
 */
#include "tools/dialogs/DialogExport.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/store/AtomicFile.h"
#include "game/lang/Lang.h"
#include "game/run/RunServices.h"

#include <set>
#include <system_error>

namespace tools {

namespace {

// Appends the code point `cp` in UTF-8.
void Put(std::string& out, char32_t cp) {
    // UpperCase passes only code points below 0x800, so one or two bytes come out. U+0410 gives
    // 0xD0 0x90.
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Each range lies a fixed distance above its capitals: є (U+0454) less 0x50 is Є (U+0404). ґ and Ґ
// are neighbours, so they need a line of their own.
char32_t Upper(char32_t cp) {
    if (cp >= U'a' && cp <= U'z') return cp - 0x20;
    if (cp >= 0x0430 && cp <= 0x044F) return cp - 0x20; // а..я
    if (cp >= 0x0450 && cp <= 0x045F) return cp - 0x50; // ѐ..џ: ё, є, і, ї among them
    if (cp == 0x0491) return 0x0490;                    // ґ
    return cp;
}

void DialogBlock(std::string& out, const game::DialogSO& dialog) {
    // The replicas as the game reads them: as many as there are speakers, a missing key read as empty, so a
    // dialog whose lists differ in length is read the same way here.
    for (const game::Replica& replica : dialog.replicas()) {
        // A replica without a character keeps its key and text under a blank speaker name.
        std::string speaker = replica.character ? replica.character->title() : std::string();
        out += "        " + UpperCase(speaker) + " " + replica.text + "\n";
        out += "        " + game::Lang::Get(replica.text) + "\n\n";
    }
}

std::shared_ptr<game::DialogSO> LevelDialog(const std::string& path) {
    // Null makes ExportText skip the section together with its heading.
    if (path.empty()) return nullptr;
    eng::Engine* engine = game::RunServices().Find<eng::Engine>();
    return engine ? engine->resources().Load<game::DialogSO>(path) : nullptr;
}

} // namespace

std::string UpperCase(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        char32_t cp = 0;
        std::size_t length = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
            // For р, 0xD1 0x80 gives (0x11 << 6) | 0 = U+0440, which Upper turns into U+0420.
            cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
            length = 2;
        } else {
            // Three- and four-byte sequences (and broken bytes) have no case of ours: copied as they are.
            out += utf8[i];
            // One byte at a time is enough: continuation bytes match neither test above, so the
            // rest of a long sequence also lands here.
            ++i;
            continue;
        }
        Put(out, Upper(cp));
        i += length;
    }
    return out;
}

std::string ExportText(const std::vector<std::shared_ptr<game::DialogSO>>& cutscenes,
                       const std::shared_ptr<game::LevelSO>& firstLevel) {
    std::string out;
    for (const std::shared_ptr<game::DialogSO>& dialog : cutscenes) {
        if (!dialog) continue;
        out += "Cutscene: " + dialog->name + "\n\n";
        DialogBlock(out, *dialog);
        out += SEPARATOR;
    }
    // The chain, once round: a level that leads back to one already listed ends it.
    std::set<std::string> visited;
    // Levels are told apart by name, so A -> B -> A lists A and B once each, and a second level
    // with a used name also ends the chain.
    for (std::shared_ptr<game::LevelSO> level = firstLevel; level && visited.insert(level->name).second;
         level = level->nextLevel) {
        if (std::shared_ptr<game::DialogSO> start = LevelDialog(level->dialogOnStart)) {
            out += level->name + " (start)\n\n";
            DialogBlock(out, *start);
            out += SEPARATOR;
        }
        if (std::shared_ptr<game::DialogSO> finish = LevelDialog(level->dialogOnFinish)) {
            out += level->name + " (finish)\n\n";
            DialogBlock(out, *finish);
            out += SEPARATOR;
        }
    }
    for (int n = 1; n <= VOICE_NOTES; ++n) {
        // Keys run from note-1 to note-22. The heading stays the same in every language; only the
        // text below it changes.
        std::string key = "note-" + std::to_string(n);
        out += "ЗАКАДРОВЫЙ ГОЛОС " + key + "\n" + game::Lang::Get(key) + "\n\n";
    }
    return out;
}

ExportResult ExportAll(const std::vector<std::shared_ptr<game::DialogSO>>& cutscenes,
                       const std::shared_ptr<game::LevelSO>& firstLevel,
                       const std::filesystem::path& folder) {
    ExportResult result;
    // Copied before the loop, because LoadLocale changes the current language.
    const std::string playerLanguage = game::Lang::State().current;
    std::error_code made;
    // With an error code this does not throw, so the loop still runs and each write reports its
    // own outcome.
    std::filesystem::create_directories(folder, made);
    for (const char* language : {game::Lang::RUSSIAN, game::Lang::UKRAINIAN, game::Lang::ENGLISH}) {
        game::Lang::LoadLocale(language);
        // One line end after the whole text.
        std::string text = ExportText(cutscenes, firstLevel) + "\n";
        std::filesystem::path file = folder / (std::string("---") + language + ".txt");
        std::string why;
        if (eng::WriteFileAtomic(file, text, &why)) {
            result.written.push_back(file);
            eng::Log::Info("DialogExport: wrote " + file.string() + "\n" + text);
        } else {
            // A failed write is recorded and the remaining languages are still tried.
            result.errors.push_back(file.string() + ": " + why);
            eng::Log::Error("DialogExport: could not write " + file.string() + ": " + why);
        }
    }
    game::Lang::LoadLocale(playerLanguage);
    return result;
}

} // namespace tools
