/*
 * Keeps consent as one stored answer. While consent is required and the answer is missing, ads may
 * not be requested; the form stores it and a reset deletes it. Completions come a frame later,
 * with an empty text for success.
 */
#include "services/standins/LocalConsent.h"

#include "platform/Platform.h"
#include "services/layout/OverlayLayouts.h"
#include "services/standins/StandIns.h"

namespace standins {
namespace {

/// 1 for personalised ads, 0 for general ones.
constexpr std::string_view ANSWER_KEY = "StandInConsent";

void Finish(platform::ConsentService::Completion onComplete, std::string error = "") {
    Later([onComplete = std::move(onComplete), error = std::move(error)] { onComplete(error); });
}

}  // namespace

bool LocalConsent::CanRequestAds() const {
    // The key's presence counts and not its value: an answer of 0 allows ads as well.
    return !required || Machine().preferences.HasKey(ANSWER_KEY);
}

std::string LocalConsent::StatusName() const {
    if (!required) return "NotRequired";
    return CanRequestAds() ? "Obtained" : "Required";
}

void LocalConsent::Update(bool /*underAgeOfConsent*/, Completion onComplete) {
    Finish(std::move(onComplete));
}

void LocalConsent::Reset() {
    Machine().preferences.DeleteKey(ANSWER_KEY);
}

void LocalConsent::ShowFormIfRequired(Completion onComplete) {
    // An earlier answer is enough here, while ShowPrivacyOptionsForm asks again even then.
    CanRequestAds() ? Finish(std::move(onComplete)) : ShowPrivacyOptionsForm(std::move(onComplete));
}

void LocalConsent::ShowPrivacyOptionsForm(Completion onComplete) {
    if (!required) return Finish(std::move(onComplete), "There are no privacy options to choose from.");
    ShowConsentForm([onComplete](bool personalized) {
        // Stored before the completion is scheduled, so CanRequestAds already holds when that
        // runs.
        Machine().preferences.SetInt(ANSWER_KEY, personalized ? 1 : 0);
        Finish(onComplete);
    });
}

}  // namespace standins
