/*
 * Hands file writes to one background thread. `Write` puts a job in `jobs`, `Run` moves it to
 * `current` and calls `Replace`, which notes the outcome in `failures`. One mutex guards these and
 * `stopping`. Waiting jobs go out in the order of their paths, not of their arrival.
 */
#include "platform/FileWriter.h"

#include <exception>
#include <filesystem>

#include "platform/Files.h"
#include "platform/Log.h"

namespace platform {

// `thread` is the last member declared, so the mutex, conditions and maps exist before `Run`
// touches them.
FileWriter::FileWriter() : thread(&FileWriter::Run, this) {}

FileWriter::~FileWriter() {
    {
        const std::scoped_lock lock(mutex);
        stopping = true;
    }
    jobAdded.notify_one();
    thread.join();
}

void FileWriter::Write(const std::string& path, SharedText text, std::string name, Durability durability) {
    {
        const std::scoped_lock lock(mutex);
        jobs.insert_or_assign(path, Job{std::move(text), std::move(name), durability});
    }
    jobAdded.notify_one();
}

void FileWriter::Wait() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return jobs.empty() && !current; });
}

std::optional<std::string> FileWriter::Pending(const std::string& path) {
    const std::scoped_lock lock(mutex);
    const SharedText* text = FindPending(path);
    return text ? std::optional(text->ToString()) : std::nullopt;
}

bool FileWriter::IsPending(const std::string& path) {
    const std::scoped_lock lock(mutex);
    return FindPending(path) != nullptr;
}

// The caller must hold the lock. `jobs` comes first: while version 1 is being written, version 2
// of the same path waits there and is the newer.
const SharedText* FileWriter::FindPending(const std::string& path) const {
    if (const auto job = jobs.find(path); job != jobs.end()) return &job->second.text;
    return current && current->first == path ? &current->second.text : nullptr;
}

bool FileWriter::TakeFailure(const std::string& path) {
    const std::scoped_lock lock(mutex);
    return failures.erase(path) > 0;
}

void FileWriter::Run() {
    std::unique_lock lock(mutex);
    while (true) {
        jobAdded.wait(lock, [this] { return stopping || !jobs.empty(); });
        // `stopping` alone does not end the loop; jobs still waiting are written first.
        if (jobs.empty()) return;
        // Taking the job and erasing it happen under one lock, so `Wait` and `Pending` never find
        // it in neither place.
        current.emplace(std::move(*jobs.begin()));
        jobs.erase(jobs.begin());
        lock.unlock();
        Replace(current->first, current->second);
        lock.lock();
        current.reset();
        if (jobs.empty()) idle.notify_all();
    }
}

void FileWriter::Replace(const std::string& path, const Job& job) {
    bool failed = false;
    try {
        files::CreateFolder(std::filesystem::path(path).parent_path().string());
        if (job.durability == Durability::Flushed) {
            files::WriteAtomically(path, job.text.ToString());
        } else {
            files::WriteAtomicallyUnflushed(path, job.text.ToString());
        }
    } catch (const std::exception& failure) {
        failed = true;
        Log::Error("An exception occured while saving {} to {}", job.name, path);
        Log::Error("{}", failure.what());
    }
    // `Run` has released the mutex before this call; locking it twice on one thread would hang.
    const std::scoped_lock lock(mutex);
    if (failed) {
        failures.insert(path);
    } else {
        failures.erase(path);
    }
}

}  // namespace platform
