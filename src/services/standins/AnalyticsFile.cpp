/*
 * Appends each event as a line of JSON with its time, its parameters and the user properties set
 * so far, unless collection is off. Room is made before the write, so a line is not split over two
 * files.
 */
#include "services/standins/AnalyticsFile.h"

#include <filesystem>
#include <utility>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "services/standins/StandIns.h"

namespace standins {

void AnalyticsFile::CheckAndFixDependencies(std::function<void(DependencyStatus)> onEnd) {
    Later([onEnd] { onEnd(DependencyStatus::Available); });
}

void AnalyticsFile::LogEvent(std::string_view name, const Json& parameters) {
    if (!collecting) return;
    const auto time = static_cast<std::int64_t>(Machine().clock.UnixSeconds());
    const Json record = Json::Object({{"time", time}, {"event", name}, {"parameters", parameters}, {"user", user}});
    try {
        const std::string line = record.ToString() + "\n";
        MakeRoomFor(line.size());
        platform::files::Append(path, line);
    } catch (const std::exception& failure) {
        // The exchange returns the old flag, so the first failure warns and later ones are silent.
        if (!std::exchange(warned, true)) Log::Warning("[AnalyticsFile] An event was lost: {}", failure.what());
    }
}

void AnalyticsFile::MakeRoomFor(std::size_t bytes) const {
    // The new line counts too: with 524,000 bytes in the file, a line of 288 just fits the limit
    // of 524,288, and one of 289 starts a new file.
    const bool isFull = platform::files::Exists(path) && std::filesystem::file_size(path) + bytes > MAX_BYTES;
    if (isFull) std::filesystem::rename(path, path + ".1");
}

}  // namespace standins
