#include <gmock/gmock.h>

#include <filesystem>

#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/services/AnalyticsService.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/standins/AnalyticsFile.h"
#include "support/AppTest.h"

namespace {

using standins::AnalyticsFile;
using Analytics = AppTest;
using DependencyStatus = platform::AnalyticsService::DependencyStatus;

/// Notes each call as one line.
struct RecordingAnalytics : platform::AnalyticsService {
    // The given status is the answer to the dependency check, which comes before
    // CheckAndFixDependencies returns.
    explicit RecordingAnalytics(DependencyStatus status) : status(status) {}

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onEnd) override { onEnd(status); }
    void SetCollectionEnabled(bool enabled) override { calls.push_back(fmt::format("collecting {}", enabled)); }
    void SetUserProperty(std::string_view name, std::string_view value) override {
        calls.push_back(fmt::format("{} {}", name, value));
    }
    void SetUserId(std::string_view id) override { calls.push_back(fmt::format("user \"{}\"", id)); }
    void SetSessionTimeout(std::chrono::seconds timeout) override {
        calls.push_back(fmt::format("timeout {}", timeout.count()));
    }
    void LogEvent(std::string_view name, const Json& parameters) override {
        calls.push_back(fmt::format("{} {}", name, parameters.ToString()));
    }

    DependencyStatus status;
    std::vector<std::string> calls;
};

TEST_F(Analytics, EventsAreWrittenAsTheyAreWithOneUserIdForEveryRun) {
    Start();
    AnalyticsHelper::Event("EARLY");
    // The quotes and the line break would spoil the written record if they were not escaped, and
    // they must come back unchanged.
    AnalyticsHelper::Event("FLIP", "SWITCH", "\"On\"\n");
    AnalyticsHelper::PageBegin("stats");
    EXPECT_THAT(AnalyticsEvents(), testing::ElementsAre("EARLY", "FLIP SWITCH=\"On\"\n", "OpenPage stats=1"));

    Restart();
    const std::string userId = Machine().preferences.GetString("NewGuid");
    EXPECT_EQ(userId.size(), 36u);
    // Under another seed a newly made id would be expected to differ, so an equal one must come
    // from the preferences.
    options.seed = 2;
    Restart();
    const std::string path = AnalyticsFile::PathIn(Machine().folders);
    // With the old file gone, the new one holds a single event and can be parsed whole as one JSON
    // value.
    platform::files::Remove(path);
    AnalyticsHelper::Event("LATER");
    EXPECT_EQ(Json::Parse(platform::files::Read(path).value()).value()["user"]["id"].AsString(), userId);
}

TEST_F(Analytics, TheStartUpNeedsItsDependenciesButEventsGoThroughWithout) {
    for (const auto status : {DependencyStatus::Available, DependencyStatus::UnavailableOutdated}) {
        Start();
        const auto service = std::make_shared<RecordingAnalytics>(status);
        // The service has to be in place before the main scene is reached, because the start-up
        // calls are made on the way there.
        Machine().services.analytics = service;
        Machine().preferences.SetString("NewGuid", "");
        WaitUntil([this] { return SceneName() == "Main"; });
        Wait(0.1);
        AnalyticsHelper::Event("X", "SWITCH", "On");
        const auto event = R"(X {"SWITCH":"On"})";
        if (status == DependencyStatus::Available) {
            // Order and further calls do not matter here. The timeout of 1800 seconds is half an
            // hour.
            EXPECT_THAT(service->calls, testing::IsSupersetOf({"collecting true", "sign_up_method Google", "user \"\"",
                                                               "timeout 1800", event}));
        } else {
            EXPECT_THAT(service->calls, testing::Contains(event));
            // The start-up must stop before it sets a user id, though the event above still goes
            // through.
            EXPECT_THAT(service->calls, testing::Not(testing::Contains(testing::StartsWith("user"))));
            EXPECT_TRUE(log.TakeError("UnavailableOutdated"));
        }
    }
}

TEST_F(Analytics, TheFileStaysBoundedAndItsFailureStopsNothing) {
    Start();
    const std::string path = AnalyticsFile::PathIn(Machine().folders);
    // Each event takes at least a quarter of the limit, so ten come to two and a half times the
    // limit or more and cannot fit into one file.
    const std::string large(AnalyticsFile::MAX_BYTES / 4, 'x');
    for (int count = 0; count < 10; ++count) AnalyticsHelper::Event(large);
    EXPECT_LE(std::filesystem::file_size(path), AnalyticsFile::MAX_BYTES);
    // file_size throws when the file does not exist, so this also proves that a second file was
    // begun.
    EXPECT_LE(std::filesystem::file_size(path + ".1"), AnalyticsFile::MAX_BYTES);

    platform::files::Remove(path);
    // A folder at the file's path makes it impossible to open for writing. The event is lost, but
    // the caller must not notice.
    platform::files::CreateFolder(path);
    EXPECT_NO_THROW(AnalyticsHelper::Event("LOST"));
}

}  // namespace
