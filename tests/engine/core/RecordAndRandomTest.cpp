// The JSON form of plain records, multicast callbacks and the seeded random ranges.
#include "engine/assets/RecordJson.h"
#include "engine/core/Delegate.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

namespace {

// Checks three small building blocks: records turned into JSON and back, a delegate that calls
// several handlers, and seeded random numbers. The record types list their members in a static
// Describe, and RecordToJson and RecordFromJson work from that list, descending into vectors and
// nested records. Reading reports bad input through its return value and an optional error text.
struct Entry {
    std::string name;
    int medals;
    float time;
    bool passed;
    static void Describe(eng::TypeBuilder<Entry>& t) {
        t.Field("name", &Entry::name).Field("medals", &Entry::medals).Field("time", &Entry::time);
        t.Field("passed", &Entry::passed);
    }
};

struct Slot {
    int stage;
    std::vector<Entry> levels;
    static void Describe(eng::TypeBuilder<Slot>& t) {
        // The order of the Field calls is the order of the members in the written JSON, so moving
        // them changes the output.
        t.Field("stage", &Slot::stage).Field("levels", &Slot::levels);
    }
};

TEST(RecordJson, WritesCompactInDeclarationOrderWithShortFloats) {
    Slot s{1, {{"forest-1", 7, 12.1f, true}, {"forest-2", 0, 0, false}}};
    // Floats are written with the fewest digits that suit a float: 12.1f gives 12.1, not the
    // longer value it has as a double. A whole float keeps its point, as in 0.0.
    EXPECT_EQ(
        eng::RecordToJson(s),
        R"({"stage":1,"levels":[{"name":"forest-1","medals":7,"time":12.1,"passed":true},{"name":"forest-2","medals":0,"time":0.0,"passed":false}]})");
}

TEST(RecordJson, ReadsByNameIgnoringUnknownAndZeroingMissing) {
    // Written by another program: other member order, extra members, floats with many digits, whole floats.
    Slot s;
    std::string error;
    // A whole number written as 2.0 is accepted for an int member, while the test below shows 1.5
    // refused.
    ASSERT_TRUE(eng::RecordFromJson(
        R"({"extra":{"a":1},"levels":[{"passed":true,"time":3.14159265358979,"name":"x","medals":2.0,"more":[1]}],"stage":2})",
        s, &error))
        << error;
    EXPECT_EQ(s.stage, 2);
    ASSERT_EQ(s.levels.size(), 1u);
    EXPECT_EQ(s.levels[0].name, "x");
    EXPECT_EQ(s.levels[0].medals, 2);
    EXPECT_FLOAT_EQ(s.levels[0].time, 3.14159265f);
    EXPECT_TRUE(s.levels[0].passed);

    // The record still holds the values read above, so the zeros show that missing members are
    // reset and not left as they were.
    ASSERT_TRUE(eng::RecordFromJson(R"({"levels":[{}]})", s));
    EXPECT_EQ(s.stage, 0);
    EXPECT_EQ(s.levels[0].name, "");
    EXPECT_EQ(s.levels[0].medals, 0);
    EXPECT_FALSE(s.levels[0].passed);
}

TEST(RecordJson, RejectsWrongShapes) {
    // The large integers catch silent wrapping: 4294967296 is 2^32 and would become 0 in 32 bits,
    // and -2147483649 is one below the smallest int. The last two lie beyond the float range of
    // about 3.4e38.
    const char* bad[] = {"",
                         "{",
                         "[1,2]",
                         "42",
                         R"({"stage":"one"})",
                         R"({"levels":{}})",
                         R"({"levels":[{"medals":"x"}]})",
                         R"({"stage":1.5})",
                         R"({"stage":177777777777777777777777777777777777777})",
                         R"({"stage":4294967296})",
                         R"({"stage":-2147483649})",
                         R"({"stage":18446744073709551615})",
                         R"({"levels":[{"time":3.4e50}]})",
                         R"({"levels":[{"time":-1e39}]})"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        // Starting from 5 shows that a failed read clears the record instead of leaving its old
        // contents.
        Slot s{5, {}};
        std::string error;
        EXPECT_FALSE(eng::RecordFromJson(text, s, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(s.stage, 0);
    }
}

TEST(Delegate, HandlersRunInOrderAndMayChangeTheListWhileCalled) {
    eng::MulticastDel<int> del;
    std::vector<std::string> seen;
    eng::DelegateId second = 0;
    del.Add([&](int v) { seen.push_back("a" + std::to_string(v)); });
    second = del.Add([&](int v) {
        seen.push_back("b" + std::to_string(v));
        // The handler goes on using its captures after removing itself, so the delegate has to
        // keep a running handler alive until it returns.
        del.Remove(second); // removes itself
        // A handler added during a call is first run by the next one: the first call gives a1 and
        // b1, the second a2 and c2.
        del.Add([&](int w) { seen.push_back("c" + std::to_string(w)); });
    });
    del(1);
    del(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"a1", "b1", "a2", "c2"}));
}

TEST(Random, RangesAndSeeds) {
    eng::RandomGenerator g(42);
    bool sawMin = false, sawTopInt = false;
    for (int i = 0; i < 20000; ++i) {
        // Whole-number ranges leave out the upper bound, so 3 to 7 yields 3, 4, 5 or 6. Float
        // ranges may reach theirs.
        int v = g.Range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7); // upper bound excluded
        sawMin |= v == 3;
        sawTopInt |= v == 6;
        float f = g.Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawMin && sawTopInt);
    // An empty range returns its bound, even for integers, where the upper bound is otherwise
    // excluded.
    EXPECT_EQ(g.Range(5, 5), 5);
    EXPECT_EQ(g.Range(2.0f, 2.0f), 2.0f);

    eng::RandomGenerator a(7), b(7), c(8);
    EXPECT_EQ(a.Next(), b.Next());
    EXPECT_NE(a.Next(), c.Next());

    // Effects draw from their own generator: play draws stay the same however many effects ran.
    eng::Random::SeedAll(99);
    float first = eng::Random::Range(0.0f, 1.0f);
    // Seeding again restarts the sequence, so the next draw must equal first unless the effects
    // draws had moved the shared generator.
    eng::Random::SeedAll(99);
    for (int i = 0; i < 10; ++i)
        eng::Random::Effects().Next();
    EXPECT_EQ(eng::Random::Range(0.0f, 1.0f), first);
}

} // namespace

namespace {

struct Tinted {
    eng::Color tint;
    eng::Vec3 at;
    static void Describe(eng::TypeBuilder<Tinted>& t) {
        t.Field("tint", &Tinted::tint).Field("at", &Tinted::at);
    }
};

TEST(RecordJson, MembersOfTheWrongTypeInsideObjectsAreErrorsNotThrows) {
    // Each text has one bad member deep inside an otherwise good object, which must surface as a
    // false return and not as an exception.
    const char* bad[] = {R"({"tint":{"r":1,"g":1,"b":1,"a":"x"}})", R"({"at":{"x":1,"y":2,"z":"up"}})"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        Tinted t;
        EXPECT_FALSE(eng::RecordFromJson(text, t));
    }
    Tinted ok;
    ASSERT_TRUE(eng::RecordFromJson(R"({"tint":{"r":1,"g":0,"b":0.5},"at":{"x":1,"y":2}})", ok));
    // A missing alpha reads as 1, so a colour without one is opaque, whereas the missing z of the
    // vector reads as 0.
    EXPECT_EQ(ok.tint, (eng::Color{1, 0, 0.5f, 1}));
    EXPECT_EQ(ok.at, (eng::Vec3{1, 2, 0}));
}

} // namespace
