#pragma once

#include <cstdint>

/// Opaque pixels as a bitmap holds them, alpha first.
namespace pixels {

constexpr std::uint32_t WHITE = 0xffffffff;
constexpr std::uint32_t BLACK = 0xff000000;
constexpr std::uint32_t RED = 0xffff0000;
constexpr std::uint32_t GREEN = 0xff00ff00;
constexpr std::uint32_t BLUE = 0xff0000ff;

}  // namespace pixels
