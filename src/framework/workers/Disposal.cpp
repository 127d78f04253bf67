#include "framework/workers/Disposal.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace Pellorin {

namespace {

class Disposer {
public:
    Disposer() { std::thread(&Disposer::Run, this).detach(); }

    void Add(std::shared_ptr<void> doomed) {
        {
            const std::scoped_lock lock(mutex);
            waiting.push_back(std::move(doomed));
        }
        added.notify_one();
    }

private:
    void Run() {
        std::unique_lock lock(mutex);
        while (true) {
            added.wait(lock, [this] { return !waiting.empty(); });
            auto doomed = std::exchange(waiting, {});
            lock.unlock();
            doomed.clear();
            lock.lock();
        }
    }

    std::mutex mutex;
    std::condition_variable added;
    std::vector<std::shared_ptr<void>> waiting;
};

}  // namespace

/// Never destroyed, like the save writer: what is still waiting at the exit is freed with the process.
void DestroyInBackground(std::shared_ptr<void> doomed) {
    static Disposer& disposer = *new Disposer;
    disposer.Add(std::move(doomed));
}

}  // namespace Pellorin
