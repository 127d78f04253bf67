/*
 * Drives a HeadlessApp for tests and benchmarks: it starts and quits runs, passes frames, sends
 * input and reads the screen and the files left behind. Calls that act on the app go through
 * Headless(), which throws once the app has stopped. The folder and the wall clock belong to the
 * driver and outlast each run, so a restart finds its old saves and a time that has moved on.
 * Waiting means running frames of app time; AwaitPictures alone also lets real time pass.
 */
#include "support/AppDriver.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <thread>

#include "app/HeadlessApp.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "framework/save/SaveManager.h"
#include "platform/Files.h"
#include "platform/Headless.h"
#include "platform/Platform.h"
#include "services/standins/AnalyticsFile.h"
#include "services/standins/StandIns.h"

namespace {

constexpr LocalTime FIRST_START{{2026, 3, 9}, 12 * 3600};
constexpr double LAUNCH_PAGE_SECONDS = 1.7;
constexpr double SETTLING_SECONDS = 1;

}  // namespace

AppDriver::AppDriver() {
    options.dataDir = folder.Path();
    options.size = {270, 480};
    options.seed = 1;
    options.now = FIRST_START;
    options.locale = "en_US";
}

AppDriver::~AppDriver() = default;

void AppDriver::Start() {
    // The old app must be gone before the new one is built: assigning over it would construct the
    // second while the first still lived.
    Quit();
    headless = std::make_unique<HeadlessApp>(options, WallClock());
}

void AppDriver::Launch() {
    Start();
    Wait(LAUNCH_PAGE_SECONDS);
    // The fixed wait covers the launch page, and this covers however long the scene then takes to
    // arrive.
    WaitUntil([this] { return SceneName() == "Main"; });
    Wait(SETTLING_SECONDS);
}

void AppDriver::Quit() {
    headless.reset();
}

void AppDriver::Restart() {
    Quit();
    Launch();
}

bool AppDriver::IsRunning() const {
    // The object can outlive its run, since the app may quit by itself, so both are checked.
    return headless && headless->IsRunning();
}

HeadlessApp& AppDriver::Headless() const {
    if (!IsRunning()) throw std::runtime_error("The app is not running: it has quit, or was never launched");
    return *headless;
}

void AppDriver::Wait(double seconds) {
    Headless().Wait(seconds);
}

void AppDriver::WaitUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    // The condition is tested before each frame, so one that already holds costs no frames, and it
    // gets a last look when the time is up. The time counted is app time, not real time.
    for (double waited = 0; !condition(); waited += HeadlessApp::FRAME_SECONDS) {
        if (waited >= timeoutSeconds) {
            throw std::runtime_error(
                fmt::format("Waited {} s in vain, in scene \"{}\" on screen \"{}\" with popups [{}]", timeoutSeconds,
                            SceneName(), ScreenId(), fmt::join(Popups(), ", ")));
        }
        Wait(HeadlessApp::FRAME_SECONDS);
    }
}

