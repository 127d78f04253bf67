/*
 * Wraps a plain function in a worker that makes a single pass: it runs the function, keeps the
 * message of anything thrown and stops itself. The callback then reads that message from the
 * finished worker.
 */
#include "framework/workers/BackgroundJob.h"

#include <exception>
#include <memory>

#include "framework/workers/Worker.h"
#include "framework/workers/WorkerBehaviour.h"

namespace Pellorin {
namespace {

class OneJob final : public Worker {
public:
    explicit OneJob(std::function<void()> job) : job(std::move(job)) {}
    // Waits here because `job` and `failure` are destroyed before the base class's destructor
    // runs.
    ~OneJob() override { StopAndWait(); }

    std::string failure;

private:
    void Begin() override {}
    void DoWork() override {
        try {
            job();
        } catch (const std::exception& error) {
            failure = error.what();
        } catch (...) {
            failure = "an unknown failure";
        }
        // Reached after success and failure alike, as both handlers above swallow what was thrown.
        Stop();
    }

    std::function<void()> job;
};

}  // namespace

void RunInBackground(std::function<void()> job, std::function<void(const std::string& failure)> done) {
    WorkerBehaviour::StartWorker(std::make_shared<OneJob>(std::move(job)), [done = std::move(done)](Worker& finished) {
        // The cast holds because the worker started here is a `OneJob`.
        if (done) done(static_cast<OneJob&>(finished).failure);
    });
}

}  // namespace Pellorin
