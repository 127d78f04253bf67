#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "platform/SharedText.h"

namespace platform {

/// Replaces files whole on a thread of its own, so that no frame waits for the disk. A newer text for a file
/// takes the place of one still waiting. A failure is logged and leaves the old file.
class FileWriter {
public:
    /// Whether a file is on the disk itself before it replaces the old one, or may wait in the system's cache.
    enum class Durability { Flushed, Cached };

    FileWriter();
    /// Writes whatever is still waiting first.
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    /// `name` is what the log calls the file when writing it fails. The pieces of `text` are joined on the writer's
    /// thread.
    void Write(const std::string& path, SharedText text, std::string name, Durability durability = Durability::Flushed);
    /// Returns once each file handed over before the call is written or has failed.
    void Wait();
    /// The text that is waiting or being written for `path`: newer than the file.
    std::optional<std::string> Pending(const std::string& path);
    bool IsPending(const std::string& path);
    /// Whether the last write of `path` failed. It counts as tried again from now on.
    bool TakeFailure(const std::string& path);

private:
    struct Job {
        SharedText text;
        std::string name;
        Durability durability;
    };

    void Run();
    const SharedText* FindPending(const std::string& path) const;
    void Replace(const std::string& path, const Job& job);

    std::mutex mutex;
    std::condition_variable jobAdded;
    std::condition_variable idle;
    std::map<std::string, Job> jobs;
    /// The job being written: read by others only under the lock, and not changed until it is done.
    std::optional<std::pair<std::string, Job>> current;
    std::set<std::string> failures;
    bool stopping = false;
    std::thread thread;
};

}  // namespace platform
