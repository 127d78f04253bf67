/*
 * Spreads the freeing of large things over frames. Each queued function frees a part per call and
 * returns true while more is left, and calls go on until the frame's budget is spent.
 */
#include "framework/workers/Disposal.h"

#include <chrono>

#include "engine/Engine.h"
#include "engine/scene/Node.h"

namespace Pellorin {

namespace {

/// Of each frame.
constexpr std::chrono::microseconds BUDGET{1000};

}  // namespace

Disposal::~Disposal() {
    // Cleared before the loop, so anything handed in meanwhile is freed at once and does not alter
    // the list being walked.
    if (instance == this) instance = nullptr;
    for (const FreeSome& freeSome : waiting) {
        while (freeSome()) continue;
    }
}

void Disposal::CreateInstance() {
    if (!instance) instance = &Engine::Current().PersistentRoot().AddChild("Disposal").Add<Disposal>();
}

void Disposal::FreeGradually(FreeSome freeSome) {
    // With no instance there are no frames to spread the work over, so it is done in full here.
    if (!instance) {
        while (freeSome()) continue;
        return;
    }
    instance->waiting.push_back(std::move(freeSome));
}

void Disposal::OnUpdate() {
    const auto start = std::chrono::steady_clock::now();
    // Time is checked between calls, so one long call can overrun the budget.
    while (!waiting.empty() && std::chrono::steady_clock::now() - start < BUDGET) {
        // The front entry keeps its place until it is finished, so entries are completed in the
        // order they came.
        if (!waiting.front()()) waiting.pop_front();
    }
    // A still screen would otherwise run no frames to free the rest in.
    if (!waiting.empty()) Engine::Current().KeepAwake();
}

}  // namespace Pellorin
