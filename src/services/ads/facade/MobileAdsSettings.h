#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "framework/SingletonAsset.h"

namespace Pellorin {

/// The settings of `AdFramework`.
struct MobileAdsSettings : SingletonAsset<MobileAdsSettings> {
    enum class Consent { NotRequired, RequiredOnlyInEEA, RequiredEverywhere };
    /// The id of the network for each `AdFormat`; empty for none.
    using SelectedNetworks = std::array<std::string, 3>;

    MobileAdsSettings() = default;
    explicit MobileAdsSettings(const Config& config);

    Consent consent = Consent::NotRequired;
    bool showConsentPopup = false;
    std::string consentPopupId;
    bool retryLoadIfFailed = true;
    float retryWaitTime = 3;
    std::string connectionCheckUrl;
    std::string adServiceUrl;
    std::vector<std::string> testDeviceIds;
    SelectedNetworks android;
    SelectedNetworks ios;
    /// By network id.
    std::map<std::string, std::string> appIds;
};

}  // namespace Pellorin
