// The level's sky: the theme's picture on the camera's "Sky", or the scene's own when the theme has none.
#include "game/level/LevelFlowFixture.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace {

TEST_F(LevelFlowTest, TheSkyIsTheThemesOrElseTheScenes) {
    // This replaces the fixture's "Game" scene, whose camera has no "Sky" child to draw on.
    WriteScene("Game", R"({"name": "UI", "components": [{"type": "UIController"}]},
        {"name": "Camera", "components": [{"type": "CameraController", "speed": 0}],
         "children": [{"name": "Sky", "components": [{"type": "SpriteRenderer", "sprite": "scene-sky"}]}]})");
    struct Case {
        const char* themeSky;
        const char* shown;
    } cases[] = {{"theme-sky", "theme-sky"}, {"", "scene-sky"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("theme sky \"") + c.themeSky + "\"");
        root.Write("SO/Themes/t.json", std::string(R"({"skySprite": ")") + c.themeSky + "\"}");
        // The fixture's descriptor names no theme, so it is rewritten here, before Play loads it.
        root.Write("SO/Levels/level-a.json", R"({"theme": "SO/Themes/t", "nextLevel": "SO/Levels/level-b"})");
        Play("level-a");
        eng::GameObject* sky = engine->world().Find("Camera/Sky");
        ASSERT_NE(sky, nullptr);
        EXPECT_EQ(sky->GetComponent<eng::SpriteRenderer>()->sprite, c.shown);
        // Play reuses a running game if there is one. Ending the engine makes the next round boot
        // a new one, which reads the rewritten theme rather than what was loaded before.
        EndEngine();
    }
}

} // namespace
