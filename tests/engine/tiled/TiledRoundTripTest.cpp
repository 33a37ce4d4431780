// Our maps must survive the editor: Tiled re-saves them and they load to the same model. Skipped where the
// tiled program is not installed.
#include "TiledTestData.h"
#include "engine/tiled/TiledMapLoader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

namespace eng {
namespace {

namespace fs = std::filesystem;
using test::QuietLog;
using test::TiledData;

bool TiledInstalled() {
    return std::system("command -v tiled >/dev/null 2>&1") == 0;
}

// A copy of the fixtures in a fresh folder, so Tiled writes beside the originals and relative paths still
// hold.
class TiledRoundTrip : public testing::Test {
protected:
    void SetUp() override {
        if (!TiledInstalled()) GTEST_SKIP() << "the tiled program is not installed; round trip not checked";
        dir = fs::temp_directory_path() / ("hogfront-tiled-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir);
        fs::copy(TiledData(""), dir, fs::copy_options::recursive);
    }
    void TearDown() override {
        if (!dir.empty()) fs::remove_all(dir);
    }

    // Runs Tiled's own converter; true when it wrote the output.
    bool Export(const std::string& in, const std::string& out) const {
        const std::string command = "cd '" + dir.string() +
                                    "' && QT_QPA_PLATFORM=offscreen tiled --export-map json '" + in + "' '" +
                                    out + "' >tiled.log 2>&1";
        return std::system(command.c_str()) == 0 && fs::exists(dir / out);
    }

    TiledMap Load(const std::string& relative) const {
        QuietLog quiet;
        const TiledLoadResult result = LoadTiledMap((dir / relative).string());
        EXPECT_TRUE(result) << result.error;
        return result ? *result.map : TiledMap{};
    }

    fs::path dir;
};

TEST_F(TiledRoundTrip, FeaturesMapLoadsTheSameAfterTiledSavesIt) {
    ASSERT_TRUE(Export("features.tmj", "resaved.tmj"));
    const TiledMap original = Load("features.tmj");
    const TiledMap resaved = Load("resaved.tmj");
    ASSERT_FALSE(original.layers.empty());
    EXPECT_EQ(resaved.width, original.width);
    EXPECT_EQ(resaved.height, original.height);
    EXPECT_TRUE(resaved.properties == original.properties);
    ASSERT_EQ(resaved.tilesets.size(), original.tilesets.size());
    for (std::size_t i = 0; i < original.tilesets.size(); ++i)
        EXPECT_TRUE(resaved.tilesets[i] == original.tilesets[i]) << "tile set " << original.tilesets[i].name;
    ASSERT_EQ(resaved.layers.size(), original.layers.size());
    for (std::size_t i = 0; i < original.layers.size(); ++i)
        EXPECT_TRUE(resaved.layers[i] == original.layers[i]) << "layer " << original.layers[i].name;
    EXPECT_TRUE(resaved == original);
}

// The hand-written XML map, converted as Tiled converts it, matches the sample of Tiled's output we keep and
// that the loader tests read.
TEST_F(TiledRoundTrip, XmlMapConvertsToWhatTheLoaderTestsRead) {
    ASSERT_TRUE(Export("xml/probe.tmx", "xml/converted.tmj"));
    const TiledMap converted = Load("xml/converted.tmj");
    const TiledMap kept = Load("xml/probe-tiled-1.8.tmj");
    ASSERT_EQ(converted.layers.size(), 3u); // Ground, Back (out of its group), Objects
    EXPECT_TRUE(converted == kept);
    EXPECT_EQ(converted.layers[2].objects.at(0).type, "Objects/Medal");
}

} // namespace
} // namespace eng
