/*
 * Passes events to the analytics service through static functions, which wrap their arguments in a
 * JSON object and share one forwarder. The recorded instance plays no part in that path.
 */
#include "services/analytics/AnalyticsHelper.h"

#include "engine/Engine.h"
#include "platform/Platform.h"
#include "platform/services/AnalyticsService.h"

namespace {

struct Slot {
    Handle<AnalyticsHelper> instance;
};

// Without a service the event is dropped silently, so callers need no check of their own.
void Forward(std::string_view eventId, const Json& parameters) {
    if (const auto& service = Machine().services.analytics) service->LogEvent(eventId, parameters);
}

// An object with one member: the name "level" with the value "3" gives {"level": "3"}.
Json Parameter(std::string_view name, Json value) {
    return Json::Object({{std::string(name), std::move(value)}});
}

}  // namespace

AnalyticsHelper* AnalyticsHelper::Instance() {
    return RunWide<Slot>().instance.Get();
}

void AnalyticsHelper::Event(std::string_view eventId) {
    Forward(eventId, Json::Object());
}

void AnalyticsHelper::Event(std::string_view eventId, std::string_view label, std::string_view value) {
    Forward(eventId, Parameter(label, value));
}

void AnalyticsHelper::PageBegin(std::string_view pageName) {
    Forward("OpenPage", Parameter(pageName, 1));
}

void AnalyticsHelper::PageEnd(std::string_view pageName) {
    Forward("PageEnd", Parameter(pageName, 1));
}

void AnalyticsHelper::OnCreate() {
    RunWide<Slot>().instance = this;
}
