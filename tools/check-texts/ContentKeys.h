#pragma once
// Keys the content asks for, read from the resource folder (assets/):
//  - the texts that scenes and templates set: Translate.key and Sign.text of any object, in JSON and in
//    Tiled maps (properties "Translate.key", "Sign.text");
//  - every level descriptor's name + "-title", every theme's "theme-" + name + "-title", every character's
//    "character-" + alias;
//  - the shop's upgrade descriptions of every player descriptor with products: "shop-" + name in lower case +
//    "-hp-" or "-ability-" + 1 to 3;
//  - the replica keys of dialogs (the "text" list of SO/Dialogs/**), and the title and description keys of
//    achievements (SO/Achievement).
// A file that cannot be read as JSON is reported as a problem of its own.

#include "tools/check-texts/KeyUse.h"

#include <filesystem>

namespace texts {

struct ContentScan {
    KeyUses keys;
    std::vector<std::string> problems;
};

ContentScan ContentKeys(const std::filesystem::path& assetsRoot);

} // namespace texts
