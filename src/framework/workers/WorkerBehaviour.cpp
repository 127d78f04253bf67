#include "framework/workers/WorkerBehaviour.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "framework/workers/Worker.h"

namespace Pellorin {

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
    worker->StartWorker();
}

void WorkerBehaviour::OnUpdate() {
    if (!worker) return;
    Engine::Current().KeepAwake();
    if (!worker->Stopped()) return;

    const auto finished = std::exchange(worker, nullptr);
    finished->StopAndWait();
    GetNode().Destroy();
    if (finishedCallback) finishedCallback(*finished);
}

}  // namespace Pellorin
