/*
 * Adds the analytics, ad and console services to the scene, with their ids and switches read from
 * config. BuildServices sets the order: analytics first, then the ad clients, the ads manager and
 * the popup, and the console at the end if it is enabled. Components that need others get them as
 * constructor arguments, so within each builder the dependencies are made before their users.
 */
#include "services/layout/ServicesLayout.h"

#include "framework/kit/Kit.h"
#include "platform/Config.h"
#include "services/ads/AdClientManager.h"
#include "services/ads/AdConsentController.h"
#include "services/ads/AdUnitVAdsClient.h"
#include "services/ads/MobileAdsManager.h"
#include "services/ads/PlacementVAdsClient.h"
#include "services/ads/RemoveAdsPopup.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/AnalyticsStartup.h"
#include "services/layout/ConsoleLayout.h"
#include "services/layout/OverlayLayouts.h"

namespace {

VAdsClient::Ids ReadIds(const Config& ids) {
    return {.GameId = ids["game"].String(),
            .BannerId = ids["banner"].String(),
            .VideoId = ids["video"].String(),
            .RewardId = ids["reward"].String(),
            .StartId = ids["start"].String()};
}

VAdsClient::PlatformIds ReadPlatformIds(const Config& network) {
    return {.ios = ReadIds(network["ios"]), .android = ReadIds(network["android"])};
}

AdUnitVAdsClient::Settings ReadAdUnitSettings(const Config& network) {
    AdUnitVAdsClient::Settings settings{ReadPlatformIds(network), {}, network["testDeviceIds"].Strings()};
    // Writes through begin() without a bounds check, so the array must have room for every item;
    // OTHER_REWARD_UNITS is the count asked of the config.
    std::ranges::transform(network["otherRewardIds"].Items(AdUnitVAdsClient::OTHER_REWARD_UNITS),
                           settings.otherRewardADIds.begin(), &Config::String);
    return settings;
}

void BuildAdClients(Node& ads) {
    const Config config = Config::Load("ads");
    // Comes before the networks because the first client takes a reference to it. The second
    // client is given its ids alone, and the manager follows both, as it receives their addresses.
    auto& consent = ads.Add<AdConsentController>(ShowConsentError);
    auto& first =
        ads.AddChild("first_network").Add<AdUnitVAdsClient>(ReadAdUnitSettings(config["adUnitNetwork"]), consent);
    auto& second = ads.AddChild("second_network").Add<PlacementVAdsClient>(ReadPlatformIds(config["placementNetwork"]));
    ads.Add<AdClientManager>(std::vector<VAdsClient*>{&first, &second});
}

void BuildRemoveAdsPopup(kit::Stage& stage) {
    kit::Dialog dialog(stage, RemoveAdsPopup::ID, {.title = "REMOVE_ADS_TITLE", .picture = "illustrations/no_ads"});
    kit::Paragraph(dialog.body, "REMOVE_ADS_EXPLANATION");
    kit::Space(dialog.body, 0);
    // The action is bound to the dialog's root, since the RemoveAdsPopup component does not exist
    // yet. That is added at the end, because its view needs the address of this button.
    auto& watch =
        kit::AdButton(dialog.body, "REMOVE_ADS_WATCH", kit::Call(dialog.root, &RemoveAdsPopup::RemoveTodayAds));
    kit::Button(dialog.body, "NO_THANKS", kit::ClosePopup(dialog.root, true), {.style = kit::ButtonStyle::Quiet});
    dialog.Add<RemoveAdsPopup>({.removeButton = &watch});
}

}  // namespace

void BuildServices(kit::Stage& stage) {
    stage.AddManager<AnalyticsHelper>("analytics");
    stage.AddManager<AnalyticsStartup>("analytics_startup", Config::Load("analytics")["signUpMethod"].String());
    BuildAdClients(stage.managers.AddChild("ad_client_manager"));
    stage.AddManager<Pellorin::MobileAdsManager>("mobile_ads_manager");
    BuildRemoveAdsPopup(stage);
    // A disabled console is not built at all, rather than built and hidden, so the log calls of
    // GameDebugManager get no console from here and return early.
    if (const auto console = LoadConsoleSettings(); console.enableDebugging) BuildDebugConsole(stage.effects, console);
}
