/*
 * Writes the ad manager's flags and the state of each format as lines on a console page. One
 * function builds the whole list, and both the setup and the frame update call it, so a text and
 * its line are matched by position alone.
 */
#include "services/console/AdsConsoleItem.h"

#include "engine/ui/Text.h"
#include "services/ads/facade/AdFramework.h"

namespace Pellorin {
namespace {

std::string Colored(bool value) {
    return value ? "<color=#00ff00>True</color>" : "<color=#ff0000>False</color>";
}

// A format without a handler reads as None, the same as one whose handler has nothing loaded.
std::string StateName(MobileAdsManager& ads, AdFormat format) {
    const AdNetworkHandler* handler = ads.Framework().Handler(format);
    return std::string(AdNetworkHandler::NameOf(handler ? handler->State(format) : AdNetworkHandler::AdState::None));
}

std::vector<std::string> Lines() {
    MobileAdsManager& ads = *MobileAdsManager::Instance();
    return {"Ads Enabled: " + Colored(ads.AreAdsEnabled()),
            "Ads Initialized: " + Colored(ads.IsInitialized()),
            "Ads Removed: " + Colored(ads.AdsRemoved()),
            "Consent Status: " + MobileAdsManager::NameOf(ads.ConsentStatus()),
            "Banner Ad State: " + StateName(ads, AdFormat::Banner),
            "Interstitial Ad State: " + StateName(ads, AdFormat::Interstitial),
            "Reward Ad State: " + StateName(ads, AdFormat::Reward)};
}

}  // namespace

void AdsConsoleItem::Initialize() {
    for (const std::string& line : Lines()) {
        lineTexts.push_back(&Instantiate(view.textTemplate, *view.textContainer));
        lineTexts.back()->SetText(line);
    }
}

void AdsConsoleItem::OnUpdate() {
    const std::vector<std::string> lines = Lines();
    // Before Initialize there are no texts, and the loop does nothing. Afterwards there is one for
    // each of the seven lines, so the index fits both lists.
    for (std::size_t index = 0; index < lineTexts.size(); ++index) lineTexts[index]->SetText(lines[index]);
}

void AdsConsoleItem::OnHideBanner() {
    MobileAdsManager::Instance()->HideBannerAd();
}

}  // namespace Pellorin
