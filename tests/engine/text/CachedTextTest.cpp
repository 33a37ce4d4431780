/*
 * Drives one CachedText through a run of TextRequests and checks that it redraws, raising its
 * version by one, when a field that shapes the picture differs from the request last drawn. The
 * steps share that object, so each starts from the version and picture left by the one before.
 */
#include "engine/text/CachedText.h"

#include "engine/text/TestFonts.h"

#include <gtest/gtest.h>

#include <functional>

namespace eng {
namespace {

TEST(CachedTextTest, RedrawsOnlyWhenWhatItShowsChanges) {
    FontCache fonts;
    fonts.SetDefaultFonts(test::RegularFontPath(), test::BoldFontPath());
    TextRequest request;
    request.text = "Medals 3/10";
    request.layout.size = 24;

    CachedText text;
    EXPECT_EQ(text.Version(), 0);
    EXPECT_TRUE(text.Update(request, fonts));
    const int firstWidth = text.Picture().Width();
    EXPECT_GT(firstWidth, 0);
    EXPECT_FALSE(text.Update(request, fonts));
    EXPECT_EQ(text.Version(), 1);

    // Each change edits a fresh copy of the base request, so the size step, for instance, also
    // puts the colour back from red.
    const std::vector<std::function<void(TextRequest&)>> changes = {
        [](TextRequest& r) { r.text = "Medals 4/10"; },
        [](TextRequest& r) {
            r.color = Color{1, 0, 0, 1};
        },
        [](TextRequest& r) { r.layout.size = 30; },
        [](TextRequest& r) { r.layout.maxWidth = 50; },
        [](TextRequest& r) { r.layout.alignH = TextAlignH::Right; },
        [](TextRequest& r) { r.outlineWidth = 2; },
        [](TextRequest& r) { r.fontPath = test::BoldFontPath(); },
    };
    int version = text.Version();
    for (std::size_t i = 0; i < changes.size(); ++i) {
        TextRequest changed = request;
        changes[i](changed);
        // Has to be asked before Update, which makes this request the current one.
        EXPECT_TRUE(text.NeedsRedraw(changed)) << i;
        EXPECT_TRUE(text.Update(changed, fonts)) << i;
        EXPECT_EQ(text.Version(), ++version) << i;
        EXPECT_FALSE(text.Update(changed, fonts)) << i;
    }

    text.Invalidate();
    EXPECT_TRUE(text.NeedsRedraw(request));
}

} // namespace
} // namespace eng
