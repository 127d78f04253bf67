/*
 * Loads a WAV file through SDL into memory and works out how long it plays; a file it cannot use
 * ends in Fail, which throws.
 */
#include "platform/WavClip.h"

#include <SDL.h>
#include <fmt/core.h>

#include <memory>

#include "platform/Errors.h"

namespace platform {
namespace {

constexpr int BYTES_PER_SAMPLE = 2;

[[noreturn]] void Fail(const std::string& path, std::string_view reason) {
    throw FatalError(fmt::format("Cannot load the sound {}: {}. Restore it from the game's assets.", path, reason));
}

}  // namespace

WavClip WavClip::Load(const std::string& path) {
    SDL_RWops* const file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) Fail(path, "it is missing or unreadable");
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    // Set before the load, so that a file cut off within its samples is an error instead of a
    // shorter sound.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    // SDL closes the file here, even when loading fails.
    if (!SDL_LoadWAV_RW(file, /*freesrc=*/1, &format, &bytes, &length)) Fail(path, SDL_GetError());
    // Takes the buffer before the checks below, whose throw would otherwise leak it.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, SDL_FreeWAV);
    if (format.format != AUDIO_S16LSB || format.channels > 2) Fail(path, "it must be 16-bit mono or stereo");
    if (length == 0) Fail(path, "it is empty");
    return {format.channels, format.freq, std::string(reinterpret_cast<const char*>(bytes), length)};
}

// One second of stereo at 44100 Hz is 176400 bytes, and 176400 / 2 / 2 / 44100 gives 1.
double WavClip::Seconds() const {
    return static_cast<double>(samples.size()) / BYTES_PER_SAMPLE / channels / sampleRate;
}

}  // namespace platform