void AppDriver::AwaitPictures() {
    // Measured in real time, because the picture threads do not follow the app's clock and frames
    // pass almost instantly.
    constexpr auto GIVE_UP_AFTER = std::chrono::seconds(10);
    const auto start = std::chrono::steady_clock::now();
    while (Engine::Current().GetRenderer().IsWaiting()) {
        if (std::chrono::steady_clock::now() - start > GIVE_UP_AFTER) {
            throw std::runtime_error("Pictures were still being rasterised after 10 s");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Wait(HeadlessApp::FRAME_SECONDS);
    }
}

platform::ManualClock& AppDriver::WallClock() {
    // Made on first use and then kept, so later changes to `options.now` have no effect. Skip may
    // be called before the first start, as it makes the clock too.
    if (!wallClock) wallClock.emplace(platform::Clock::ToUnixSeconds(options.now.value_or(FIRST_START)));
    return *wallClock;
}

void AppDriver::Tap(const std::string& name) {
    Headless().Press(name);
}

void AppDriver::TapWhenReady(const std::string& name) {
    constexpr int TRIES = 100;
    constexpr double SECONDS_BETWEEN_TRIES = 0.1;
    // Up to 100 waits of 0.1 s, or 10 s of app time. Tap follows even if the element never became
    // ready, so the failure is reported there.
    for (int tries = 0; tries < TRIES && !IsTappable(name); ++tries) Wait(SECONDS_BETWEEN_TRIES);
    Tap(name);
}

void AppDriver::TapAt(Vec2 point) {
    Headless().Tap(point);
}

void AppDriver::Drag(Vec2 from, Vec2 to) {
    Headless().Drag(from, to);
}

void AppDriver::PressKey(platform::Key key) {
    Headless().PressKey(key);
}

void AppDriver::Background() {
    Headless().Background();
}

void AppDriver::ScriptAds(AdOutcome outcome, AdThread thread) {
    constexpr double REPORT_SECONDS = 0.1;
    // Stored even when no app runs, so that the next start uses it; a running app is told directly
    // as well.
    options.ads = outcome;
    options.adsFrom = thread;
    if (!IsRunning()) return;
    standins::ScriptAds(outcome, thread);
    Wait(REPORT_SECONDS);
}

std::string AppDriver::SceneName() const {
    return IsRunning() ? Engine::Current().SceneName() : "";
}

std::string AppDriver::ScreenId() const {
    return Headless().ScreenId();
}

std::vector<std::string> AppDriver::Popups() const {
    return Headless().Popups();
}

std::string AppDriver::TopPopup() const {
    const std::vector<std::string> popups = Popups();
    return popups.empty() ? "" : popups.back();
}

std::vector<Element> AppDriver::Elements(const Inspector::Filter& wanted) const {
    // Inspector is asked directly, not through Headless(), so the check has to be made here.
    if (!IsRunning()) throw std::runtime_error("There is no screen to look at: the app is not running");
    return Inspector::Elements(wanted);
}

Element AppDriver::ElementNamed(const std::string& name) const {
    const auto elements = Elements([&](const Element& element) { return element.name == name; });
    if (elements.empty()) throw std::runtime_error(fmt::format("No visible text or control is named \"{}\"", name));
    // Elements come bottom first, so the last match is the topmost.
    return elements.back();
}

bool AppDriver::IsVisible(const std::string& name) const {
    return !Elements([&](const Element& element) { return element.name == name; }).empty();
}

bool AppDriver::IsTappable(const std::string& name) const {
    // Several elements may share the name; one tappable match is enough, even if others are
    // covered.
    return std::ranges::any_of(Elements([&](const Element& element) { return element.name == name; }),
                               &Element::tappable);
}

bool AppDriver::Shows(const std::string& part) const {
    return !Elements([&](const Element& element) { return element.text.find(part) != std::string::npos; }).empty();
}

void AppDriver::Shot(const std::string& path) const {
    Headless().Shot(path);
}

std::string AppDriver::SaveFilePath(const std::string& id) const {
    return folder.Path("SaveFiles/" + id + ".json");
}

Json AppDriver::SaveFile(const std::string& id) const {
    // Saves may still be on their way to disk, and reading sooner could return the previous
    // contents.
    Pellorin::SaveManager::WaitForWrites();
    const auto text = platform::files::Read(SaveFilePath(id));
    if (!text) return {};
    if (auto tree = Json::Parse(*text)) return std::move(*tree);
    throw std::runtime_error(SaveFilePath(id) + " is not JSON");
}

void AppDriver::WriteSaveFile(const std::string& id, const std::string& text) const {
    // Before the first launch the app has not yet had a chance to create this folder.
    platform::files::CreateFolder(folder.Path("SaveFiles"));
    platform::files::WriteAtomicallyUnflushed(SaveFilePath(id), text);
}

std::vector<std::string>& AppDriver::PlayedSounds() const {
    // Throws std::bad_cast if the app plays through any other audio. The reference is to the live
    // list and must not be kept past the run.
    return dynamic_cast<platform::SilentAudio&>(*Machine().audio).played;
}

std::vector<std::string> AppDriver::AnalyticsEvents() const {
    std::vector<std::string> events;
    // A missing file reads as empty text and so gives no events.
    std::istringstream lines(platform::files::Read(standins::AnalyticsFile::PathIn(options.Folders())).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        const Json record = Json::Parse(line).value();
        std::string& event = events.emplace_back(record["event"].AsString());
        // An event "E" with parameters A=1 and B=2 becomes "E A=1 B=2".
        for (const auto& [label, value] : record["parameters"].Members()) event += " " + label + "=" + value.AsString();
    }
    return events;
}
