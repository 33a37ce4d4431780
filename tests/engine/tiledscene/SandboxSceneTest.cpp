// The sandbox scene drawn headless by the real program: the forest sky behind everything, the map's ground,
// and the spinning coin where the camera puts it.
#include "engine/render/SpriteAtlas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    bool operator==(const Rgb&) const = default;
    auto operator<=>(const Rgb&) const = default;
};

// The scene's camera sits at (10, 5.625) with half-height 5.625, so a 1280x720 shot has 64 pixels a unit and
// world (0, 11.25) at its top-left corner. The map puts the coin at (10, 6).
constexpr int SCREEN_W = 1280;
constexpr int SCREEN_H = 720;
constexpr double PIXELS_PER_UNIT = 64;
constexpr double VIEW_LEFT = 0;
constexpr double VIEW_TOP = 11.25;

int ScreenX(double worldX) {
    return static_cast<int>(std::lround((worldX - VIEW_LEFT) * PIXELS_PER_UNIT));
}
int ScreenY(double worldY) {
    return static_cast<int>(std::lround((VIEW_TOP - worldY) * PIXELS_PER_UNIT));
}

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

class Picture {
public:
    explicit Picture(SDL_Surface* loaded)
        : surface(loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                  SDL_FreeSurface) {
        if (loaded) SDL_FreeSurface(loaded);
    }
    bool Ok() const { return surface != nullptr; }
    int W() const { return surface->w; }
    int H() const { return surface->h; }
    Rgb At(int x, int y) const {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        return {row[x * 4], row[x * 4 + 1], row[x * 4 + 2]};
    }
    int Alpha(int x, int y) const {
        return static_cast<const std::uint8_t*>(surface->pixels)[y * surface->pitch + x * 4 + 3];
    }

private:
    SurfacePtr surface;
};

const fs::path ASSETS = HOGFRONT_TEST_ASSETS;

// The colours of one frame of a built sheet, read from its PNG through its atlas, so the checks follow the
// art wherever an artist takes it.
std::set<Rgb> FrameColours(const std::string& sheet, const std::string& frame) {
    std::string error;
    auto atlas = eng::SpriteAtlas::Load(ASSETS / (sheet + ".json"), error);
    EXPECT_TRUE(atlas) << error;
    const Picture image(IMG_Load((ASSETS / (sheet + ".png")).string().c_str()));
    EXPECT_TRUE(image.Ok()) << sheet;
    std::set<Rgb> colours;
    if (!atlas || !image.Ok()) return colours;
    const eng::AtlasFrame* f = atlas->Resolve(frame);
    EXPECT_NE(f, nullptr) << sheet << "#" << frame;
    if (!f) return colours;
    for (int y = f->rect.y; y < f->rect.y + f->rect.h; ++y)
        for (int x = f->rect.x; x < f->rect.x + f->rect.w; ++x)
            if (image.Alpha(x, y) == 255) colours.insert(image.At(x, y));
    return colours;
}

class SandboxScene : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("hogfront-sandbox-" + std::to_string(::getpid()));

    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // One frame is enough: the coin shows its first picture, face on.
    Picture Take() {
        const fs::path png = dir / "sandbox.png";
        const std::string command =
            std::string("SDL_VIDEODRIVER=dummy \"") + HOGFRONT_BINARY +
            "\" --headless --scene Sandbox --frames 1 --size 1280x720 --screenshot \"" + png.string() +
            "\" > \"" + (dir / "status").string() + "\" 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return Picture(IMG_Load(png.string().c_str()));
    }
};

TEST_F(SandboxScene, ShowsTheSkyTheGroundAndTheCoinWhereTheCameraPutsIt) {
    // The sky's top row, the earth the ground is made of, and the coin's gold (its colours minus its outline,
    // which other sprites share).
    const std::set<Rgb> skyTop = [] {
        const Picture sky(IMG_Load((ASSETS / "Tiles/ForestSky.png").string().c_str()));
        EXPECT_TRUE(sky.Ok());
        return sky.Ok() ? std::set<Rgb>{sky.At(1, 1), sky.At(2, 1)} : std::set<Rgb>{};
    }();
    const std::set<Rgb> earth = FrameColours("Tiles/Forest", "fill");
    std::set<Rgb> coinGold = FrameColours("Test/Shapes", "coin-0");
    for (const Rgb& c : FrameColours("Test/Shapes", "square"))
        coinGold.erase(c);
    for (const Rgb& c : earth)
        coinGold.erase(c);
    ASSERT_FALSE(coinGold.empty());

    const Picture shot = Take();
    ASSERT_TRUE(shot.Ok()) << IMG_GetError();
    ASSERT_EQ(shot.W(), SCREEN_W);
    ASSERT_EQ(shot.H(), SCREEN_H);

    std::set<Rgb> colours;
    int minX = SCREEN_W, maxX = -1, minY = SCREEN_H, maxY = -1, gold = 0;
    for (int y = 0; y < shot.H(); ++y)
        for (int x = 0; x < shot.W(); ++x) {
            const Rgb c = shot.At(x, y);
            colours.insert(c);
            if (!coinGold.count(c)) continue;
            ++gold;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    EXPECT_GT(colours.size(), 30u) << "a picture of sky, tiles and sprites has many colours";
    EXPECT_TRUE(skyTop.count(shot.At(4, 4))) << "the sky fills the view behind the map";
    EXPECT_TRUE(earth.count(shot.At(ScreenX(6), ScreenY(0.5)))) << "the map's ground lies along the bottom";

    // The coin is ten by twelve art pixels, four screen pixels each, centred on its object.
    ASSERT_GT(gold, 100) << "no coin in the picture";
    EXPECT_NEAR((minX + maxX + 1) / 2.0, ScreenX(10), 4);
    EXPECT_NEAR((minY + maxY + 1) / 2.0, ScreenY(6), 4);
    EXPECT_LE(maxX + 1 - minX, 40);
    EXPECT_LE(maxY + 1 - minY, 48);
}

} // namespace
