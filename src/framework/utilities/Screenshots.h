#pragma once

#include <functional>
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

/// What `SaveTextureInBackground` reports.
struct SavedTexture {
    std::string path;
    /// Why the file could not be written; empty when it was.
    std::string failure;
};
/// Does what `SaveTexture` does on a thread of its own, so that no frame waits for the encoding or the disk, and then
/// reports on the main thread. Nothing is reported when the scene goes first.
void SaveTextureInBackground(Bitmap texture, const std::string& filename,
                             std::function<void(const SavedTexture& saved)> onSaved);

}  // namespace Pellorin::Utilities
