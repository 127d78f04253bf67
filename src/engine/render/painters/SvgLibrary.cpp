/*
 * Loads librsvg at run time and fills one process-wide table of function pointers from it,
 * throwing a `FatalError` if the library or one of the functions cannot be found.
 */
#include "engine/render/painters/SvgLibrary.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <atomic>

#include "platform/Errors.h"

namespace render {
namespace {

constexpr char LIBRARY[] = "librsvg-2.so.2";

std::atomic<bool> opened = false;

template <class Function>
void Find(void* library, Function& function, const char* name) {
    // The type is taken from the member, and `dlsym` checks only the name, so the member's
    // declaration must match the library's function.
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function) {
        throw platform::FatalError(
            fmt::format("Cannot draw pictures: {} has no {}. Install the game's packages again.", LIBRARY, name));
    }
}

}  // namespace

SvgLibrary::SvgLibrary() {
    // Never closed: the pictures that it made may hold on to it until the process ends.
    void* library = dlopen(LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* reason = dlerror();
        throw platform::FatalError(
            fmt::format("Cannot draw pictures: {}. Install the game's packages again.", reason ? reason : LIBRARY));
    }
    Find(library, newFromData, "rsvg_handle_new_from_data");
    Find(library, intrinsicSizeInPixels, "rsvg_handle_get_intrinsic_size_in_pixels");
    Find(library, intrinsicDimensions, "rsvg_handle_get_intrinsic_dimensions");
    Find(library, renderDocument, "rsvg_handle_render_document");
    // Set last, so that a failed look-up leaves it false.
    opened = true;
}

const SvgLibrary& SvgLibrary::Get() {
    // Threads that arrive during the first call wait for it. If the constructor throws, the next
    // call tries again.
    static const SvgLibrary library;
    return library;
}

bool SvgLibrary::IsOpen() {
    return opened;
}

}  // namespace render
