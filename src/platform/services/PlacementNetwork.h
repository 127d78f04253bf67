#pragma once

#include <functional>
#include <string>

namespace platform {

/// The second ad network, which keeps its ads itself and knows them by placement id. It may call back on any thread,
/// and any callback may be left empty.
class PlacementNetwork {
public:
    enum class ShowResult { Skipped, Completed, Unknown, Failed };

    virtual ~PlacementNetwork() = default;

    virtual void Initialize(const std::string& gameId, bool testMode, std::function<void(bool succeeded)> onEnd) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Load(const std::string& placementId, std::function<void(bool loaded)> onEnd) = 0;
    virtual void Show(const std::string& placementId, std::function<void(ShowResult)> onEnd) = 0;
};

}  // namespace platform
