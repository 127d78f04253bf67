/*
 * Runs a job's steps on one thread, from Begin to the last DoWork. Stop only raises a flag, which
 * the loop reads between steps, so StopAndWait lasts until the step in hand ends.
 */
#include "framework/workers/Worker.h"

#include <exception>

#include "platform/Log.h"

namespace Pellorin {
namespace {

void RunLoggingFailure(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& failure) {
        Log::Error("[Worker] A background job failed: {}", failure.what());
    } catch (...) {
        Log::Error("[Worker] A background job failed with an unknown exception");
    }
}

}  // namespace

Worker::~Worker() {
    StopAndWait();
}

void Worker::StartWorker() {
    if (thread.joinable()) {
        Log::Error("[Worker] A worker can be started only once; make a new one for a new job");
        return;
    }
    thread = std::thread(&Worker::Run, this);
}

void Worker::Run() {
    RunLoggingFailure([this] {
        Begin();
        while (!Stopping()) DoWork();
    });
    // Wrapped separately, so a job that failed is still marked as stopped and nobody waits for it
    // for ever.
    RunLoggingFailure([this] { SetStopped(); });
}

void Worker::StopAndWait() {
    Stop();
    if (thread.joinable()) thread.join();
}

void Worker::SetStopped() {
    stopped = true;
    if (onStopped) onStopped();
}

}  // namespace Pellorin
