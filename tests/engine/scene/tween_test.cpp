/*
 * Steps a world in fixed slices of time and checks what tweens have written and which callbacks
 * they have called after them. A tween is made by a static function, shaped by chained setters and
 * then advanced by World::Step, so setters go between creation and the first step. Sequences take
 * tweens as members and place them on a timeline of their own. The fixture fails a test that
 * leaves a fault behind, which catches errors that the engine reports without throwing.
 */
#include "engine/scene/tween.h"

#include <gtest/gtest.h>

#include "engine/core/fault.h"
#include "engine/scene/sequence.h"
#include "engine/scene/time.h"
#include "engine/scene/tween_runner.h"
#include "engine/scene/world.h"

namespace mortwake {
namespace {

/// A coloured thing, as an image or a material would be.
struct Swatch : Component, IColorTarget {
    Color color = Color::White();
    Color TweenColor() const override { return color; }
    void SetTweenColor(const Color& c) override { color = c; }
};

/// Counts callbacks, and owns them.
struct Listener : Object {
    std::vector<std::string> heard;
    // The text is captured by copy because the parameter is gone long before the callback runs.
    // The listener is handed over as the action's owner, next to the function.
    Action<> Note(std::string what) {
        return {this, [this, what] { heard.push_back(what); }};
    }
};

class TweenTest : public ::testing::Test {
protected:
    TweenTest() { fault::Reset(); }
    // Checked after the test body, so a fault raised anywhere in a test makes it fail even if its
    // values were right.
    ~TweenTest() override { EXPECT_EQ(fault::Count(), 0); }

    /// Steps of a quarter second.
    void Step(int frames = 1) {
        // A quarter is exact in binary, so four steps add up to exactly one second and ends are
        // not missed by rounding.
        for (int i = 0; i < frames; ++i) world.Step(0.25f);
    }

