/*
 * Runs rasterising jobs on several threads and gathers their results for the painter. Request
 * queues a job, Run takes the newest, and TakeFinished hands over what is done. `outstanding`
 * records the frame that first asked for each key, which is how AwaitFrame knows what to wait for;
 * one mutex guards all of this.
 */
#include "engine/render/painters/PictureWorkers.h"

#include <algorithm>
#include <utility>

#include "engine/render/painters/ArtLibrary.h"

namespace render {

PictureWorkers::PictureWorkers(const std::string& artFolder, const PictureCache& kept, int threads) {
    for (int index = 0; index < threads; ++index) {
        this->threads.emplace_back([this, art = ArtLibrary(artFolder, kept)](const std::stop_token& stop) mutable {
            Run(stop, std::move(art));
        });
    }
}

PictureWorkers::~PictureWorkers() {
    // All are told to stop before any is joined, so that they wind down side by side.
    for (std::jthread& thread : threads) thread.request_stop();
    wake.notify_all();
    threads.clear();
}

void PictureWorkers::NextFrame() {
    const std::scoped_lock lock(mutex);
    ++frame;
}

void PictureWorkers::Request(std::string key, Job job) {
    {
        const std::scoped_lock lock(mutex);
        // A known key keeps its first frame number: asked for in frame 7 and still running in
        // frame 8, it does not hold up frame 8.
        if (!outstanding.try_emplace(key, frame).second) return;
        queue.push_back({std::move(key), std::move(job)});
    }
    wake.notify_one();
}

bool PictureWorkers::Cancel(const std::string& key) {
    const std::scoped_lock lock(mutex);
    const auto queued = std::ranges::find(queue, key, &Order::key);
    if (queued == queue.end()) return false;
    queue.erase(queued);
    outstanding.erase(key);
    // This may have been the last key a waiter needed, and it would otherwise sleep until its
    // deadline.
    served.notify_all();
    return true;
}

void PictureWorkers::AwaitFrame(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex);
    // The condition is tested even when the deadline has passed, so a past one just returns at
    // once.
    served.wait_until(lock, deadline, [this] { return FrameIsServed(); });
}

std::vector<PictureWorkers::Finished> PictureWorkers::TakeFinished() {
    const std::scoped_lock lock(mutex);
    return std::exchange(finished, {});
}

bool PictureWorkers::IsBusy() const {
    const std::scoped_lock lock(mutex);
    return !outstanding.empty() || !finished.empty();
}

bool PictureWorkers::FrameIsServed() const {
    return std::ranges::none_of(outstanding, [this](const auto& entry) { return entry.second == frame; });
}

void PictureWorkers::Run(const std::stop_token& stop, ArtLibrary art) {
    std::unique_lock lock(mutex);
    while (wake.wait(lock, stop, [this] { return !queue.empty(); })) {
        Order order = std::move(queue.back());
        queue.pop_back();
        Finished done{.key = std::move(order.key)};
        lock.unlock();
        try {
            done.raster = order.job(art);
        } catch (...) {
            done.failure = std::current_exception();
        }
        lock.lock();
        // The key leaves `outstanding` and its result enters `finished` under one lock, so IsBusy
        // never misses it in between.
        outstanding.erase(done.key);
        finished.push_back(std::move(done));
        served.notify_all();
    }
}

}  // namespace render
