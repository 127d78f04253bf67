#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/render/Bitmap.h"

namespace Pellorin::Utilities {

/// The screen as it was last drawn. Rectangles are in pixels from the lower left.
Bitmap CaptureScreenshot();
Bitmap CaptureScreenshot(int x, int y, int width, int height);
/// Writes `<filename>.png` into the cache folder and returns its path. Throws `platform::FileError`.
std::string SaveTexture(const Bitmap& texture, const std::string& filename);
std::string SaveScreenshot(int x, int y, int width, int height, const std::string& filename);
Bitmap CreateTexture(int width, int height, Color color);

}  // namespace Pellorin::Utilities
