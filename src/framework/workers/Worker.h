#pragma once

#include <atomic>
#include <functional>
#include <thread>

namespace Pellorin {

// A long job done in steps on a thread of its own. Its results may be read once Stopped() is true.
// The thread uses the derived class's members, so the derived destructor must call StopAndWait().
class Worker {
public:
    virtual ~Worker();

    virtual void StartWorker();
    // The thread's body: Begin, then DoWork until Stop is called. A failure is logged and ends only this worker.
    // Calling it directly does the whole job on the caller's thread.
    void Run();
    // Ends the job after the current step. A job that is done calls it on itself.
    void Stop() { stopping = true; }
    void StopAndWait();

    bool Stopping() const { return stopping; }
    bool Stopped() const { return stopped; }
    float Progress() const { return progress; }
    void SetProgress(float value) { progress = value; }
    // Set it before the start. It is called on the worker's thread.
    void SetOnStopped(std::function<void()> callback) { onStopped = std::move(callback); }

protected:
    virtual void DoWork() = 0;
    virtual void Begin() = 0;
    virtual void SetStopped();

private:
    std::atomic<bool> stopping = false;
    std::atomic<bool> stopped = false;
    std::atomic<float> progress = 0;
    std::function<void()> onStopped;
    std::thread thread;
};

}  // namespace Pellorin
