/*
 * Starts analytics in two steps. The first frame asks the service to check its dependencies, and
 * the answer arrives in a callback, which either configures the service or logs the status.
 * Collection, the sign-up property, the user id and the session timeout are thus set only after an
 * Available answer.
 */
#include "services/analytics/AnalyticsStartup.h"

#include <array>

#include "platform/Log.h"
#include "platform/Platform.h"

namespace {

constexpr std::string_view TAG = "[AnalyticsStartup]";
constexpr std::string_view USER_ID_KEY = "NewGuid";
constexpr std::string_view NO_USER_ID = "-0";
constexpr std::chrono::minutes SESSION_TIMEOUT{30};
/// By `DependencyStatus`.
constexpr std::array STATUS_NAMES{"Available", "UnavailableDisabled", "UnavailableOutdated", "UnavailableOther"};

// Gives the same id on later runs: the first one finds no entry, so it stores a new GUID, and the
// others read that back. A stored "-0" counts as no entry.
std::string UserId() {
    platform::Preferences& preferences = Machine().preferences;
    const std::string fresh = Machine().random.Guid();
    if (preferences.GetString(USER_ID_KEY, NO_USER_ID) == NO_USER_ID) preferences.SetString(USER_ID_KEY, fresh);
    return preferences.GetString(USER_ID_KEY);
}

}  // namespace

void AnalyticsStartup::OnFirstFrame() {
    Machine().services.analytics->CheckAndFixDependencies(Bind(*this, &AnalyticsStartup::OnDependenciesChecked));
}

void AnalyticsStartup::OnDependenciesChecked(DependencyStatus status) {
    dependencyStatus = status;
    if (status == DependencyStatus::Available) {
        Log::Info("{} The dependency check succeeded", TAG);
        return SetUp();
    }
    // A status beyond the four names makes at() throw instead of reading past the array.
    const char* name = STATUS_NAMES.at(static_cast<std::size_t>(status));
    Log::Info("{} Dependency status: {}", TAG, name);
    Log::Error("Could not resolve all analytics dependencies: {}", name);
}

void AnalyticsStartup::SetUp() {
    platform::AnalyticsService& service = *Machine().services.analytics;
    Log::Info("{} Enabling analytics", TAG);
    service.SetCollectionEnabled(true);
    service.SetUserProperty(platform::AnalyticsService::SIGN_UP_METHOD_PROPERTY, signUpMethod);
    service.SetUserId(UserId());
    service.SetSessionTimeout(SESSION_TIMEOUT);
    analyticsInitialized = true;
}
