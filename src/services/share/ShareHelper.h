#pragma once

#include <functional>
#include <string>

#include "engine/render/Bitmap.h"

/// Hands pictures and texts to the share sheet. A failure throws `platform::JavaError`, but that of a picture's share,
/// which is reported.
class ShareHelper {
public:
    /// Called on the main thread: empty once the share sheet has the picture, or why it has not.
    using Shared = std::function<void(const std::string& failure)>;

    /// Writes `<fileName>.png` into the cache folder, over any earlier one, while the frames go on, and then shares
    /// that. Nothing is reported when the scene goes first.
    static void Share(Bitmap texture, const std::string& fileName, const std::string& message,
                      const std::string& subject, Shared onShared);
    static void ShareImage(const std::string& path, const std::string& message, const std::string& subject);
    /// Shares the texts alone.
    static void Share(const std::string& fileName, const std::string& message, const std::string& subject);
    static void ShareText(const std::string& text, const std::string& subject);
};
