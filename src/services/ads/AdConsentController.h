#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

/// Asks for the player's consent to ads, and lets them change it.
class AdConsentController final : public Component {
public:
    /// The error is empty when there was none.
    using Completion = std::function<void(const std::string& error)>;

    /// `showError` opens the error box.
    explicit AdConsentController(Completion showError = {}) : showError(std::move(showError)) {}

    /// The first one of the run, which outlives scenes with the ad clients. Layouts may ask for it while they build.
    static AdConsentController* Instance();

    bool CanRequestAds() const;
    bool NeedsShowPrivacyBtn() const;
    void GatherConsent(Completion onComplete);
    /// Clears the stored consent first. The completion is dropped if the scene that asked is gone by then.
    void ShowPrivacyOptionsForm(Completion onComplete);

private:
    void OnAttach() override;
    /// A completion that shows its error in the box before it goes on.
    Completion Reporting(Completion onComplete);

    Completion showError;
};
