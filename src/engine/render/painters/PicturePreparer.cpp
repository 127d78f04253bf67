/*
 * Keeps a list of wanted rasters and makes them one by one on a background thread, started by the
 * first list that has work. The caller brackets its Want calls with BeginList and EndList, and
 * later collects results with Take. One mutex guards the queue, the finished rasters and their
 * byte count, and is released while a job runs.
 */
#include "engine/render/painters/PicturePreparer.h"

#include <malloc.h>

namespace render {

PicturePreparer::~PicturePreparer() {
    {
        const std::scoped_lock lock(mutex);
        quitting = true;
        queue.clear();
    }
    wake.notify_all();
    // Waits for a job under way to end; a thread that was never started is not joinable.
    if (thread.joinable()) thread.join();
}

void PicturePreparer::BeginList() {
    const std::scoped_lock lock(mutex);
    queue.clear();
    // Finished rasters stay until EndList, so that those wanted again need not be remade.
    listed.clear();
}

void PicturePreparer::Want(const std::string& key, std::size_t bytes, Job job) {
    const std::scoped_lock lock(mutex);
    // The key is listed first, even if made or running, because EndList and Loop drop rasters
    // whose key is not listed.
    if (!listed.emplace(key, true).second || made.contains(key) || key == running) return;
    queue.push_back({key, bytes, std::move(job)});
}

void PicturePreparer::EndList() {
    {
        const std::scoped_lock lock(mutex);
        std::erase_if(made, [&](const auto& entry) {
            if (listed.contains(entry.first)) return false;
            madeBytes -= entry.second.Bytes();
            return true;
        });
        if (queue.empty()) return;
        if (!thread.joinable()) thread = std::thread([this] { Loop(); });
    }
    wake.notify_one();
}

std::optional<Raster> PicturePreparer::Take(const std::string& key) {
    const std::scoped_lock lock(mutex);
    const auto found = made.find(key);
    if (found == made.end()) return std::nullopt;
    Raster raster = std::move(found->second);
    made.erase(found);
    // The size is read from the raster moved out, as the entry is gone.
    madeBytes -= raster.Bytes();
    return raster;
}

bool PicturePreparer::Holds(const std::string& key) {
    const std::scoped_lock lock(mutex);
    return made.contains(key);
}

std::size_t PicturePreparer::HeldBytes() {
    const std::scoped_lock lock(mutex);
    return madeBytes;
}

bool PicturePreparer::IsBusy() {
    const std::scoped_lock lock(mutex);
    return !queue.empty() || !running.empty();
}

void PicturePreparer::Loop() {
    std::unique_lock lock(mutex);
    while (true) {
        wake.wait(lock, [&] { return quitting || !queue.empty(); });
        if (quitting) return;
        Queued next = std::move(queue.front());
        // The announced size is tested before any work: with 8 MB held and a budget of 10, a job
        // of 3 is dropped.
        queue.pop_front();
        // What does not fit is left to be rasterised when it shows.
        if (madeBytes + next.bytes > budget) continue;
        running = next.key;
        // Unlocked so that the main thread can take rasters or change the list during the job.
        lock.unlock();
        std::optional<Raster> raster;
        try {
            raster = next.job();
        } catch (...) {
            // The painter meets the same fault when the picture shows, and reports it there.
        }
        const bool drained = [&] {
            lock.lock();
            return queue.empty();
        }();
        running.clear();
        // The list may have changed while the job ran, so an unwanted result is dropped here.
        if (raster && listed.contains(next.key)) {
            madeBytes += raster->Bytes();
            made.emplace(std::move(next.key), std::move(*raster));
        }
        // Done only once the queue is empty, rather than after each job, and without the lock so
        // that callers need not wait for it.
        if (drained) {
            // Parsing and drawing leave freed scratch memory in this thread's arena, which the allocator would keep.
            lock.unlock();
            malloc_trim(0);
            lock.lock();
        }
    }
}

}  // namespace render
