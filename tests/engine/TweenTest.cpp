/*
 * Plays tweens and animator states on a scene that is advanced by seconds or by single frames, and
 * checks positions and callbacks at chosen moments. Callbacks append words to one string, so a
 * single comparison shows which ran, in what order and how often. The later tests destroy an owner
 * or a node while its tween runs.
 */
#include "base/Enum.h"
#include "engine/Animator.h"
#include "support/engine/SceneFixture.h"

namespace glintfall {
namespace {

struct Tweens : SceneFixture {
    float X() const { return node.LocalPosition().x; }
    Tween MoveTo(float x) { return Tween::LocalMoveX(node, x, 1).Eased(Ease::Linear); }

    // The scene belongs to the base class and so exists before this initializer runs.
    Node& node = scene.Root().Add();
    std::string calls;
};

TEST(Eases, RunFromNothingToAllWithoutAJump) {
    for (const Ease ease : ValuesOf<Ease>) {
        // Step is left out because it is meant to jump. For the others a thousandth of the time
        // may move the value by at most 0.02.
        for (int step = 0; step < 1000 && ease != Ease::Step; ++step) {
            const auto at = [ease](int thousandths) {
                return Evaluate(ease, static_cast<float>(thousandths) / 1000);
            };
            ASSERT_NEAR(at(step), at(step + 1), 0.02) << NameOf(ease) << " " << step;
        }
    }
    EXPECT_FLOAT_EQ(Evaluate(DefaultEase, 0.5f), 0.75f);
}

TEST_F(Tweens, EachStepOfASequenceStartsFromWhereTheLastEnded) {
    // The move and the scaling start together, the wait runs from 1 s to 2 s, and the way back
    // from 2 s to 3 s. At 2.25 s a quarter of the way from 100 to 0 is done, so x is 75.
    node.Play(MoveTo(100)
                  .With(Tween::Scale(node, 2, 0.5f).OnComplete([&] { calls += "scaled "; }))
                  .ThenWait(1)
                  .ThenCall([&] { calls += "waited "; })
                  .Then(MoveTo(0))
                  .OnComplete([&] { calls += "done"; }));
    RunSeconds(0.5);
    EXPECT_NEAR(X(), 50, 0.01);
    EXPECT_EQ(calls, "scaled ");
    RunSeconds(1.75);
    EXPECT_NEAR(X(), 75, 0.01);
    // The remaining 0.75 s are 45 frames at 60 a second, so the sequence must not be done after 44
    // and must be after one more.
    RunFrames(44);
    EXPECT_EQ(calls, "scaled waited ");
    RunFrames(1);
    EXPECT_EQ(calls, "scaled waited done");
    EXPECT_EQ(X(), 0);
}

TEST_F(Tweens, APathGoesBackAndForthAndCanBeCompletedEarly) {
    // The path is 40 long and takes 1 s at even speed. At 1.5 s the second loop is halfway back,
    // 20 from the start, so x is 20. At 3 s the third loop has just reached the far end, where y
    // is 10.
    TweenHandle handle = node.Play(Tween::LocalPath(node, {{0, 0}, {30, 0}, {30, 10}}, 1)
                                       .Eased(Ease::Linear)
                                       .Loops(30, LoopType::Yoyo)
                                       .OnComplete([&] { calls += "done"; }));
    RunSeconds(1.5);
    EXPECT_NEAR(X(), 20, 0.01);
    RunSeconds(1.5);
    EXPECT_NEAR(node.LocalPosition().y, 10, 0.01);

    handle.Complete();
    // A second Complete must not run the callback again.
    handle.Complete();
    EXPECT_EQ(calls, "done");
    EXPECT_FALSE(handle.IsPlaying());
}

TEST_F(Tweens, APunchSwingsAndComesBack) {
    node.Play(Tween::PunchScale(node, 0.2f, 0.1f, 5, 1));
    // The punch lasts 0.1 s, or 6 frames, so its first peak of 1 + 0.2 falls on the third, and the
    // sixth must restore the scale exactly.
    RunFrames(3);
    EXPECT_NEAR(node.Scale().x, 1.2, 0.001);
    RunFrames(3);
    EXPECT_EQ(node.Scale(), Vec2::Both(1));
}

TEST_F(Tweens, AnOwnerDestroyedInsideItsOwnTweenIsNotCalledAgain) {
    auto owner = std::make_unique<Owner>();
    const auto note = [&] { calls += "called "; };
    // The first call destroys the owner while its sequence is still being run. Neither the rest of
    // that sequence nor the second tween of the same owner may call back afterwards.
    scene.Tweens().Play(*owner, Tween().ThenCall([&] { owner.reset(); }).ThenCall(note).OnComplete(note));
    scene.Tweens().Play(*owner, MoveTo(100).OnUpdate(note));
    RunSeconds(2);
    EXPECT_EQ(calls, "");
}

TEST_F(Tweens, OneWhoseNodeIsDestroyedEndsWithoutCompleting) {
    // The tween is played for the test itself, which outlives the node, so here it is the loss of
    // the target that ends it and not the loss of the owner.
    scene.Tweens().Play(*this,
                        MoveTo(100).OnUpdate([&] { node.Destroy(); }).OnComplete([&] { calls += "done"; }));
    RunSeconds(2);
    EXPECT_EQ(calls, "");
}

TEST_F(Tweens, AnAnimatorStateRaisesItsEventsAndLeadsToTheNext) {
    Node& animated = Make(R"({"children": [{"name": "wheel"}], "animator": {"initial": "Idle", "states": {
        "Idle": {"loop": true, "tracks": [{"property": "alpha", "keys": [[0, 0.5], [1, 1]]}]},
        "Spin": {"tracks": [{"node": "wheel", "property": "rotation", "keys": [[0, 10], [2, 30, "Linear"]]},
                            {"node": "wheel", "property": "active", "keys": [[0, true], [1.5, false]]}],
                 "events": [[1, "Half"], [2, "End"]], "next": "Idle"}}}})");
    Animator& animator = Animator::Of(animated);
    Node& wheel = animated.Bind("wheel");
    animator.OnEvent("Half", *this, [&] { calls += "half "; });
    RunFrames(1);
    EXPECT_EQ(animator.CurrentState(), "Idle");

    animator.Play("Spin");
    RunSeconds(1);
    // Rotation runs from 10 to 30 in 2 s, so it is 20 after one.
    EXPECT_NEAR(wheel.Rotation(), 20, 0.01);
    EXPECT_TRUE(wheel.IsActive());
    RunSeconds(1);
    // The key at 1.5 s switched the wheel off, and the return to Idle, which has no track for it,
    // leaves it so. "End" has no listener and therefore adds nothing to the calls.
    EXPECT_FALSE(wheel.IsActive());
    EXPECT_EQ(calls, "half ");
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

}  // namespace
}  // namespace glintfall
