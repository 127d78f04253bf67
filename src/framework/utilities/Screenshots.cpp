#include "framework/utilities/Screenshots.h"

#include "engine/Engine.h"
#include "platform/Files.h"
#include "platform/Platform.h"

namespace Pellorin::Utilities {

Bitmap CaptureScreenshot() {
    const platform::PixelView screen = Engine::Current().Surface();
    return CaptureScreenshot(0, 0, screen.width, screen.height);
}

Bitmap CaptureScreenshot(int x, int y, int width, int height) {
    const platform::PixelView screen = Engine::Current().Surface();
    return Bitmap::CopyOf(screen, {x, screen.height - y - height, width, height});
}

std::string SaveTexture(const Bitmap& texture, const std::string& filename) {
    const std::string& folder = Machine().folders.cache;
    std::string path = folder + "/" + filename + ".png";
    platform::files::CreateFolder(folder);
    platform::files::WriteAtomicallyUnflushed(path, texture.EncodePng());
    return path;
}

std::string SaveScreenshot(int x, int y, int width, int height, const std::string& filename) {
    return SaveTexture(CaptureScreenshot(x, y, width, height), filename);
}

Bitmap CreateTexture(int width, int height, Color color) {
    std::uint32_t pixel = 0;
    for (const float channel : {1.f, color.r, color.g, color.b}) {
        pixel = pixel << 8 | std::lround(Clamp01(channel) * Clamp01(color.a) * 255);
    }
    return Bitmap(width, height, pixel);
}

}  // namespace Pellorin::Utilities
