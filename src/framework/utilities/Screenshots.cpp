/*
 * Copies rectangles of the engine's surface into bitmaps, makes bitmaps of one colour and saves
 * bitmaps as PNG files in the cache folder. Saving at once and saving in the background share the
 * same path and the same writing step, so they differ just in the thread and in how a failure
 * reaches the caller.
 */
#include "framework/utilities/Screenshots.h"

#include <memory>

#include "engine/Engine.h"
#include "framework/workers/BackgroundJob.h"
#include "platform/Files.h"
#include "platform/Platform.h"

namespace Pellorin::Utilities {
namespace {

std::string PathInCache(const std::string& filename) {
    return Machine().folders.cache + "/" + filename + ".png";
}

/// Touches nothing of the machine's, so any thread may call it.
void WritePng(const Bitmap& texture, const std::string& folder, const std::string& path) {
    platform::files::CreateFolder(folder);
    platform::files::WriteAtomicallyUnflushed(path, texture.EncodePng());
}

}  // namespace

Bitmap CaptureScreenshot() {
    const platform::PixelView screen = Engine::Current().Surface();
    return CaptureScreenshot(0, 0, screen.width, screen.height);
}

Bitmap CaptureScreenshot(int x, int y, int width, int height) {
    const platform::PixelView screen = Engine::Current().Surface();
    // Turns a distance from the bottom into one from the top: on a screen 1920 high, y = 100 with
    // a height of 200 starts at row 1620.
    return Bitmap::CopyOf(screen, {x, screen.height - y - height, width, height});
}

std::string SaveTexture(const Bitmap& texture, const std::string& filename) {
    std::string path = PathInCache(filename);
    WritePng(texture, Machine().folders.cache, path);
    return path;
}

std::string SaveScreenshot(int x, int y, int width, int height, const std::string& filename) {
    return SaveTexture(CaptureScreenshot(x, y, width, height), filename);
}

void SaveTextureInBackground(Bitmap texture, const std::string& filename,
                             std::function<void(const SavedTexture& saved)> onSaved) {
    // A `std::function` may be copied along with what it captures, so the pixels are shared rather
    // than held in the closure.
    auto picture = std::make_shared<const Bitmap>(std::move(texture));
    std::string path = PathInCache(filename);
    // The folder and path are looked up here on the calling thread, which leaves the job with
    // nothing to ask of the machine.
    RunInBackground([picture, folder = Machine().folders.cache, path] { WritePng(*picture, folder, path); },
                    [path, onSaved = std::move(onSaved)](const std::string& failure) {
                        if (onSaved) onSaved({path, failure});
                    });
}

Bitmap CreateTexture(int width, int height, Color color) {
    std::uint32_t pixel = 0;
    // Packs alpha, red, green and blue from the highest byte to the lowest, with the colours
    // multiplied by alpha. The leading 1 makes the first byte alpha itself: pure red at alpha 0.5
    // gives 0x80800000.
    for (const float channel : {1.f, color.r, color.g, color.b}) {
        pixel = pixel << 8 | std::lround(Clamp01(channel) * Clamp01(color.a) * 255);
    }
    return Bitmap(width, height, pixel);
}

}  // namespace Pellorin::Utilities
