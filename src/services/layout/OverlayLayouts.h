#pragma once

#include <functional>
#include <string>

#include "engine/Fwd.h"

// What the stand-ins put on the screen. Each is built when it is shown, and destroyed when it is closed.

/// Cards take the tips in turn, by their number. One of 0 seconds has no countdown.
void ShowAdCard(int cardNumber, int seconds, std::function<void(bool watched)> onEnd);
void ShowConsentForm(std::function<void(bool personalized)> onAnswer);
void ShowConsentError(const std::string& error);
/// Gives the preview, which is empty until its picture is set.
Image& ShowPictureShareSheet(const std::string& path);
void ShowTextShareSheet(const std::string& text);
