#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "platform/services/AnalyticsService.h"

/// Sets the analytics service up, once its dependencies are known to be there.
class AnalyticsStartup final : public Component {
public:
    explicit AnalyticsStartup(std::string signUpMethod) : signUpMethod(std::move(signUpMethod)) {}

private:
    using DependencyStatus = platform::AnalyticsService::DependencyStatus;

    void OnFirstFrame() override;
    void OnDependenciesChecked(DependencyStatus status);
    void SetUp();

    std::string signUpMethod;
    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
    bool analyticsInitialized = false;
};
