// The physics components by name, their fields set from a template.
#include "PhysicsFixture.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/scene/Template.h"

namespace {

// Builds an object from JSON and reads its fields back through the component getters, so the
// registered type names, the field parsing and the attachment of colliders to their body are
// checked together. The path runs from the type registry to Template::FromJson, which collects
// errors, and on to Instantiate, which places the object in the world. A second template with a
// bad enum value shows the failing path, where no template comes back and the error names the
// field.
TEST_F(PhysicsTest, TemplatesBuildBodiesAndCollidersFromData) {
    for (const char* name : {"Rigidbody2D", "BoxCollider2D", "CircleCollider2D", "PolygonCollider2D",
                             "EdgeCollider2D", "ChainCollider2D"})
        EXPECT_NE(eng::TypeRegistry::Find(name), nullptr) << name;

    auto node = eng::Json::parse(R"({
        "name": "Saw", "layer": "Enemy", "position": [1, 2, 0],
        "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0, "freezeRotation": true, "mass": 3},
            {"type": "BoxCollider2D", "size": [2, 1], "offset": [0.5, 0], "isTrigger": true, "friction": 0},
            {"type": "CircleCollider2D", "radius": 0.75, "bounciness": 0.5},
            {"type": "ChainCollider2D", "points": [[0, 0], [4, 0], [4, 1]], "loop": false},
            {"type": "PolygonCollider2D", "points": [[0, 0], [1, 0], [0, 1]], "density": 2},
            {"type": "EdgeCollider2D", "points": [[0, 0], [0, 1]]}
        ]})");
    std::vector<std::string> errors;
    auto t = eng::Template::FromJson(engine->resources(), node, "Test/Saw.json", errors);
    // Stops here on failure, since t is dereferenced next; the list is tested for emptiness before
    // front() is used in the message.
    ASSERT_TRUE(t) << (errors.empty() ? "" : errors.front());
    eng::GameObject* saw = t->Instantiate(world());
    ASSERT_NE(saw, nullptr);
    auto* rb = saw->GetComponent<eng::Rigidbody2D>();
    EXPECT_EQ(rb->BodyType(), eng::RigidbodyType2D::Kinematic);
    EXPECT_EQ(rb->GravityScale(), 0);
    EXPECT_TRUE(rb->FreezeRotation());
    auto* box = saw->GetComponent<eng::BoxCollider2D>();
    EXPECT_EQ(box->Size(), (eng::Vec2{2, 1}));
    EXPECT_TRUE(box->IsTrigger());
    EXPECT_EQ(box->Friction(), 0);
    EXPECT_NEAR(box->Bounds().x, 0.5, SKIN); // 1 + 0.5 - 1, from the offset and the object's place
    EXPECT_EQ(saw->GetComponent<eng::CircleCollider2D>()->Radius(), 0.75f);
    EXPECT_EQ(saw->GetComponent<eng::CircleCollider2D>()->Bounciness(), 0.5f);
    EXPECT_FALSE(saw->GetComponent<eng::ChainCollider2D>()->Loop());
    EXPECT_EQ(saw->GetComponent<eng::ChainCollider2D>()->Points().size(), 3u);
    EXPECT_EQ(saw->GetComponent<eng::PolygonCollider2D>()->Density(), 2);
    EXPECT_EQ(saw->GetComponent<eng::EdgeCollider2D>()->Points().size(), 2u);
    // Six components less the Rigidbody2D itself: colliders on the same object attach to its body,
    // triggers included.
    EXPECT_EQ(rb->AttachedColliders().size(), 5u);

    // Emptied so that front() below is an error from the bad template.
    errors.clear();
    auto bad = eng::Json::parse(
        R"({"name": "Bad", "components": [{"type": "Rigidbody2D", "bodyType": "Floating"}]})");
    EXPECT_FALSE(eng::Template::FromJson(engine->resources(), bad, "Test/Bad.json", errors));
    // An assertion that ends the test, because front() on an empty vector is undefined.
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("bodyType"), std::string::npos);
}

} // namespace