    World world;
    SceneObject& object = world.CreateObject("A");
    Listener listener;
};

void ExpectNear(const Vec3& expected, const Vec3& actual) {
    EXPECT_NEAR(expected.x, actual.x, 1e-3f);
    EXPECT_NEAR(expected.y, actual.y, 1e-3f);
    EXPECT_NEAR(expected.z, actual.z, 1e-3f);
}

TEST_F(TweenTest, ObjectTweensReachTheirEndsOverTheirTime) {
    struct Case {
        const char* name;
        std::function<Tween&(SceneObject&)> make;
        std::function<Vec3(SceneObject&)> read;
        // Expected values after half the time and after the full time, from a start of (1, 1, 1)
        // and 350 degrees about y.
        Vec3 half, end;
    };
    const Case cases[] = {
        {"move",
         [](SceneObject& o) -> Tween& {
             // Halfway from (1, 1, 1) to (2, 4, 6) is (1.5, 2.5, 3.5).
             return Tween::Move(o, {2, 4, 6}, 1);
         },
         [](SceneObject& o) { return o.Position(); },
         {1.5f, 2.5f, 3.5f},
         {2, 4, 6}},
        {"local x",
         [](SceneObject& o) -> Tween& { return Tween::LocalMoveX(o, 4, 1); },
         [](SceneObject& o) { return o.LocalPosition(); },
         {2.5f, 1, 1},
         {4, 1, 1}},
        {"move y",
         [](SceneObject& o) -> Tween& { return Tween::MoveY(o, 3, 1); },
         [](SceneObject& o) { return o.Position(); },
         {1, 2, 1},
         {1, 3, 1}},
        {"scale x",
         [](SceneObject& o) -> Tween& { return Tween::ScaleX(o, 3, 1); },
         [](SceneObject& o) { return o.LocalScale(); },
         {2, 1, 1},
         {3, 1, 1}},
        {"scale",
         [](SceneObject& o) -> Tween& { return Tween::Scale(o, 0, 1); },
         [](SceneObject& o) { return o.LocalScale(); },
         {0.5f, 0.5f, 0.5f},
         {0, 0, 0}},
        // The shortest way from 350 to 10 degrees passes 0, not 180.
        {"rotate",
         [](SceneObject& o) -> Tween& {
             return Tween::Rotate(o, {0, 10, 0}, 1);
         },
         [](SceneObject& o) { return o.EulerAngles(); },
         {0, 0, 0},
         {0, 10, 0}},
        {"from",
         [](SceneObject& o) -> Tween& {
             // From() turns the direction round: the move begins at the given 3 and ends at the
             // current 1, passing 2 halfway.
             return Tween::LocalMove(o, {3, 3, 3}, 1).From();
         },
         [](SceneObject& o) { return o.LocalPosition(); },
         {2, 2, 2},
         {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object per case, so position and angles left by one case do not shift the start of
        // the next.
        SceneObject& target = world.CreateObject(c.name);
        target.SetLocalPosition({1, 1, 1});
        target.SetLocalEulerAngles({0, 350, 0});
        // The halfway values hold for a linear ease, so it is set explicitly for these tweens.
        c.make(target).SetEase(Ease::Linear);
        Step(2);
        ExpectNear(c.half, c.read(target));
        Step(2);
        ExpectNear(c.end, c.read(target));
    }
}

TEST_F(TweenTest, EasesShapeTheWayAndCanBeFunctions) {
    float value = -1;
    Action<float> set{&listener, [&](float v) { value = v; }};
    struct Case {
        Ease ease;
        float half;
    };
    // At half the time OutQuad gives 1 - 0.5 * 0.5 = 0.75 and InQuad 0.5 * 0.5 = 0.25, while the
    // symmetric InOutCubic passes 0.5.
    for (const Case& c : {Case{Ease::Linear, 0.5f}, Case{Ease::OutQuad, 0.75f}, Case{Ease::InQuad, 0.25f},
                          Case{Ease::InOutCubic, 0.5f}}) {
        Tween::Float(0, 1, 1, set).SetEase(c.ease);
        Step(2);
        EXPECT_NEAR(value, c.half, 1e-4f);
        Step(2);
        // Compared exactly: the last write has to be the end value itself, not something close to
        // it.
        EXPECT_EQ(value, 1.0f);
    }
    Tween::Float(0, 1, 1, set).SetEase([](float t) { return t * t * t; });
    Step(2);
    EXPECT_NEAR(value, 0.125f, 1e-4f);
    // Lets this tween finish. Otherwise it would go on writing the same variable as the next one.
    Step(2);
    // The curve's key gives 0.2 at half the time, and 0.2 of the way from 0 to 10 is 2.
    Tween::Float(0, 10, 1, set).SetEase(Curve({{0, 0}, {0.5f, 0.2f}, {1, 1}}));
    Step(2);
    EXPECT_NEAR(value, 2, 1e-4f);
}

TEST_F(TweenTest, ColoursChangeThroughTheirInterface) {
    Swatch& swatch = object.AddComponent<Swatch>();
    swatch.color = Color(1, 0, 0, 1);
    Tween::Fade(Ref<IColorTarget>(&swatch), 0, 1).SetEase(Ease::Linear);
    Step(2);
    EXPECT_EQ(swatch.color, Color(1, 0, 0, 0.5f)) << "a fade keeps the colour";
    Step(2);
    Tween::Tint(Ref<IColorTarget>(&swatch), Color(0, 0, 1, 1), 1).SetEase(Ease::Linear);
    Step(2);
    // The fade left alpha at 0. A tint moves alpha as well, so halfway to 1 it is 0.5, as are the
    // red going down and the blue going up.
    EXPECT_EQ(swatch.color, Color(0.5f, 0, 0.5f, 0.5f));
}

TEST_F(TweenTest, LoopsRestartOrComeBack) {
    float value = -1;
    Action<float> set{&listener, [&](float v) { value = v; }};
    struct Case {
        Tween::LoopType type;
        // The total number of runs, not of repeats: 2 loops of one second fill four half-second
        // steps.
        int loops;
        std::vector<float> seen;  // After each step of a 1 s tween from 0 to 1.
    };
    for (const Case& c :
         {Case{Tween::LoopType::Yoyo, 2, {0.5f, 1, 0.5f, 0}}, Case{Tween::LoopType::Restart, 2, {0.5f, 1, 0.5f, 1}},
          Case{Tween::LoopType::Yoyo, Tween::kForever, {0.5f, 1, 0.5f, 0, 0.5f, 1}}}) {
        // A reference that can be tested for life, since a finished tween is gone and a plain C++
        // reference to it could not be asked.
        Ref<Tween> tween(&Tween::Float(0, 1, 1, set).SetEase(Ease::Linear).SetLoops(c.loops, c.type));
        std::vector<float> seen;
        for (size_t i = 0; i < c.seen.size(); ++i) {
            world.Step(0.5f);
            seen.push_back(value);
        }
        // A run that ends on a step shows its end value, not the start of the next run: Restart
        // reads 1 after the second step, not 0.
        EXPECT_EQ(seen, c.seen);
        // One step beyond the listed values: by now a tween with a fixed number of loops must be
        // gone and an endless one still there.
        world.Step(0.5f);
        EXPECT_EQ(static_cast<bool>(tween), c.loops == Tween::kForever);
        // An endless tween does not stop by itself and would go on writing value after its case.
        if (tween) tween->Kill();
    }
}

TEST_F(TweenTest, ZeroLengthCompletesOnTheNextTickAndCallsBack) {
    // Even with no duration nothing happens inside this call, so the callbacks chained after it
    // are in place before the tween starts.
    Tween::Move(object, {5, 0, 0}, 0).OnStart(listener.Note("start")).OnComplete(listener.Note("done"));
    EXPECT_TRUE(listener.heard.empty());
    ExpectNear({0, 0, 0}, object.Position());
    // One tick brings the start, the end position and the completion, in this order for the
    // callbacks.
    Step();
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"start", "done"}));
    ExpectNear({5, 0, 0}, object.Position());
}

TEST_F(TweenTest, UnscaledTweensRunThroughAPause) {
    SceneObject& other = world.CreateObject("B");
    Tween::LocalMoveX(object, 1, 1).SetEase(Ease::Linear).SetUnscaled();
    Tween::LocalMoveX(other, 1, 1).SetEase(Ease::Linear);
    // At scale 0 game time stands still; the tween marked unscaled goes on with real step time.
    Time::SetScale(0);
    Step(2);
    EXPECT_FLOAT_EQ(object.LocalPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(other.LocalPosition().x, 0);
}

TEST_F(TweenTest, APausedTweenHoldsItsPlaceAndGoesOnFromThere) {
    Tween& tween = Tween::LocalMoveX(object, 1, 1).SetEase(Ease::Linear).OnComplete(listener.Note("done"));
    Step(2);
    tween.Pause();
    // Two seconds, twice the tween's length. Had the pause counted as elapsed time, the tween
    // would have finished here.
    Step(8);
    EXPECT_FLOAT_EQ(object.LocalPosition().x, 0.5f);
    EXPECT_TRUE(listener.heard.empty());
    tween.Play();
    // A quarter second after resuming gives 0.75, so the half already played was kept.
    Step();
    EXPECT_FLOAT_EQ(object.LocalPosition().x, 0.75f);
    Step();
    EXPECT_EQ(listener.heard, std::vector<std::string>{"done"});
}

TEST_F(TweenTest, KillingByTargetEndsWithoutCompletingAlsoInsideSequences) {
    SceneObject& other = world.CreateObject("B");
    Tween::Move(object, {1, 0, 0}, 1).OnComplete(listener.Note("alone"));
    Sequence& sequence = Tween::MakeSequence();
    sequence.Append(Tween::Move(object, {0, 1, 0}, 1).OnComplete(listener.Note("member")))
        .Join(Tween::Move(other, {0, 0, 1}, 1).SetEase(Ease::Linear));
    sequence.OnComplete(listener.Note("sequence"));
    Step();
    // Counts the free tween and the sequence member that move this object. The member that moves
    // other is not among them.
    EXPECT_EQ(Tween::KillTweensOf(object), 2);
    // Killing leaves the object where it is, neither at the start nor at the end of the move.
    Vec3 stopped = object.Position();
    Step(4);
    ExpectNear(stopped, object.Position());
    ExpectNear({0, 0, 1}, other.Position());  // The sequence plays on without the killed member.
    // Neither killed tween reports completion, while the sequence that held one of them still
    // does.
    EXPECT_EQ(listener.heard, std::vector<std::string>{"sequence"});
}

TEST_F(TweenTest, ATweenEndsQuietlyWhenItsTargetIsDestroyedAndRunsWhileInactive) {
    SceneObject& other = world.CreateObject("B");
    other.SetActive(false);
    Tween::LocalMoveX(other, 1, 1).SetEase(Ease::Linear);
    Tween::Move(object, {1, 0, 0}, 1).OnComplete(listener.Note("done"));
    // This tween has no object to move; its tie to other is the owner of its action.
    Tween::Float(0, 1, 1, Action<float>(&other, [](float) {}));
    Step(2);
    // An inactive target is still moved, unlike a destroyed one.
    EXPECT_FLOAT_EQ(other.LocalPosition().x, 0.5f);
    Destroy(object);
    Destroy(other);
    // Twice the time that was left, so a tween that had outlived its target would have reported
    // "done" by now.
    Step(4);
    EXPECT_TRUE(listener.heard.empty());
    EXPECT_EQ(world.Get<TweenRunner>().Count(), 0);
}

TEST_F(TweenTest, AJoinAfterAGapInFrontStartsWhereTheLastTweenWasPlacedAndAFinishedMemberLetsGoOfItsTarget) {
    SceneObject& other = world.CreateObject("B");
    // One appended move at 0, a gap of 0.5 in front (the move now starts at 0.5), then a joined move: it starts
    // where the first was placed, at 0, not at 0.5.
    Sequence& sequence = Tween::MakeSequence();
    sequence.Append(Tween::LocalMoveX(object, 1, 0.5f).SetEase(Ease::Linear).OnComplete(listener.Note("done")))
        .PrependInterval(0.5f)
        .Join(Tween::LocalMoveX(other, 1, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(1);
    // The first move ends at 0.5 + 0.5 = 1, and the appended interval adds 1 more.
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.0f);
    Step();  // 0.25
    // At 0.25 the first move still waits for its start at 0.5, while the joined one, running from
    // 0, is halfway.
    EXPECT_FLOAT_EQ(0, object.LocalPosition().x);
    EXPECT_FLOAT_EQ(0.5f, other.LocalPosition().x);
    Step();
    Step();
    Step();  // 1.0: the first move has ended, and its completion moves its object on
    EXPECT_EQ((std::vector<std::string>{"done"}), listener.heard);
    // Puts the object somewhere else by hand while the sequence still has a second to run. A
    // member that kept writing would pull it back to 1.
    object.SetLocalPosition(Vec3(5, 0, 0));
    Step();  // the sequence plays on
    EXPECT_FLOAT_EQ(5, object.LocalPosition().x) << "a finished member no longer writes its end";
}

TEST_F(TweenTest, SequencesLayOutTweensIntervalsAndCallbacks) {
    SceneObject& other = world.CreateObject("B");
    Sequence& sequence = Tween::MakeSequence();
    // Before the gap in front, object's x runs from 0 to 0.5, other from 0 to 1, "middle" falls at
    // 1, the interval lasts to 1.5 and y runs from there to 2. PrependInterval, called last,
    // shifts the whole layout by 0.5, for a length of 2.5.
    sequence.Append(Tween::LocalMoveX(object, 1, 0.5f).SetEase(Ease::Linear))
        .Join(Tween::LocalMoveX(other, 1, 1).SetEase(Ease::Linear))
        .AppendCallback(listener.Note("middle"))
        .AppendInterval(0.5f)
        .Append(Tween::LocalMoveY(object, 1, 0.5f).SetEase(Ease::Linear).OnStart(listener.Note("y")))
        .PrependInterval(0.5f)
        .OnComplete(listener.Note("end"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.5f);
    struct Expect {
        float objectX, otherX, objectY;
        std::vector<std::string> heard;
    };
    // A quarter second each.
    const std::vector<Expect> expected = {
        {0, 0, 0, {}},
        {0, 0, 0, {}},
        {0.5f, 0.25f, 0, {}},
        {1, 0.5f, 0, {}},
        {1, 0.75f, 0, {}},
        {1, 1, 0, {"middle"}},
        {1, 1, 0, {"middle"}},
        {1, 1, 0, {"middle", "y"}},
        {1, 1, 0.5f, {"middle", "y"}},
        {1, 1, 1, {"middle", "y", "end"}},
    };
    // Entry i is the state at (i + 1) / 4 seconds: "middle" comes with entry 5 at 1.5, and "y"
    // with entry 7 at 2, where that tween starts but has not moved yet.
    for (size_t i = 0; i < expected.size(); ++i) {
        Step();
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(object.LocalPosition().x, expected[i].objectX);
        EXPECT_FLOAT_EQ(other.LocalPosition().x, expected[i].otherX);
        EXPECT_FLOAT_EQ(object.LocalPosition().y, expected[i].objectY);
        EXPECT_EQ(listener.heard, expected[i].heard);
    }
}

TEST_F(TweenTest, ALoopingSequenceReplaysItsMembers) {
    Sequence& sequence = Tween::MakeSequence();
    sequence.Append(Tween::LocalMoveX(object, 1, 0.5f).SetEase(Ease::Linear))
        .AppendCallback(listener.Note("tick"))
        .SetLoops(3);
    // Two steps make one run of half a second, so six steps cover the three loops.
    std::vector<float> xs;
    for (int i = 0; i < 6; ++i) {
        Step();
        xs.push_back(object.LocalPosition().x);
    }
    // A run's last step shows the end value 1, and the next run begins again from 0 although the
    // object was left at 1.
    EXPECT_EQ(xs, (std::vector<float>{0.5f, 1, 0.5f, 1, 0.5f, 1}));
    // The callback sits at the very end of the run and must fire in all three, neither skipped nor
    // doubled where one run passes into the next.
    EXPECT_EQ(listener.heard.size(), 3u);
}

}  // namespace
}  // namespace mortwake
