#include <gmock/gmock.h>

#include <filesystem>

#include "platform/Files.h"
#include "platform/Platform.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/standins/AnalyticsFile.h"
#include "support/AppTest.h"

namespace {

using standins::AnalyticsFile;
using Analytics = AppTest;

TEST_F(Analytics, EventsAreWrittenAsTheyAreWithOneUserIdForEveryRun) {
    Start();
    AnalyticsHelper::Event("EARLY");
    AnalyticsHelper::Event("FLIP", "SWITCH", "\"On\"\n");
    AnalyticsHelper::PageBegin("stats");
    EXPECT_THAT(AnalyticsEvents(), testing::ElementsAre("EARLY", "FLIP SWITCH=\"On\"\n", "OpenPage stats=1"));

    Restart();
    const std::string userId = Machine().preferences.GetString("NewGuid");
    EXPECT_EQ(userId.size(), 36u);
    options.seed = 2;
    Restart();
    const std::string path = AnalyticsFile::PathIn(Machine().folders);
    platform::files::Remove(path);
    AnalyticsHelper::Event("LATER");
    EXPECT_EQ(Json::Parse(platform::files::Read(path).value()).value()["user"]["id"].AsString(), userId);
}

TEST_F(Analytics, TheFileStaysBoundedAndItsFailureStopsNothing) {
    Start();
    const std::string path = AnalyticsFile::PathIn(Machine().folders);
    const std::string large(AnalyticsFile::MAX_BYTES / 4, 'x');
    for (int count = 0; count < 10; ++count) AnalyticsHelper::Event(large);
    EXPECT_LE(std::filesystem::file_size(path), AnalyticsFile::MAX_BYTES);
    EXPECT_LE(std::filesystem::file_size(path + ".1"), AnalyticsFile::MAX_BYTES);

    platform::files::Remove(path);
    platform::files::CreateFolder(path);
    EXPECT_NO_THROW(AnalyticsHelper::Event("LOST"));
}

}  // namespace
