#pragma once

#include "platform/services/ConsentService.h"

namespace standins {

/// Asks with a form of our own, and keeps the answer in the preferences. Either answer allows ads.
class LocalConsent final : public platform::ConsentService {
public:
    explicit LocalConsent(bool required) : required(required) {}

    bool CanRequestAds() const override;
    bool IsPrivacyOptionsRequired() const override { return required; }
    std::string StatusName() const override;
    void Update(bool underAgeOfConsent, Completion onComplete) override;
    void Reset() override;
    void ShowFormIfRequired(Completion onComplete) override;
    void ShowPrivacyOptionsForm(Completion onComplete) override;

private:
    bool required;
};

}  // namespace standins
