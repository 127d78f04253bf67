#pragma once

#include <string>

#include "engine/render/Bitmap.h"

/// Hands pictures and texts to the share sheet. A failure throws: `platform::FileError` or `platform::JavaError`.
class ShareHelper {
public:
    /// Writes `<fileName>.png` into the cache folder, over any earlier one, and shares that.
    static void Share(const Bitmap& texture, const std::string& fileName, const std::string& message,
                      const std::string& subject);
    static void ShareImage(const std::string& path, const std::string& message, const std::string& subject);
    /// Shares the texts alone.
    static void Share(const std::string& fileName, const std::string& message, const std::string& subject);
    static void ShareText(const std::string& text, const std::string& subject);
};
