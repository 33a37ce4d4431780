#pragma once
// What layout needs to know about a font: how far a string advances and how tall a line is, at a pixel size.
// Fonts answer it for real; tests answer it with simple arithmetic so that line breaks can be checked
// exactly.

#include <string_view>

namespace eng {

class ITextMeasurer {
public:
    virtual ~ITextMeasurer() = default;
    // Pixels the pen moves when drawing `utf8` at `size`, bold or not.
    virtual int Advance(std::string_view utf8, int size, bool bold) const = 0;
    // Pixels from one line's top to the next at line spacing 1.
    virtual int LineHeight(int size) const = 0;
};

} // namespace eng
