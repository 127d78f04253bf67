/*
 * Keeps a state for each ad format and reports every change through `onNotice`. `Step` checks the
 * present state and hands over to `Notify`, which finds the next state in a table.
 */
#include "services/ads/facade/AdNetworkHandler.h"

#include "services/ads/MobileAdsManager.h"
#include "services/console/GameDebugManager.h"

namespace Pellorin {
namespace {

using AdState = AdNetworkHandler::AdState;

// Both name tables are indexed by enum value, so their order must follow the enums.
constexpr std::array FORMAT_NAMES{"banner", "interstitial", "reward"};
constexpr std::array STATE_NAMES{"None", "Loading", "Loaded", "Showing", "Shown"};
/// By `Notice`.
constexpr std::array STATE_AFTER{AdState::Loading, AdState::Loaded, AdState::None,
                                 AdState::Showing, AdState::Shown,  AdState::None};

}  // namespace

std::string_view AdNetworkHandler::NameOf(AdFormat format) {
    return FORMAT_NAMES.at(static_cast<std::size_t>(format));
}

std::string_view AdNetworkHandler::NameOf(AdState state) {
    return STATE_NAMES.at(static_cast<std::size_t>(state));
}

void AdNetworkHandler::Notify(AdFormat format, Notice notice) {
    // Set before the event is raised, so subscribers see the new state. A failed load, the third
    // notice, puts the format back to `None`.
    states.at(static_cast<std::size_t>(format)) = STATE_AFTER.at(static_cast<std::size_t>(notice));
    onNotice.Raise(format, notice);
}

// If `Loaded` is required and the format is still `Loading`, only a warning is logged: the state
// stays and no notice goes out.
void AdNetworkHandler::Step(std::string_view verb, AdFormat format, AdState required, Notice notice) {
    if (State(format) == required) return Notify(format, notice);
    GameDebugManager::LogWarning(MobileAdsManager::LogTag, fmt::format("Cannot {} the {} ad in the state {}", verb,
                                                                       NameOf(format), NameOf(State(format))));
}

void AdUnitNetworkHandler::Initialize() {
    GameDebugManager::Log(MobileAdsManager::LogTag, "Initializing the first network");
}

void PlacementNetworkHandler::Initialize() {
    GameDebugManager::Log(MobileAdsManager::LogTag, "Initializing the second network");
}

}  // namespace Pellorin
