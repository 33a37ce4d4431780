#pragma once
// A text key somebody asks for, and where: a source file and line, or a content file and what in it.

#include <string>
#include <vector>

namespace texts {

struct KeyUse {
    std::string key;
    std::string where;
};

using KeyUses = std::vector<KeyUse>;

} // namespace texts
