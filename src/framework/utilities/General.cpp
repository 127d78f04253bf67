#include "framework/utilities/General.h"

#include <glib.h>

#include <bit>
#include <memory>
#include <numeric>

namespace Pellorin::Utilities {

int GCD(int first, int second) {
    return std::min(first, second) < 2 ? 1 : std::gcd(first, second);
}

std::string CalculateMD5Hash(std::string_view text) {
    std::string ascii;
    for (const unsigned char byte : text) {
        // In UTF-8, one leading 1 marks a byte that continues a character, and more mark one that begins it.
        const int marks = std::countl_one(byte);
        if (marks != 1) ascii += marks == 0 ? static_cast<char>(byte) : '?';
    }
    const std::unique_ptr<char, decltype(&g_free)> digest(
        g_compute_checksum_for_string(G_CHECKSUM_MD5, ascii.data(), std::ssize(ascii)), g_free);
    return digest.get();
}

}  // namespace Pellorin::Utilities
