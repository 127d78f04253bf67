/*
 * Checks how coroutines started on a component are timed, nested, stopped and ended by errors. The
 * small routines at the top only touch a counter, so the count shows how far they got. The tests
 * step the engine by hand with Frame and Wait, then read the counter and the handle.
 */
#include "support/EngineTest.h"

namespace {

Routine CountAfter(Wait wait, int* count) {
    co_await wait;
    ++*count;
}

Routine CountTwice(int* count) {
    co_await CountAfter(Seconds(0.5f), count);
    co_await CountAfter(Seconds(0.5f), count);
}

Routine StopOwnRoutines(Component* owner, int* count) {
    co_await NextFrame();
    // The stop covers the routine making the call. It runs on to its next co_await but is not
    // resumed from there, so the count ends at 1 and not 101. The routine started after the stop
    // survives it.
    owner->StopAllRoutines();
    owner->StartRoutine(CountAfter(NextFrame(), count));
    co_await NextFrame();
    *count += 100;
}

Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("out of luck");
}

Routine CountAfterFailure(int* count) {
    // The exception comes out of this co_await, so the increment is skipped.
    co_await Fail();
    ++*count;
}

class RoutineTest : public EngineTest {
protected:
    Component& owner = Scene().AddChild("owner").Add<Component>();
    int count = 0;
};

TEST_F(RoutineTest, NestedRoutinesResumeOnTheFrameTheyAreDue) {
    const RoutineHandle routine = owner.StartRoutine(CountTwice(&count));
    Wait(0.5f - FRAME);
    EXPECT_EQ(count, 0);
    Frame();
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(routine.IsRunning());
    Wait(0.5f);
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(RoutineTest, ARoutineMayStopItselfAndStartAnother) {
    owner.StartRoutine(StopOwnRoutines(&owner, &count));
    Wait(0.2f);
    EXPECT_EQ(count, 1);
}

TEST_F(RoutineTest, DeactivationEndsRoutinesButNotDelayedCalls) {
    int calls = 0;
    owner.StartRoutine(CountTwice(&count));
    owner.Invoke(0.5f, [&] { ++calls; });
    owner.Invoke(0.5f, [&] { calls += 10; }).Stop();
    // Due at 3 seconds, but the node is destroyed at 2, so only the first of the three calls adds
    // to the total.
    owner.Invoke(3, [&] { calls += 100; });
    owner.GetNode().SetActive(false);
    EXPECT_FALSE(owner.StartRoutine(CountTwice(&count)).IsRunning());
    Wait(1);
    owner.GetNode().SetActive(true);
    Wait(1);
    owner.GetNode().Destroy();
    Wait(2);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(calls, 1);
}

TEST_F(RoutineTest, TheTimeScaleHoldsOnlyGameTime) {
    int unheld = 0;
    Time::SetScale(0);
    owner.StartRoutine(CountAfter(Seconds(1), &count));
    for (const auto wait : {UnscaledSeconds(1), NextFrame(), EndOfFrame()})
        owner.StartRoutine(CountAfter(wait, &unheld));
    Wait(2);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(unheld, 3);

    Time::SetScale(2);
    // One game second at double speed is half a real second; the two seconds spent at scale 0
    // counted for nothing.
    EXPECT_NEAR(Engine::Current().SecondsUntilBusy(), 0.5, 0.001);
    Wait(0.5f);
    EXPECT_EQ(count, 1);
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineAndItsCaller) {
    const RoutineHandle routine = owner.StartRoutine(CountAfterFailure(&count));
    Wait(0.1f);
    EXPECT_TRUE(log.TakeError("out of luck"));
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(count, 0);
}

}  // namespace
