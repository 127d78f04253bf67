/*
 * Reads a window size from text, and settles the package id and the folders when they were not
 * given. The user's folders depend on the package id, unless a data folder is named.
 */
#include "app/Options.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

#include "platform/Platform.h"

namespace {

constexpr int MIN_SIDE = 16;
constexpr int MAX_SIDE = 8192;

// With no number, or one too big for an int, `side` stays 0 and falls below MIN_SIDE. "540px" is
// refused because reading stops before the end.
std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    const char* last = text.data() + text.size();
    const bool isWhole = std::from_chars(text.data(), last, side).ptr == last;
    return isWhole && side >= MIN_SIDE && side <= MAX_SIDE ? std::optional(side) : std::nullopt;
}

}  // namespace

WindowSize WindowSize::Parse(const std::string& text) {
    // The first x splits the text, so "540x960x2" has the height "960x2", which ParseSide refuses.
    if (const std::size_t cross = text.find('x'); cross != std::string::npos) {
        const auto width = ParseSide(text.substr(0, cross));
        const auto height = ParseSide(text.substr(cross + 1));
        if (width && height) return {*width, *height};
    }
    throw std::invalid_argument(fmt::format(
        "\"{}\" is not a size. Give WIDTHxHEIGHT, each from {} to {}, such as 540x960.", text, MIN_SIDE, MAX_SIDE));
}

std::string AppOptions::PackageId() const {
    return packageId.value_or(std::string(platform::DEFAULT_PACKAGE_ID));
}

platform::Folders AppOptions::Folders() const {
    return dataDir ? platform::Folders::Under(*dataDir) : platform::Folders::OfUser(PackageId());
}
