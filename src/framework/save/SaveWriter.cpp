/*
 * Writes texts to files on a thread of its own, so that callers wait for the disk only when they
 * ask to. `jobs` holds at most one waiting text for a path, `current` the one being written, and
 * `failures` the paths whose latest write failed.
 */
#include "framework/save/SaveWriter.h"

#include <exception>
#include <filesystem>

#include "platform/Files.h"
#include "platform/Log.h"

namespace Pellorin {

// The thread starts at once, so the members that `Run` uses must be declared before it.
SaveWriter::SaveWriter() : thread(&SaveWriter::Run, this) {}

SaveWriter::~SaveWriter() {
    {
        const std::scoped_lock lock(mutex);
        stopping = true;
    }
    jobAdded.notify_one();
    thread.join();
}

void SaveWriter::Write(const std::string& path, SharedText text, std::string name) {
    {
        const std::scoped_lock lock(mutex);
        // A newer text replaces one still waiting for the same path; one already being written is
        // finished first.
        jobs.insert_or_assign(path, Job{std::move(text), std::move(name)});
    }
    jobAdded.notify_one();
}

void SaveWriter::Wait() {
    std::unique_lock lock(mutex);
    // An empty queue is not enough, as the last job leaves it before it is written.
    idle.wait(lock, [this] { return jobs.empty() && !current; });
}

std::optional<std::string> SaveWriter::Pending(const std::string& path) {
    const std::scoped_lock lock(mutex);
    const SharedText* text = FindPending(path);
    return text ? std::optional(text->ToString()) : std::nullopt;
}

bool SaveWriter::IsPending(const std::string& path) {
    const std::scoped_lock lock(mutex);
    return FindPending(path) != nullptr;
}

const SharedText* SaveWriter::FindPending(const std::string& path) const {
    // The caller holds the mutex. The queue comes first because its text is newer than the one
    // being written.
    if (const auto job = jobs.find(path); job != jobs.end()) return &job->second.text;
    return current && current->first == path ? &current->second.text : nullptr;
}

bool SaveWriter::TakeFailure(const std::string& path) {
    const std::scoped_lock lock(mutex);
    return failures.erase(path) > 0;
}

void SaveWriter::Run() {
    std::unique_lock lock(mutex);
    while (true) {
        jobAdded.wait(lock, [this] { return stopping || !jobs.empty(); });
        // Only a stop gets here with no jobs, so queued texts are written before the thread ends.
        if (jobs.empty()) return;
        current.emplace(std::move(*jobs.begin()));
        jobs.erase(jobs.begin());
        // Released so that callers are not held up by the disk. Only this thread changes
        // `current`, so it can be read without the lock.
        lock.unlock();
        Replace(current->first, current->second);
        lock.lock();
        current.reset();
        if (jobs.empty()) idle.notify_all();
    }
}

void SaveWriter::Replace(const std::string& path, const Job& job) {
    bool failed = false;
    try {
        platform::files::CreateFolder(std::filesystem::path(path).parent_path().string());
        platform::files::WriteAtomically(path, job.text.ToString());
    } catch (const std::exception& failure) {
        failed = true;
        Log::Error("An exception occured while saving {} to {}", job.name, path);
        Log::Error("{}", failure.what());
    }
    // Recorded before `Run` clears `current`, so whoever returns from `Wait` already sees the
    // outcome.
    const std::scoped_lock lock(mutex);
    if (failed) {
        failures.insert(path);
    } else {
        failures.erase(path);
    }
}

}  // namespace Pellorin
