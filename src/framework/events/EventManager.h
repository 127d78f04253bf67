#pragma once

#include <algorithm>
#include <any>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/Event.h"
#include "framework/SingletonComponent.h"
#include "platform/Log.h"

namespace Pellorin {

using EventData = std::vector<std::any>;
/// The exact types of the data that each event carries, by event id.
using EventDataTypes = std::map<std::string, std::vector<std::type_index>>;

/// Sends events by id to whoever registered for them. Those sent before its first frame wait until then.
template <class T>
class EventManager : public SingletonComponent<T> {
public:
    using EventHandler = std::function<void(const std::string& eventId, const EventData& data)>;

    /// The handler is known by its owner, and goes with it.
    void RegisterEventHandler(const std::string& eventId, const Tracked& owner, EventHandler handler) {
        eventHandlers[eventId].Subscribe(owner, std::move(handler));
    }

    void UnRegisterEventHandler(const std::string& eventId, const Tracked& owner) {
        if (eventHandlers.contains(eventId)) eventHandlers[eventId].Unsubscribe(owner);
    }

    void SendEvent(const std::string& eventId, const EventData& data = {}) {
        if (!eventHandlers.contains(eventId)) return;
        if (const char* fault = FaultOf(eventId, data))
            return Log::Error("[EventManager] {}, eventId: {}", fault, eventId);
        if (!updateLoopStarted) return earlyEvents.push_back({eventId, data});
        eventHandlers[eventId].Raise(eventId, data);
    }

protected:
    virtual EventDataTypes GetEventDataTypes() const = 0;

    void OnFirstFrame() override {
        updateLoopStarted = true;
        for (const EarlyEvent& event : std::exchange(earlyEvents, {})) SendEvent(event.eventId, event.data);
    }

private:
    struct EarlyEvent {
        std::string eventId;
        EventData data;
    };

    /// Null when the data is what the event declares.
    const char* FaultOf(const std::string& eventId, const EventData& data) {
        if (eventDataTypes.empty()) eventDataTypes = GetEventDataTypes();
        const auto declared = eventDataTypes.find(eventId);
        if (declared == eventDataTypes.end()) return "Event Id does not exists in the data types dictionary";
        if (declared->second.size() != data.size()) {
            return "Number of data items does not match number of types the event is expecting";
        }
        const auto typeOf = [](const std::any& item) { return std::type_index(item.type()); };
        return std::ranges::equal(data, declared->second, {}, typeOf) ? nullptr : "Mismatched data type for event";
    }

    EventDataTypes eventDataTypes;
    std::map<std::string, Event<const std::string&, const EventData&>> eventHandlers;
    std::vector<EarlyEvent> earlyEvents;
    bool updateLoopStarted = false;
};

}  // namespace Pellorin
