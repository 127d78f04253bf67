#pragma once

#include <functional>
#include <string>

namespace platform {

/// The first ad network's record of what the player has agreed to, and its forms. It calls back on the main thread.
class ConsentService {
public:
    /// The error is empty when there was none.
    using Completion = std::function<void(const std::string& error)>;

    virtual ~ConsentService() = default;

    virtual bool CanRequestAds() const = 0;
    virtual bool IsPrivacyOptionsRequired() const = 0;
    virtual std::string StatusName() const = 0;
    virtual void Update(bool underAgeOfConsent, Completion onComplete) = 0;
    /// Forgets the stored answer.
    virtual void Reset() = 0;
    virtual void ShowFormIfRequired(Completion onComplete) = 0;
    virtual void ShowPrivacyOptionsForm(Completion onComplete) = 0;
};

}  // namespace platform
