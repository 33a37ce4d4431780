#pragma once
// The online service's identifier for each achievement key of the game.

#include <map>
#include <string>

namespace game {

class GPGSIds {
public:
    // One entry per achievement key, built on first use.
    static const std::map<std::string, std::string>& Ids();

private:
    static std::map<std::string, std::string> Build();
};

} // namespace game
