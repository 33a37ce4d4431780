// How sprites are drawn: the order of layers, orders, z and creation; mirroring, flips and rotation; zoom;
// culling; sorting layers from data; and the properties animation clips drive.
#include "RenderFixture.h"

#include "engine/anim/AnimatedProperties.h"
#include "engine/assets/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SortingLayers.h"

namespace eng::test {
namespace {

// Draws small scenes of solid-colour sprites into an off-screen picture and compares single pixels
// with the colour expected there. A drawing test starts the renderer at 640x360, places a camera,
// makes sprites, then calls DrawAndRead and probes the returned surface. At the standard zoom a
// unit is 32 pixels, the origin falls on pixel (320, 180) and picture y grows downwards, so the
// probe coordinates follow from world positions. Two tests need no renderer: they check the layer
// table and the filling of component fields directly.
struct Layered {
    const char* sprite;
    const char* layer;
    int order;
    float z;
};

// One scene of overlapping sprites. They share the same x and y, so the centre pixel shows which
// was drawn last.
struct SortingCase {
    const char* what;
    std::vector<Layered> sprites; // in creation order
    Rgb onTop;
};

TEST_F(RenderTest, SpritesDrawByLayerThenOrderThenZThenCreation) {
    // In the first four cases the winner is made first, so drawing in creation order alone would
    // give the wrong colour. Only the last case, with layer, order and z all equal, lets creation
    // decide.
    const SortingCase cases[] = {
        {"a later layer wins over order",
         {{"Art/Solid#red", "Characters", 0, 0}, {"Art/Solid#green", "Ground", 50, 0}},
         RED},
        {"layers follow the table, not creation",
         {{"Art/Solid#red", "Foreground", 0, 0}, {"Art/Solid#blue", "Background", 0, 0}},
         RED},
        {"a higher order within a layer wins",
         {{"Art/Solid#blue", "Objects", 2, 0}, {"Art/Solid#red", "Objects", 1, 0}},
         BLUE},
        {"a smaller z is nearer the camera",
         {{"Art/Solid#green", "Objects", 0, -1}, {"Art/Solid#red", "Objects", 0, 1}},
         GREEN},
        {"otherwise the one made last is on top",
         {{"Art/Solid#green", "Objects", 0, 0}, {"Art/Solid#blue", "Objects", 0, 0}},
         BLUE},
    };
    StartRender(640, 360);
    MakeCamera({0, 0});
    for (const SortingCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<SpriteRenderer*> made;
        // The position's third component carries the z under test, while x and y stay at the
        // camera's centre.
        for (const Layered& l : c.sprites)
            made.push_back(MakeSprite(l.sprite, {0, 0, l.z}, l.layer, l.order));
        SurfacePtr frame = DrawAndRead();
        EXPECT_EQ(PixelAt(frame.get(), 320, 180), c.onTop);
        // The world outlives each case, so its sprites are destroyed and flushed here. One left
        // behind could cover the next case's centre pixel.
        for (SpriteRenderer* s : made)
            world().Destroy(s->gameObject());
        world().FlushDestroyed();
    }
}

TEST_F(RenderTest, UnknownSortingLayerDrawsOnDefaultWithOneWarning) {
    StartRender(640, 360);
    MakeCamera({0, 0});
    // The capture starts before the sprites are made, so the warning is counted whether it comes
    // from making a sprite or from drawing it.
    LogCapture log;
    MakeSprite("Art/Solid#red", {0, 0, 0}, "Sky", 0);
    MakeSprite("Art/Solid#blue", {0, 0, 0}, "No Such Layer", -100);
    MakeSprite("Art/Solid#green", {0, 0, 0}, "Ground", -100);
    SurfacePtr frame = DrawAndRead();
    // A second frame, its picture unused, shows that the warning is not repeated for each draw.
    DrawAndRead();
    EXPECT_EQ(PixelAt(frame.get(), 320, 180), GREEN);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No Such Layer"));
    // Above "Sky", below "Ground": "Default" sits between them.
    auto table = SortingLayers::Of(&engine->resources());
    EXPECT_GT(table->IndexOf("Default"), table->IndexOf("Sky"));
    EXPECT_LT(table->IndexOf("Default"), table->IndexOf("Ground"));
}

TEST_F(RenderTest, BrokenSortingLayerFileFallsBackToTheBuiltInLayers) {
    // The 3 is not a string, which spoils the list. The file must be written before the table is
    // first asked for below.
    root.Write("Render/SortingLayers.json", "{\"layers\": [\"Sky\", 3]}");
    LogCapture log;
    auto table = SortingLayers::Of(&engine->resources());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Render/SortingLayers.json"));
    // "Sky" at the front would mean that the readable part of the broken list had been kept. The
    // whole file is set aside instead.
    EXPECT_EQ(table->Names().front(), "Background");
    EXPECT_LT(table->IndexOf("Ground"), table->IndexOf("Characters"));
}

// left and right are the colours expected at the sprite's outermost columns. Flip and negative
// scale each swap them, so both together cancel out.
struct MirrorCase {
    const char* what;
    float scaleX;
    bool flipX;
    Rgb left, right;
};

TEST_F(RenderTest, NegativeScaleAndFlipMirrorAboutThePivot) {
    const MirrorCase cases[] = {
        {"as drawn", 1, false, RED, BLUE},
        {"flipped", 1, true, BLUE, RED},
        {"mirrored object", -1, false, BLUE, RED},
        {"mirrored and flipped", -1, true, RED, BLUE},
        {"mirrored at twice the size", -2, false, BLUE, RED},
    };
    StartRender(640, 360);
    MakeCamera({0, 0});
    for (const MirrorCase& c : cases) {
        SCOPED_TRACE(c.what);
        SpriteRenderer* s = MakeSprite("Art/Solid#split", {0, 0, 0});
        // Only x takes the sign. The height uses the absolute value, so the sprite grows evenly
        // and is not turned upside down.
        s->transform().SetLocalScale({c.scaleX, std::fabs(c.scaleX)});
        s->SetFlipX(c.flipX);
        SurfacePtr frame = DrawAndRead();
        // Half the sprite's width in pixels. At scale -2 it is 32, so the probes fall on x 288 and
        // 351, the first and last columns, and on 287 just outside.
        int half = static_cast<int>(16 * std::fabs(c.scaleX));
        EXPECT_EQ(PixelAt(frame.get(), 320 - half, 180), c.left);
        EXPECT_EQ(PixelAt(frame.get(), 320 + half - 1, 180), c.right);
        EXPECT_EQ(PixelAt(frame.get(), 320 - half - 1, 180), BACKGROUND) << "stays centred on its pivot";
        world().Destroy(s->gameObject());
        world().FlushDestroyed();
    }
}

TEST_F(RenderTest, MirroredParentMirrorsItsChildren) {
    StartRender(640, 360);
    MakeCamera({0, 0});
    GameObject* parent = world().CreateObject("Parent");
    parent->transform().SetLocalScale({-1, 1});
    SpriteRenderer* child = MakeSprite("Art/Solid#split", {0, 0, 0});
    child->transform().SetParent(&parent->transform(), false);
    child->transform().SetLocalPosition(Vec2{2, 0}); // mirrored to x = -2
    SurfacePtr frame = DrawAndRead();
    // World x -2 puts the child's centre 64 pixels left of 320, at 256, so it spans 240..271. The
    // probes are those two end columns, with the colours swapped although the child itself has no
    // negative scale.
    EXPECT_EQ(PixelAt(frame.get(), 320 - 64 - 16, 180), BLUE);
    EXPECT_EQ(PixelAt(frame.get(), 320 - 64 + 15, 180), RED);
}

TEST_F(RenderTest, RotationTurnsAnticlockwise) {
    StartRender(640, 360);
    MakeCamera({0, 0});
    SpriteRenderer* s = MakeSprite("Art/Solid#split", {0, 0, 0});
    s->transform().SetLocalRotation(90); // the red left half turns to the bottom
    SurfacePtr frame = DrawAndRead();
    // Adding to y moves down the picture, so this probes below the centre and the next line above
    // it. A clockwise turn would swap the two colours.
    EXPECT_EQ(PixelAt(frame.get(), 320, 180 + 12), RED);
    EXPECT_EQ(PixelAt(frame.get(), 320, 180 - 12), BLUE);
}

TEST_F(RenderTest, ColourTintsAndItsAlphaBlends) {
    StartRender(640, 360);
    MakeCamera({0, 0});
    // At z 1 this sprite lies behind the blue one at z 0, whatever the order in which they are
    // made.
    MakeSprite("Art/Solid#red", {0, 0, 1});
    SpriteRenderer* over = MakeSprite("Art/Solid#blue", {0, 0, 0});
    over->SetColor({1, 1, 1, 0});
    SurfacePtr frame = DrawAndRead();
    EXPECT_EQ(PixelAt(frame.get(), 320, 180), RED) << "a fully transparent sprite leaves what is behind";
    over->SetColor({0, 1, 1, 1}); // no red in the tint
    frame = DrawAndRead();
    // The tint multiplies each channel: zero removes the red and one leaves green and blue as the
    // picture has them.
    EXPECT_EQ(PixelAt(frame.get(), 320, 180), (Rgb{0, 60, 220}));
}

TEST_F(RenderTest, OrthographicSizeZoomsTheDrawing) {
    StartRender(640, 360);
    Camera* camera = MakeCamera({0, 0}, STANDARD_ORTHOGRAPHIC_SIZE / 2);
    MakeSprite("Art/Solid#red", {1, 0, 0});
    SurfacePtr frame = DrawAndRead();
    // Half the half-height: 64 picture pixels a unit, so the sprite spans x 352..415 around 384.
    EXPECT_EQ(PixelAt(frame.get(), 352, 180), RED);
    EXPECT_EQ(PixelAt(frame.get(), 415, 180), RED);
    EXPECT_EQ(PixelAt(frame.get(), 351, 180), BACKGROUND);
    EXPECT_EQ(PixelAt(frame.get(), 416, 180), BACKGROUND);
    // The setter is looked up by type and property name, as for a clip, so this also checks that
    // the camera's zoom can be animated.
    const auto* setter = AnimatedProperties::Find(Camera::TYPE_NAME, "orthographicSize");
    ASSERT_NE(setter, nullptr);
    (*setter)(*camera, AnimValue{STANDARD_ORTHOGRAPHIC_SIZE});
    frame = DrawAndRead();
    EXPECT_EQ(PixelAt(frame.get(), 351, 180), RED) << "back at 32 pixels a unit: 336..367";
    EXPECT_EQ(PixelAt(frame.get(), 368, 180), BACKGROUND);
}

TEST_F(RenderTest, OnlySpritesInViewAreDrawn) {
    StartRender(640, 360);
    MakeCamera({0, 0});
    MakeSprite("Art/Solid#red", {0, 0, 0});
    MakeSprite("Art/Solid#red", {10.4f, 0, 0}); // its left edge still inside the view
    MakeSprite("Art/Solid#red", {11, 0, 0});
    MakeSprite("Art/Solid#red", {0, -7, 0});
    SpriteRenderer* hidden = MakeSprite("Art/Solid#red", {1, 1, 0});
    // An inactive object counts neither as drawn nor as culled, although it stands inside the
    // view.
    hidden->gameObject()->SetActive(false);
    DrawAndRead();
    EXPECT_EQ(render->LastFrame().renderersDrawn, 2);
    EXPECT_EQ(render->LastFrame().renderersCulled, 2);
}

TEST_F(RenderTest, AnimatedSpritePropertiesChangeWhatIsDrawn) {
    StartRender(640, 360);
    MakeCamera({0, 0});
    SpriteRenderer* s = MakeSprite("Art/Solid#split", {0, 0, 0});
    const auto* sprite = AnimatedProperties::Find(SpriteRenderer::TYPE_NAME, "sprite");
    const auto* color = AnimatedProperties::Find(SpriteRenderer::TYPE_NAME, "color");
    const auto* flip = AnimatedProperties::Find(SpriteRenderer::TYPE_NAME, "flipX");
    // The three pointers are dereferenced below, so a missing property must end the test here.
    ASSERT_TRUE(sprite && color && flip);
    (*flip)(*s, AnimValue{true});
    SurfacePtr frame = DrawAndRead();
    // The sprite covers x 304..335, so 305 lies in its left half, which is red until flipped.
    EXPECT_EQ(PixelAt(frame.get(), 305, 180), BLUE);
    (*sprite)(*s, AnimValue{std::string("Art/Solid#green")});
    (*color)(*s, AnimValue{Color{0, 1, 0, 1}});
    frame = DrawAndRead();
    EXPECT_EQ(PixelAt(frame.get(), 305, 180), (Rgb{0, 200, 0}));
}

TEST_F(RenderTest, ComponentsAreMadeByNameWithTheirFields) {
    // Registration comes first because the component is then made from its type name alone.
    RegisterRenderTypes();
    GameObject* o = world().CreateObject("From data");
    Component* c = o->AddComponent(SpriteRenderer::TYPE_NAME);
    ASSERT_NE(c, nullptr);
    FieldContext ctx{"Test/Sprite.json", {}, {}};
    Json fields = Json::parse(R"({"sprite": "Art/Solid#blue", "color": "#FF000080", "flipY": true,
                                  "sortingLayer": "Effects", "sortingOrder": 3})");
    auto errors = ApplyFields(*c->Type(), c->Type()->targetOf(c), fields, ctx, true);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    auto* s = static_cast<SpriteRenderer*>(c);
    EXPECT_EQ(s->SpriteName(), "Art/Solid#blue");
    // The last two hex digits are the alpha: 80 is 128 of 255, about 0.502, hence the tolerance.
    EXPECT_NEAR(s->GetColor().a, 128 / 255.0f, 1e-3);
    EXPECT_TRUE(s->FlipY());
    EXPECT_EQ(s->SortingLayerName(), "Effects");
    EXPECT_EQ(s->SortingOrder(), 3);
    for (const char* type : {Camera::TYPE_NAME, "TilemapRenderer", "ParticleSystem"})
        EXPECT_NE(TypeRegistry::Find(type), nullptr) << type;
}

} // namespace
} // namespace eng::test
