#pragma once
// The dialogue export for translators and voice actors: one plain-text file per language with every dialog of
// the game in reading order (the cutscenes' dialogs as listed, then the opening and the closing dialog of
// each level of the chain, then the voice-over notes), each replica with its speaker in capitals, its key and
// its text. The files are "---<Language>.txt" in the folder given, written atomically.

#include "engine/assets/Resources.h"
#include "game/core/LevelSO.h"
#include "game/ui/DialogSO.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace tools {

inline constexpr int VOICE_NOTES = 22;
inline constexpr const char* SEPARATOR = "----------------------------------\n\n";

// Upper case for the game's three alphabets: ASCII, Russian and Ukrainian Cyrillic (ё, є, і, ї, ґ included);
// everything else is kept as it is.
std::string UpperCase(const std::string& utf8);

// One language's text, with the tables as they are loaded now (the caller picks the language).
std::string ExportText(const std::vector<std::shared_ptr<game::DialogSO>>& cutscenes,
                       const std::shared_ptr<game::LevelSO>& firstLevel);

struct ExportResult {
    std::vector<std::filesystem::path> written;
    std::vector<std::string> errors; // one per file that could not be written, naming it and why
};

// Every language in the order Russian, Ukrainian, English into `folder` (made when missing). Each text is
// logged; each failed write is an error. The player's language is the same afterwards as before.
ExportResult ExportAll(const std::vector<std::shared_ptr<game::DialogSO>>& cutscenes,
                       const std::shared_ptr<game::LevelSO>& firstLevel, const std::filesystem::path& folder);

} // namespace tools
