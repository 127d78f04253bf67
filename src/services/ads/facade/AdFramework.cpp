/*
 * Brings up ads for three formats and passes the handlers' notices on as the facade's events.
 * `StartUp` waits for a connection, may look up the user's location, and ends in `InitializeAds`,
 * which stops if consent is missing. Otherwise each format gets the handler of the network named
 * in the settings and starts to load. Later notices come back through `OnNotice`, which also
 * schedules another load after a failure.
 */
#include "services/ads/facade/AdFramework.h"

#include "framework/popup/PopupManager.h"
#include "platform/Json.h"
#include "services/ads/facade/MobileAdsSettings.h"
#include "services/console/GameDebugManager.h"

namespace Pellorin {
namespace {

using Facade = MobileAdsManager;
using Consent = MobileAdsSettings::Consent;

constexpr std::string_view EEA_CHECK_PATH = "/getconfig/pubvendors";
constexpr std::string_view EEA_ANSWER_KEY = "is_request_in_eea_or_unknown";

/// By `AdFormat`, then by `Notice`.
constexpr std::array<std::array<Facade::AdEvent Facade::*, 6>, 3> EVENTS{{
    {&Facade::OnBannerAdLoading, &Facade::OnBannerAdLoaded, &Facade::OnBannerAdFailedToLoad, nullptr,
     &Facade::OnBannerAdShown, &Facade::OnBannerAdHidden},
    {&Facade::OnInterstitialAdLoading, &Facade::OnInterstitialAdLoaded, &Facade::OnInterstitialAdFailedToLoad,
     &Facade::OnInterstitialAdShowing, &Facade::OnInterstitialAdShown, &Facade::OnInterstitialAdClosed},
    {&Facade::OnRewardAdLoading, &Facade::OnRewardAdLoaded, &Facade::OnRewardAdFailedToLoad, &Facade::OnRewardAdShowing,
     &Facade::OnRewardAdShown, &Facade::OnRewardAdClosed},
}};

const MobileAdsSettings& Settings() {
    return *MobileAdsSettings::Instance();
}

void Note(const std::string& line) {
    GameDebugManager::Log(Facade::LogTag, line);
}

void Complain(const std::string& line) {
    GameDebugManager::LogError(Facade::LogTag, line);
}

// Gives null for an unknown id, and `SetUp` then adds a second message that names the format.
std::unique_ptr<AdNetworkHandler> CreateHandler(const std::string& networkId) {
    if (networkId == "adUnit") return std::make_unique<AdUnitNetworkHandler>();
    if (networkId == "placement") return std::make_unique<PlacementNetworkHandler>();
    Complain("Unknown ad network id: " + networkId);
    return nullptr;
}

}  // namespace

Routine AdFramework::StartUp() {
    Response response;
    Note("Waiting for internet connection...");
    // There is no limit on the tries: the loop ends only with an answer that carries no error.
    while (true) {
        co_await Fetch(Settings().connectionCheckUrl, &response);
        if (response.error.empty()) break;
        Note("Network error: " + response.error);
        co_await Seconds(Settings().retryWaitTime);
    }
    // The location matters to `IsConsentMissing` only under these two conditions, so the request
    // is skipped in other cases.
    if (facade.ConsentStatus() == Facade::ConsentType::Unknown && Settings().consent == Consent::RequiredOnlyInEEA) {
        co_await Fetch(Settings().adServiceUrl + std::string(EEA_CHECK_PATH), &response);
        ReadLocation(response);
    }
    facade.adManager.ADInit();
    InitializeAds();
}

Routine AdFramework::Fetch(std::string url, Response* response) {
    // The answer is shared with the callback, so one that arrives after this routine has gone
    // still writes to living memory.
    const auto answer = std::make_shared<std::optional<Response>>();
    Machine().services.web->Get(url, [answer](const Response& received) { *answer = received; });
    while (!*answer) co_await NextFrame();
    *response = **answer;
}

void AdFramework::ReadLocation(const Response& response) {
    if (!response.error.empty()) return Complain("Error when checking users location, error: " + response.error);
    // A body that does not parse becomes an empty value and fails the key check below. After
    // either error the location stays `Unknown`.
    const Json answer = Json::Parse(response.body).value_or(Json());
    if (!answer.Has(EEA_ANSWER_KEY)) return Complain("Could not parse response, invalid or unexpected format");
    const bool inEEA = answer[EEA_ANSWER_KEY].AsBool();
    userLocation = inEEA ? Facade::UserLocation::InEEA : Facade::UserLocation::NotInEEA;
    Note(fmt::format("User location: {}", inEEA ? "InEEA" : "NotInEEA"));
}

// Consent of either kind settles the question. Under `RequiredOnlyInEEA` an unknown location
// counts as inside: with `Unknown` or `InEEA` consent is missing, and only `NotInEEA` lets the ads
// start without it.
bool AdFramework::IsConsentMissing() const {
    if (facade.ConsentStatus() != Facade::ConsentType::Unknown) return false;
    return Settings().consent == Consent::RequiredEverywhere ||
           (Settings().consent == Consent::RequiredOnlyInEEA && userLocation != Facade::UserLocation::NotInEEA);
}

// May be called again, as `SetConsentStatus` does after an earlier call stopped for lack of
// consent. Formats that already have a handler are left alone.
void AdFramework::InitializeAds() {
    if (IsConsentMissing()) {
        Note("Consent is required and has not been given, ads will not be initialized or requested");
        if (Settings().showConsentPopup) PopupManager::Instance()->Show(Settings().consentPopupId);
        return;
    }
    Note("Consent type is set to: " + Facade::NameOf(facade.ConsentStatus()));
    SetUp(AdFormat::Banner);
    Note("Setup Insterstitial...");
    SetUp(AdFormat::Interstitial);
    SetUp(AdFormat::Reward);
}

void AdFramework::SetUp(AdFormat format) {
    const auto index = static_cast<std::size_t>(format);
    const std::string& networkId = Settings().android.at(index);
    // An empty id means that the format has no network. An existing handler means that the format
    // was set up before, and it is not loaded again.
    if (networkId.empty() || Handler(format)) return;
    handlers.at(index) = HandlerOfNetwork(networkId);
    if (Handler(format)) return Handler(format)->Load(format);
    Complain(fmt::format("Could not create {} AdNetworkHandler: {}", AdNetworkHandler::NameOf(format), networkId));
}

AdNetworkHandler* AdFramework::HandlerOfNetwork(const std::string& networkId) {
    // Formats that name the same network share one handler: with "adUnit" for banner and reward,
    // it is created, subscribed to and initialised once. An unknown id leaves a null entry, so the
    // next format to name it tries again.
    auto& handler = networkHandlers[networkId];
    if (handler) return handler.get();
    handler = CreateHandler(networkId);
    if (!handler) return nullptr;
    // Subscribed before `Initialize`, so that a notice raised during it is not lost.
    handler->onNotice.Subscribe(*this, &AdFramework::OnNotice);
    handler->onRewardGranted.Subscribe(
        *this, [this](const std::string& id, double amount) { facade.OnRewardAdGranted.Raise(id, amount); });
    handler->Initialize();
    return handler.get();
}

void AdFramework::OnNotice(AdFormat format, AdNetworkHandler::Notice notice) {
    const auto index = static_cast<std::size_t>(format);
    // The banner's row holds a null where it has no event, and that notice raises nothing.
    if (const auto event = EVENTS.at(index).at(static_cast<std::size_t>(notice))) (facade.*event).Raise();
    if (notice != AdNetworkHandler::Notice::FailedToLoad || !Settings().retryLoadIfFailed) return;
    // Keeps at most one pending retry for each format. A new failure drops the old wait and starts
    // a full one.
    retryRoutines.at(index).Stop();
    retryRoutines.at(index) = Invoke(Settings().retryWaitTime, [this, format] {
        if (Handler(format)) Handler(format)->Load(format);
    });
}

float AdFramework::BannerHeight() const {
    // Zero while no banner handler exists, so a caller needs no check of its own.
    return Handler(AdFormat::Banner) ? Handler(AdFormat::Banner)->BannerHeight() : 0;
}

int AdFramework::BannerPosition() const {
    return Handler(AdFormat::Banner) ? Handler(AdFormat::Banner)->BannerPosition() : 0;
}

}  // namespace Pellorin
