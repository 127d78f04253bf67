#pragma once

#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Destinations.h"
#include "app/Options.h"
#include "platform/Log.h"
#include "support/AppDriver.h"

namespace look {

struct WalkSettings {
    /// A name of the language table, such as "English".
    std::string language = "English";
    /// A name of the theme list, such as "blue".
    std::string theme = "blue";
    WindowSize size;
    /// The desktop's scale that a window would follow.
    double desktopScale = 1;
    Edition edition = Edition::Classic;
    History history = History::Fresh;
    /// Where the screenshots go; none are taken when it is empty.
    std::optional<std::string> shotFolder;
    /// How long each destination is given to settle before it is looked at.
    double settleSeconds = 1.0;
    /// Passes by the destinations that await something.
    bool onlyReady = false;
};

/// What one destination showed.
struct Sight {
    std::string destination;
    /// Empty when no screenshot was taken.
    std::string shot;
    /// Text that is cut off, a raw key, a missing glyph, an error line, or the reason that it was not reached.
    std::vector<std::string> faults;
    /// The names of what can be tapped there, for writing the steps of the next destination.
    std::vector<std::string> tappable;
};

/// Plays the app from a fresh install or a well-played save, and goes to every destination in turn by taps.
class Walk {
public:
    explicit Walk(WalkSettings settings);
    ~Walk();

    std::vector<Sight> Run();
    /// The popups and screens of the scenes that were visited but that no destination showed.
    std::vector<std::string> Unreached() const;

private:
    void Prepare();
    void LaunchInSettings();
    void ApplySettings();
    /// Back to the home screen of the scene "Main", with no popup.
    void Clear();
    void Perform(std::string_view steps);
    void Step(const std::vector<std::string>& words);
    Sight Visit(const Destination& destination, int number);
    std::vector<std::string> Faults();
    /// Shows a toast, names what its resting place covers, and waits for it to go. `shot` gets a twin with the toast.
    std::vector<std::string> ToastFaults(const std::string& shot);
    void NoteWhatIsShown();

    WalkSettings settings;
    AppDriver app;
    std::mutex errorsMutex;
    std::vector<std::string> errorLines;
    Log::Listener errorListener;
    std::set<std::string> reportedKeys;
    std::set<std::string> shown;
    std::set<std::string> registered;
};

}  // namespace look
