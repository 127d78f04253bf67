/*
 * Wraps the platform's consent service for the ad clients and the privacy button. Both flows end
 * in a completion built by Reporting, which shows any error before the caller hears of it.
 */
#include "services/ads/AdConsentController.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/services/ConsentService.h"

namespace {

struct Slot {
    Handle<AdConsentController> instance;
};

platform::ConsentService& Service() {
    return *Machine().services.consent;
}

}  // namespace

AdConsentController* AdConsentController::Instance() {
    return RunWide<Slot>().instance.Get();
}

void AdConsentController::OnAttach() {
    // The first controller attached keeps the slot; a later one does not replace it.
    if (!Instance()) RunWide<Slot>().instance = this;
}

bool AdConsentController::CanRequestAds() const {
    return Service().CanRequestAds();
}

bool AdConsentController::NeedsShowPrivacyBtn() const {
    return Service().IsPrivacyOptionsRequired();
}

void AdConsentController::GatherConsent(Completion onComplete) {
    Log::Info("Gathering consent.");
    Service().Update(false, [finish = Reporting(std::move(onComplete))](const std::string& error) {
        // The form is shown only when the update succeeded and ads are still not allowed.
        if (!error.empty() || Service().CanRequestAds()) return finish(error);
        Service().ShowFormIfRequired(finish);
    });
}

void AdConsentController::ShowPrivacyOptionsForm(Completion onComplete) {
    Log::Info("Showing privacy options form.");
    // Guarded before Reporting wraps it, so losing the scene drops only the caller's part, while
    // an error still reaches the box.
    if (onComplete) onComplete = Guard(Engine::Current().SceneRoot(), std::move(onComplete));
    Service().Reset();
    Service().ShowPrivacyOptionsForm(Reporting(std::move(onComplete)));
}

AdConsentController::Completion AdConsentController::Reporting(Completion onComplete) {
    // Tied to the controller because the lambda reads showError.
    return Guard(*this, [this, onComplete = std::move(onComplete)](const std::string& error) {
        if (!error.empty() && showError) showError(error);
        if (onComplete) onComplete(error);
    });
}
