/*
 * Checks when a manager hands events to its handlers and which events it refuses. The manager
 * under test declares one event, "scored", whose data is a single int. Handlers registered through
 * Listen append that int to scores, so the tests send events and then compare scores, or the log,
 * with what should have got through.
 */
#include "framework/events/EventManager.h"
#include "support/EngineTest.h"

namespace {

using namespace Pellorin;

class ScoreEvents final : public EventManager<ScoreEvents> {
    EventDataTypes GetEventDataTypes() const override { return {{"scored", {typeid(int)}}}; }
};

class EventManagerTest : public EngineTest {
protected:
    void Listen(const std::string& eventId) {
        events.RegisterEventHandler(eventId, Scene(), [this](const std::string&, const EventData& data) {
            scores.push_back(std::any_cast<int>(data.at(0)));
        });
    }

    ScoreEvents& events = Scene().AddChild("events").Add<ScoreEvents>();
    std::vector<int> scores;
};

TEST_F(EventManagerTest, EarlyEventsWaitForTheFirstFrame) {
    // No handler is registered yet, so 1 is lost; 2 and 3 are held until a frame runs and then
    // arrive in order.
    events.SendEvent("scored", {1});
    Listen("scored");
    events.SendEvent("scored", {2});
    events.SendEvent("scored", {3});
    EXPECT_TRUE(scores.empty());
    Wait(0.1f);
    events.SendEvent("scored", {4});
    events.UnRegisterEventHandler("scored", Scene());
    events.SendEvent("scored", {5});
    EXPECT_EQ(scores, (std::vector{2, 3, 4}));
}

TEST_F(EventManagerTest, AnEventThatBreaksItsDeclarationIsRefused) {
    Listen("scored");
    Listen("undeclared");
    Frame();
    events.SendEvent("undeclared", {1});
    EXPECT_TRUE(log.TakeError("data types dictionary, eventId: undeclared"));
    events.SendEvent("scored", {1, 2});
    EXPECT_TRUE(log.TakeError("Number of data items"));
    events.SendEvent("scored", {1.f});
    EXPECT_TRUE(log.TakeError("Mismatched data type"));
    EXPECT_TRUE(scores.empty());
}

}  // namespace
