#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Component.h"

namespace Pellorin {

class Worker;

// Watches a worker, reports its end on the main thread, and then destroys its own node.
// If the node goes first, the worker is stopped and nothing is reported.
class WorkerBehaviour final : public Component {
public:
    using FinishedCallback = std::function<void(Worker&)>;

    ~WorkerBehaviour() override;

    // Starts the worker, with a watcher on a new node of the scene.
    static void StartWorker(std::shared_ptr<Worker> worker, FinishedCallback finishedCallback);
    void Run(std::shared_ptr<Worker> newWorker, FinishedCallback newFinishedCallback);
    /// Returns once every watched worker has finished, for a host on a manual clock, in which a background job then
    /// takes no game time.
    static void AwaitEveryWorker();

private:
    void OnUpdate() override;

    std::shared_ptr<Worker> worker;
    FinishedCallback finishedCallback;
};

}  // namespace Pellorin
