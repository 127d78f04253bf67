#pragma once

#include <chrono>
#include <functional>
#include <string_view>

#include "platform/Json.h"

namespace platform {

class AnalyticsService {
public:
    enum class DependencyStatus { Available, UnavailableDisabled, UnavailableOutdated, UnavailableOther };

    static constexpr std::string_view SIGN_UP_METHOD_PROPERTY = "sign_up_method";

    virtual ~AnalyticsService() = default;

    /// Calls back on the main thread.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onEnd) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    virtual void SetSessionTimeout(std::chrono::seconds timeout) = 0;
    /// The parameters are an object, which may be empty.
    virtual void LogEvent(std::string_view name, const Json& parameters) = 0;
};

}  // namespace platform
