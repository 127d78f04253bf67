/*
 * Checks the background workers and the two services that hand work to the main thread's frames.
 * Latches hold a worker at a known point, so that the order of events does not depend on thread
 * timing. Reports, queued calls and gradual freeing are delivered as frames pass, so a test must
 * run frames after the other thread has done its part.
 */
#include <chrono>
#include <latch>
#include <stdexcept>
#include <thread>

#include "framework/workers/Disposal.h"
#include "framework/workers/InvokeOnMainThread.h"
#include "framework/workers/Worker.h"
#include "framework/workers/WorkerBehaviour.h"
#include "support/EngineTest.h"

namespace {

using namespace Pellorin;

// A worker whose step is supplied by the test and runs again and again until it is stopped. The
// counters have no lock, so read them only after waiting for the end.
class Job final : public Worker {
public:
    explicit Job(std::function<void(Job&)> step) : step(std::move(step)) {
        SetOnStopped([this] { ended.count_down(); });
    }
    // The thread calls this class's overrides and uses its members, so it must have ended before
    // they are destroyed.
    ~Job() override { StopAndWait(); }

    int begun = 0;
    int steps = 0;
    // A latch may be counted down only to zero, so this relies on the stop being reported once.
    std::latch ended{1};

private:
    void Begin() override { ++begun; }
    void DoWork() override {
        ++steps;
        step(*this);
    }

    std::function<void(Job&)> step;
};

using WorkerTest = EngineTest;

TEST_F(WorkerTest, AStopLetsTheStepFinishAndIsReportedOnceOnTheMainThread) {
    // The first latch tells that the step has begun; the second keeps it inside until the test has
    // looked.
    std::latch working(1), mayFinish(1);
    const auto job = std::make_shared<Job>([&](Job&) {
        working.count_down();
        mayFinish.wait();
    });
    std::vector<std::thread::id> reports;
    WorkerBehaviour::StartWorker(job, [&](Worker&) { reports.push_back(std::this_thread::get_id()); });

    working.wait();
    job->Stop();
    Frame();
    EXPECT_FALSE(job->Stopped());
    EXPECT_TRUE(reports.empty());

    mayFinish.count_down();
    job->ended.wait();
    // The worker has ended, but its report still needs frames to reach the main thread.
    Wait(0.1f);
    EXPECT_EQ(std::pair(job->begun, job->steps), std::pair(1, 1));
    EXPECT_EQ(reports, std::vector{std::this_thread::get_id()});
    EXPECT_FALSE(Scene().Find("worker"));
}

TEST_F(WorkerTest, AFailureIsLoggedAndEndsOnlyThatWorker) {
    Job job([](Job&) { throw std::runtime_error("out of ideas"); });
    job.StartWorker();
    job.ended.wait();
    EXPECT_TRUE(job.Stopped());
    EXPECT_TRUE(log.TakeError("out of ideas"));
}

TEST_F(WorkerTest, QuittingStopsAWorkerThatWouldNeverEnd) {
    const auto job = std::make_shared<Job>([](Job&) { std::this_thread::yield(); });
    // The step never asks to stop, so only quitting can end it. The callback must not run for a
    // job cut off that way.
    WorkerBehaviour::StartWorker(job, [](Worker&) { ADD_FAILURE() << "an abandoned job was reported"; });
    Restart();
    EXPECT_TRUE(job->Stopped());
}

TEST_F(WorkerTest, QueuedCallsRunInOrderInTheNextFrame) {
    std::vector<int> heard;
    const auto hear = [&](const std::any& arg) { heard.push_back(std::any_cast<int>(arg)); };
    InvokeOnMainThread::CreateInstance();
    std::thread([&] {
        InvokeOnMainThread::Action(hear, 1);
        // Queues a call from within a queued call. It lands behind 2, yet still runs in the same
        // frame, which gives 1, 2, 3.
        InvokeOnMainThread::Action([&](const std::any&) { InvokeOnMainThread::Action(hear, 3); });
        InvokeOnMainThread::Action(hear, 2);
    }).join();
    // The thread has been joined, so all its calls are queued; nothing heard yet shows that none
    // ran on that thread.
    EXPECT_TRUE(heard.empty());
    Frame();
    EXPECT_EQ(heard, std::vector({1, 2, 3}));

    Restart();
    // After the restart no instance has been created, so the call is expected to log an error that
    // names the missing step.
    InvokeOnMainThread::Action(hear, 4);
    EXPECT_TRUE(log.TakeError("CreateInstance"));
}

/// A large job is spread over frames, a small one ends in the first, and what is left when it goes is freed at once.
TEST_F(WorkerTest, DisposalFreesAPartInEachFrameAndTheRestWhenItGoes) {
    int parts = 0;
    const auto freeParts = [&parts](int count) {
        return [&parts, count]() mutable {
            // Gives each part a real cost: 20 parts take at least 6 milliseconds, too long for one
            // frame's share, while each returns true as long as more remain.
            std::this_thread::sleep_for(std::chrono::microseconds(300));
            ++parts;
            return --count > 0;
        };
    };
    Disposal::FreeGradually(freeParts(3));
    EXPECT_EQ(parts, 3) << "with no instance, at once";

    Disposal::CreateInstance();
    parts = 0;
    Disposal::FreeGradually(freeParts(20));
    EXPECT_EQ(parts, 0);
    Frame();
    EXPECT_GT(parts, 0);
    EXPECT_LT(parts, 20);
    // Removes the service with parts still waiting; they must be freed then, not lost.
    Engine::Current().PersistentRoot().DestroyChildren();
    Frame();
    EXPECT_EQ(parts, 20);
}

}  // namespace
