#pragma once

#include <memory>

namespace platform {

class AdUnitNetwork;
class AnalyticsService;
class ConsentService;
class JavaBridge;
class PlacementNetwork;
class WebClient;

/// What a phone offers besides its devices. The app fills these in before its first scene.
struct Services {
    std::shared_ptr<AdUnitNetwork> adUnitNetwork;
    std::shared_ptr<PlacementNetwork> placementNetwork;
    std::shared_ptr<ConsentService> consent;
    std::shared_ptr<AnalyticsService> analytics;
    std::shared_ptr<JavaBridge> java;
    std::shared_ptr<WebClient> web;
};

}  // namespace platform
