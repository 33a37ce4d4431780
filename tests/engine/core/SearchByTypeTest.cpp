// Searches by type: they answer from an index the world keeps per type asked for, so what matters is that the
// index follows objects and components made, destroyed and hidden after the first search, and that it keeps
// the order a walk over the objects would give (object by object, then each object's own order).
#include "support/EngineFixture.h"

#include <vector>

namespace {

// A type that is not a component, as the game asks for its interfaces.
class IMarked {
public:
    virtual ~IMarked() = default;
};

class Marked : public eng::Component, public IMarked {};
class MarkedToo : public Marked {};
class Plain : public eng::Component {};

class SearchByTypeTest : public EngineTest {
protected:
    // What a walk over every object finds, to hold the index against.
    template <class T> std::vector<T*> Walk(bool includeInactive) {
        std::vector<T*> out;
        for (eng::GameObject* o : world().Objects())
            if (!o->IsMarkedForDestroy() && (includeInactive || o->ActiveInHierarchy()))
                for (T* t : o->GetComponents<T>())
                    out.push_back(t);
        return out;
    }
    template <class T> void ExpectIndexMatchesWalk() {
        for (bool includeInactive : {false, true}) {
            SCOPED_TRACE(includeInactive ? "inactive included" : "active only");
            std::vector<T*> walk = Walk<T>(includeInactive);
            EXPECT_EQ(world().FindObjectsOfType<T>(includeInactive), walk);
            EXPECT_EQ(world().FindObjectOfType<T>(includeInactive), walk.empty() ? nullptr : walk.front());
        }
    }
};

TEST_F(SearchByTypeTest, FollowsWhatIsMadeHiddenAndDestroyedAfterTheFirstSearch) {
    // Asked before anything exists: the index for both types starts empty.
    EXPECT_TRUE(world().FindObjectsOfType<Marked>(true).empty());
    EXPECT_EQ(world().FindObjectOfType<IMarked>(true), nullptr);

    eng::GameObject* first = world().CreateObject("first");
    first->AddComponent<Plain>();
    Marked* firstMarked = first->AddComponent<Marked>();
    eng::GameObject* second = world().CreateObject("second");
    MarkedToo* secondMarked = second->AddComponent<MarkedToo>();
    eng::GameObject* hidden = world().CreateObject("hidden", second);
    Marked* hiddenMarked = hidden->AddComponent<Marked>();
    hidden->SetActive(false);
    // Made last, but on the first object: a walk finds it before the second object's.
    Marked* firstAgain = first->AddComponent<Marked>();

    EXPECT_EQ(world().FindObjectsOfType<Marked>(),
              (std::vector<Marked*>{firstMarked, firstAgain, secondMarked}));
    EXPECT_EQ(world().FindObjectsOfType<Marked>(true),
              (std::vector<Marked*>{firstMarked, firstAgain, secondMarked, hiddenMarked}));
    EXPECT_EQ(world().FindObjectOfType<IMarked>(), static_cast<IMarked*>(firstMarked));
    EXPECT_EQ(world().FindObjectOfType<MarkedToo>(), secondMarked) << "a type first asked for now";
    ExpectIndexMatchesWalk<Marked>();
    ExpectIndexMatchesWalk<IMarked>();

    // A destroyed component is found until the end of the frame, as it stays on its object till then; a
    // destroyed object is not found at once. Neither is held once freed.
    world().Destroy(firstMarked);
    world().Destroy(second);
    ExpectIndexMatchesWalk<Marked>();
    Frames(1);
    EXPECT_EQ(world().FindObjectsOfType<Marked>(true), std::vector<Marked*>{firstAgain});
    EXPECT_EQ(world().FindObjectOfType<MarkedToo>(true), nullptr);
    ExpectIndexMatchesWalk<Marked>();
    ExpectIndexMatchesWalk<IMarked>();

    first->SetActive(false);
    EXPECT_EQ(world().FindObjectOfType<Marked>(), nullptr);
    EXPECT_EQ(world().FindObjectOfType<Marked>(true), firstAgain);
}

} // namespace
