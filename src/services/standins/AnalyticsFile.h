#pragma once

#include <string>

#include "platform/Folders.h"
#include "platform/services/AnalyticsService.h"

namespace standins {

/// Writes one line of JSON for each event. A full file becomes `<path>.1`, in place of the one before.
class AnalyticsFile final : public platform::AnalyticsService {
public:
    static constexpr std::size_t MAX_BYTES = 512 * 1024;

    static std::string PathIn(const platform::Folders& folders) { return folders.log + "/analytics.jsonl"; }

    explicit AnalyticsFile(std::string path) : path(std::move(path)) {}

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onEnd) override;
    void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
    void SetUserProperty(std::string_view name, std::string_view value) override { user.Set(std::string(name), value); }
    void SetUserId(std::string_view id) override { user.Set("id", id); }
    void SetSessionTimeout(std::chrono::seconds) override {}
    /// A line that cannot be written is lost, with one warning a run: analytics never stops the game.
    void LogEvent(std::string_view name, const Json& parameters) override;

private:
    void MakeRoomFor(std::size_t bytes) const;

    std::string path;
    Json user = Json::Object();
    bool collecting = true;
    bool warned = false;
};

}  // namespace standins
