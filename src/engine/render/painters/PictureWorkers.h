#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/render/raster/Raster.h"

namespace render {

class ArtLibrary;
class PictureCache;

/// Threads that rasterise pictures for frames that cannot wait for them. Each thread reads the art on its own.
/// Requests are served newest first, since the pictures of the frame on screen matter most.
class PictureWorkers {
public:
    using Job = std::function<Raster(ArtLibrary& art)>;
    struct Finished {
        std::string key;
        /// None for a job that failed.
        std::optional<Raster> raster;
        /// Why the job failed, to be raised where the picture is painted.
        std::exception_ptr failure;
    };

    PictureWorkers(const std::string& artFolder, const PictureCache& kept, int threads);
    ~PictureWorkers();
    PictureWorkers(const PictureWorkers&) = delete;
    PictureWorkers& operator=(const PictureWorkers&) = delete;

    /// Starts a frame, whose new requests are the ones that `AwaitFrame` waits for.
    void NextFrame();
    /// Queues the job, unless a job for the key is queued or running already. A frame waits for a picture only once:
    /// one that its first frame could not wait for is slow, and the frames after it go on without it.
    void Request(std::string key, Job job);
    /// Drops the job if it has not begun. Whether it did.
    bool Cancel(const std::string& key);
    /// Returns once nothing that this frame asked for first is left to do, or at `deadline`.
    void AwaitFrame(std::chrono::steady_clock::time_point deadline);
    std::vector<Finished> TakeFinished();
    /// Whether a request is queued or running, or its raster waits to be taken.
    bool IsBusy() const;

private:
    struct Order {
        std::string key;
        Job job;
    };

    void Run(const std::stop_token& stop, ArtLibrary art);
    bool FrameIsServed() const;

    mutable std::mutex mutex;
    std::condition_variable_any wake;
    std::condition_variable served;
    /// The newest at the back.
    std::deque<Order> queue;
    /// Each key queued or running, with the frame that first asked for it.
    std::unordered_map<std::string, long> outstanding;
    std::vector<Finished> finished;
    long frame = 0;
    std::vector<std::jthread> threads;
};

}  // namespace render
