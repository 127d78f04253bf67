/*
 * Ties a worker's life to a scene node. Each update polls the worker's flag, and the first to find
 * it stopped joins the thread and reports. A run-wide list of weak pointers lets AwaitEveryWorker
 * find the workers without keeping them alive.
 */
#include "framework/workers/WorkerBehaviour.h"

#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "framework/workers/Worker.h"

namespace Pellorin {
namespace {

/// Those started, until they are seen to have finished.
struct Watched {
    std::vector<std::weak_ptr<Worker>> workers;
};

}  // namespace

WorkerBehaviour::~WorkerBehaviour() {
    if (worker) worker->StopAndWait();
}

void WorkerBehaviour::StartWorker(std::shared_ptr<Worker> worker, FinishedCallback finishedCallback) {
    Node& node = Engine::Current().SceneRoot().AddChild("worker");
    node.Add<WorkerBehaviour>().Run(std::move(worker), std::move(finishedCallback));
}

void WorkerBehaviour::Run(std::shared_ptr<Worker> newWorker, FinishedCallback newFinishedCallback) {
    if (worker) worker->StopAndWait();
    worker = std::move(newWorker);
    finishedCallback = std::move(newFinishedCallback);
    RunWide<Watched>().workers.push_back(worker);
    worker->StartWorker();
}

void WorkerBehaviour::AwaitEveryWorker() {
    constexpr auto POLL_PERIOD = std::chrono::microseconds(200);
    // Takes the list out and leaves an empty one, so workers already waited for are not kept. One
    // that has been destroyed ends its wait too.
    for (const std::weak_ptr<Worker>& watched : std::exchange(RunWide<Watched>().workers, {})) {
        while (const auto worker = watched.lock()) {
            if (worker->Stopped()) break;
            std::this_thread::sleep_for(POLL_PERIOD);
        }
    }
}

void WorkerBehaviour::OnUpdate() {
    if (!worker) return;
    Engine::Current().KeepAwake();
    if (!worker->Stopped()) return;

    const auto finished = std::exchange(worker, nullptr);
    // Stopped() turns true before the thread has quite ended, so join it before the callback reads
    // the results.
    finished->StopAndWait();
    GetNode().Destroy();
    if (finishedCallback) finishedCallback(*finished);
}

}  // namespace Pellorin
