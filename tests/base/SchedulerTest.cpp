/*
 * Tests coroutine tasks and timed calls by stepping a frame loop and reading what they logged.
 * Work belongs to an owner or a scope and must stop when that ends, even if the task itself ends
 * it.
 */
#include <string>

#include <gtest/gtest.h>

#include "base/Scheduler.h"
#include "support/base/FrameLoop.h"

namespace glintfall {
namespace {

struct SchedulerTest : testing::Test, FrameLoop {
    Task Inner() {
        co_await Seconds(1);
        steps += "inner ";
    }

    Task Outer() {
        steps += "start ";
        co_await EndOfFrame();
        steps += "end ";
        co_await Inner();
        co_await Until([this] { return open; });
        steps += "done";
    }

    Task DestroyOwnOwner() {
        const auto held = std::make_unique<int>();  // leaks unless the abandoned task is unwound
        co_await NextFrame();
        owner.reset();
        co_await NextFrame();
        steps += "resumed";
    }

    std::unique_ptr<Owner> owner = std::make_unique<Owner>();
    std::string steps;
    bool open = false;
};

TEST_F(SchedulerTest, ATaskRunsThroughItsWaitsOnTime) {
    scheduler.Start(*owner, Outer());
    EXPECT_EQ(steps, "start ");
    // A frame is a sixtieth of a second. The one-second wait begins at the end of the first frame,
    // so it is over in frame 61, not 60.
    RunFrames(60);
    EXPECT_EQ(steps, "start end ");
    RunFrames(1);
    EXPECT_EQ(steps, "start end inner ");
    open = true;
    RunFrames(1);
    EXPECT_EQ(steps, "start end inner done");
}

TEST_F(SchedulerTest, AnOwnerDestroyedInsideItsOwnTaskIsNotCalledAgain) {
    scheduler.Start(*owner, DestroyOwnOwner());
    scheduler.Delay(*owner, 0, [this] { steps += "delayed"; });
    scheduler.AtEndOfFrame(*owner, [this] { steps += "end"; });
    // The task destroys the owner while both other calls are pending, so neither may run.
    RunFrames(5);
    EXPECT_EQ(steps, "");
}

TEST_F(SchedulerTest, ARepeatingCallDoesNotDriftAndStopsWithItsScope) {
    Scope scope;
    int calls = 0;
    scheduler.Repeat(scope, 1, 0.025, [&] { ++calls; });  // a frame and a half
    RunSeconds(11);
    // One call after the first second, then 10 / 0.025 = 400 more. Rounding each interval up to
    // two frames would give 301.
    EXPECT_EQ(calls, 401);
    scope.Cancel();
    RunSeconds(1);
    EXPECT_EQ(calls, 401);
}

}  // namespace
}  // namespace glintfall
