#pragma once

#include <string_view>

#include "engine/scene/Component.h"

/// Hands events to the analytics service as they are. Logging needs no instance, so it is safe in any scene.
class AnalyticsHelper final : public Component {
public:
    /// The forwarder that was created last.
    static AnalyticsHelper* Instance();

    static void Event(std::string_view eventId);
    static void Event(std::string_view eventId, std::string_view label, std::string_view value);
    static void PageBegin(std::string_view pageName);
    static void PageEnd(std::string_view pageName);

private:
    void OnCreate() override;
};
