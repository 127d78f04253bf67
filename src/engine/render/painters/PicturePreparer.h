#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>

#include "engine/render/raster/Raster.h"

namespace render {

/// Rasterises pictures ahead of need on a thread of its own, and keeps what it made, up to a byte budget, until the
/// main thread takes it. Each job brings everything it reads, and the thread draws with objects of its own, so
/// nothing but the queue and the finished rasters is shared, and those only under the lock.
class PicturePreparer {
public:
    /// Run on the preparing thread. It may throw, which drops the job.
    using Job = std::function<Raster()>;

    explicit PicturePreparer(std::size_t budget) : budget(budget) {}
    ~PicturePreparer();

    /// Starts a new list of what is wanted: what the last list queued and has not begun is dropped, and so, after
    /// `EndList`, is every finished raster that the new list did not ask for again.
    void BeginList();
    /// Queues the job under `key`, unless it is queued or made already. `bytes` is the size of the raster it makes.
    void Want(const std::string& key, std::size_t bytes, Job job);
    void EndList();

    /// The raster made under `key`, which it leaves the store; none if it is not finished.
    std::optional<Raster> Take(const std::string& key);
    bool Holds(const std::string& key);
    /// The bytes of finished rasters that wait to be taken.
    std::size_t HeldBytes();
    /// Whether some job is queued or under way.
    bool IsBusy();

private:
    struct Queued {
        std::string key;
        std::size_t bytes;
        Job job;
    };

    void Loop();

    const std::size_t budget;
    std::mutex mutex;
    std::condition_variable wake;
    bool quitting = false;
    std::deque<Queued> queue;
    std::string running;
    std::unordered_map<std::string, Raster> made;
    std::size_t madeBytes = 0;
    std::unordered_map<std::string, bool> listed;
    std::thread thread;
};

}  // namespace render
