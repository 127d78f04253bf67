/*
 * Plays the headless app and checks the debug console: which lines it hears, how it colours them,
 * which settings it refuses and how it follows the ad framework. Tests that show it launch the app
 * first and then call OpenConsole, which builds the console under the current scene's root. The ad
 * test swaps in FlakyWeb, whose first answer is an error, so that one run passes through a failure
 * and a retry.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "platform/Config.h"
#include "platform/Errors.h"
#include "platform/Platform.h"
#include "services/ads/facade/AdFramework.h"
#include "services/ads/facade/MobileAdsSettings.h"
#include "services/layout/ConsoleLayout.h"
#include "services/standins/StandIns.h"
#include "support/AppTest.h"

namespace {

using namespace Pellorin;

class Console : public AppTest {
protected:
    void OpenConsole() {
        GameDebugManager::Settings settings = LoadConsoleSettings();
        settings.enableDebugging = true;
        BuildDebugConsole(Engine::Current().SceneRoot(), settings);
        TapWhenReady("console_handle");
    }
};

/// Fails once, and then says that the player is outside the EEA.
struct FlakyWeb : platform::WebClient {
    void Get(const std::string&, std::function<void(const Response&)> onEnd) override {
        // The post-increment picks the error: request 0 gets "offline", request 1 and later get
        // none, and the body is the same each time.
        const Response response{R"({"is_request_in_eea_or_unknown":false})", requests++ == 0 ? "offline" : ""};
        // Answers after Get has returned, so the lambda holds copies: the local response is gone
        // by then.
        standins::Later([onEnd, response] { onEnd(response); });
    }

    int requests = 0;
};

TEST_F(Console, IsSilentUntilSwitchedOnAndThenShowsLinesAndExceptions) {
    Launch();
    EXPECT_FALSE(IsVisible("console_handle"));
    // Logged before the console exists; the exact match below fails if the line turns up later.
    GameDebugManager::LogError("Test", "unheard");

    OpenConsole();
    GameDebugManager::LogWarning("Test", "heard");
    Engine::Current().onException.Raise("thrown");
    Wait(0.1);
    EXPECT_EQ(TextOf("console_line"), "[Test] heard\nthrown");
    const auto* lines = Engine::Current().SceneRoot().Find("console_line")->Get<Text>();
    EXPECT_EQ(lines->GetText(), "<color=#ffc069ff>[Test] heard</color>\n<color=#ff8589ff>thrown</color>");
}

TEST_F(Console, RefusesAColourThatItCannotRead) {
    const Config config = Config::Parse(
        R"({"enableDebugging": true, "enableTextColor": true, "warningColor": "orange", "errorColor": "#ff0000"})",
        "config/console.json");
    EXPECT_THAT([&] { LoadConsoleSettings(config); },
                testing::ThrowsMessage<platform::FatalError>(testing::HasSubstr("config/console.json: warningColor")));
}

TEST_F(Console, FollowsTheAdFrameworkThroughItsStartAndARetry) {
    Launch();
    OpenConsole();
    // Swapped in before the framework starts, so that its first request meets the failure.
    Machine().services.web = std::make_shared<FlakyWeb>();
    MobileAdsSettings::Instance()->consent = MobileAdsSettings::Consent::RequiredOnlyInEEA;
    AdFramework& framework = MobileAdsManager::Instance()->Framework();
    framework.InitializeAds();
    EXPECT_EQ(framework.Handler(AdFormat::Reward), nullptr);

    framework.Start();
    WaitUntil([&] { return framework.Handler(AdFormat::Reward) != nullptr; });
    EXPECT_TRUE(Shows("Network error: offline"));
    EXPECT_TRUE(Shows("User location: NotInEEA"));
    framework.Handler(AdFormat::Reward)->Notify(AdFormat::Reward, AdNetworkHandler::Notice::FailedToLoad);
    Tap("console_tab_1");
    EXPECT_TRUE(Shows("Reward Ad State: None"));
    WaitUntil([&] { return Shows("Reward Ad State: Loading"); });
}

}  // namespace
