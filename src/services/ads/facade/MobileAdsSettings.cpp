/*
 * Fills the ad settings from a config node in one pass, through the member initializers. The
 * network ids of Android and iOS go through one helper, so both sections have the same layout.
 */
#include "services/ads/facade/MobileAdsSettings.h"

namespace Pellorin {
namespace {

// The order has to follow AdFormat, whose values index this array: banner 0, interstitial 1,
// reward 2.
MobileAdsSettings::SelectedNetworks ReadNetworks(const Config& config) {
    return {config["banner"].String(), config["interstitial"].String(), config["reward"].String()};
}

}  // namespace

MobileAdsSettings::MobileAdsSettings(const Config& config)
    : consent(
          static_cast<Consent>(config["consent"].OneOf({"notRequired", "requiredOnlyInEEA", "requiredEverywhere"}))),
      showConsentPopup(config["showConsentPopup"].Bool()),
      consentPopupId(config["consentPopupId"].String()),
      retryLoadIfFailed(config["retryLoadIfFailed"].Bool()),
      retryWaitTime(config["retryWaitTime"].Float()),
      connectionCheckUrl(config["connectionCheckUrl"].String()),
      adServiceUrl(config["adServiceUrl"].String()),
      testDeviceIds(config["testDeviceIds"].Strings()),
      android(ReadNetworks(config["android"])),
      ios(ReadNetworks(config["ios"])) {
    for (const auto& [network, appId] : config["appIds"].Members()) appIds[network] = appId.String();
}

}  // namespace Pellorin
