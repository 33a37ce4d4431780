#pragma once
// Measures for layout with real fonts from a cache: the regular face, and the bold one for bold runs (the
// regular face emboldened when no bold file is named).

#include "engine/text/FontCache.h"
#include "engine/text/ITextMeasurer.h"

#include <string>

namespace eng {

class FontMeasurer : public ITextMeasurer {
public:
    FontMeasurer(FontCache& fonts, std::string regularPath, std::string boldPath);

    int Advance(std::string_view utf8, int size, bool bold) const override;
    int LineHeight(int size) const override;

    // The font a run of this weight is drawn with.
    std::shared_ptr<const Font> FontFor(int size, bool bold, int outline = 0) const;

private:
    FontCache& fonts;
    std::string regularPath;
    std::string boldPath;
};

} // namespace eng
