/*
 * Mixes notes into one channel of samples and encodes the result as a WAV file. Notes come first,
 * since the later steps work on the samples already there: the room lengthens the track, closing
 * the loop folds that tail back onto the start, and scaling measures the mix as it then stands.
 * Anything mixed in after scaling changes the level again.
 */
#include "Track.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "Levels.h"

namespace sounds {
namespace {

using std::numbers::pi;

constexpr double CONCERT_PITCH_HERTZ = 440;
constexpr double BEND_SECONDS = 0.025;
constexpr double INAUDIBLE_DECIBELS = -54;
constexpr double END_FADE_SECONDS = 0.015;
/// Leaves room for the resampling of a raised pitch, which can overshoot.
constexpr double HIGHEST_PEAK_DECIBELS = -3;

// The delays share no common measure, so that the echoes blur instead of ringing.
constexpr double ECHO_SECONDS[] = {0.0297, 0.0331, 0.0371, 0.0411, 0.0437, 0.0479, 0.0533, 0.0593};
constexpr double DIFFUSER_SECONDS[] = {0.0126, 0.0050, 0.0017};
constexpr double ECHO_DULLING = 0.35;
constexpr double DIFFUSION = 0.6;

double Amplitude(double decibels) {
    return std::pow(10, decibels / 20);
}

double Hertz(double pitch) {
    return CONCERT_PITCH_HERTZ * std::exp2((pitch - static_cast<int>(A4)) / 12);
}

/// Rises from 0 to 1 without a corner, which would be heard as a click.
double Ramp(double progress) {
    return (1 - std::cos(pi * std::clamp(progress, 0.0, 1.0))) / 2;
}

// The release ramp stays at 0 until `note.length`, because Ramp clamps negative progress. The note
// therefore falls only after its length, and reaches silence at `length + release`, where Play
// stops.
double Loudness(const Note& note, double time) {
    const Instrument& instrument = note.instrument;
    return note.level * Ramp(time / instrument.attack) * (1 - Ramp((time - note.length) / instrument.release));
}

/// Adds to `room` one echo that repeats every `delay` samples, duller and quieter each time.
void AddEcho(const std::vector<double>& dry, std::size_t delay, double feedback, std::vector<double>& room) {
    // A ring of the last `delay` samples. Each slot is read before it is overwritten, so what
    // comes out went in exactly `delay` samples ago, and the first round is silent.
    std::vector<double> line(delay);
    double dulled = 0;
    for (std::size_t index = 0; index < dry.size(); ++index) {
        double& slot = line[index % delay];
        room[index] += slot;
        dulled = std::lerp(slot, dulled, ECHO_DULLING);
        slot = dry[index] + dulled * feedback;
    }
}

/// An all-pass filter: it smears the sound in time and leaves its colour alone.
void Diffuse(std::vector<double>& room, std::size_t delay) {
    std::vector<double> line(delay);
    for (std::size_t index = 0; index < room.size(); ++index) {
        double& slot = line[index % delay];
        const double delayed = slot;
        // With `DIFFUSION` at 0.6, a single 1 comes out as -0.6 at once, 0.64 after one delay and
        // 0.384 after two.
        slot = room[index] + delayed * DIFFUSION;
        room[index] = delayed - slot * DIFFUSION;
    }
}

std::string LittleEndian(std::int64_t value, int byteCount) {
    std::string bytes;
    for (int index = 0; index < byteCount; ++index) bytes += static_cast<char>(value >> (8 * index));
    return bytes;
}

std::string Chunk(const std::string& name, const std::string& content) {
    return name + LittleEndian(std::ssize(content), 4) + content;
}

}  // namespace

void Track::Play(const Note& note) {
    const Instrument& instrument = note.instrument;
    const std::size_t first = SamplesIn(note.start);
    const std::size_t count = SamplesIn(note.length + instrument.release);
    samples.resize(std::max(samples.size(), first + count));
    // Summed sample by sample, because the bend changes the frequency while the note sounds.
    // Multiplying the time by the current frequency would make the wave jump.
    double phase = 0;
    for (std::size_t index = 0; index < count; ++index) {
        const double time = static_cast<double>(index) / sampleRate;
        const double hertz = Hertz(note.pitch + instrument.bend * std::exp(-time / BEND_SECONDS));
        double sum = 0;
        for (const auto& [ratio, level, damping] : instrument.overtones) {
            // An overtone above half the sample rate would fold back as a false lower tone.
            const bool fitsSampleRate = hertz * ratio < sampleRate / 2.0;
            if (fitsSampleRate) sum += level * std::sin(phase * ratio) * std::exp(-time * damping / instrument.decay);
        }
        samples[first + index] += sum * Loudness(note, time);
        phase += 2 * pi * hertz / sampleRate;
    }
}

void Track::AddRoom(double amount, double seconds) {
    samples.resize(samples.size() + SamplesIn(seconds));
    std::vector<double> room(samples.size());
    // The feedback makes every echo lose 60 dB over `seconds`, whatever its delay. With 1 second,
    // the 0.0297 delay loses 1.782 dB a round, a factor of about 0.81.
    for (const double delay : ECHO_SECONDS) AddEcho(samples, SamplesIn(delay), Amplitude(-60 * delay / seconds), room);
    for (const double delay : DIFFUSER_SECONDS) Diffuse(room, SamplesIn(delay));
    for (std::size_t index = 0; index < samples.size(); ++index) {
        samples[index] += room[index] * amount / std::size(ECHO_SECONDS);
    }
}

void Track::CloseLoop(double seconds) {
    const std::size_t length = SamplesIn(seconds);
    // With a length of 100, sample 230 lands on 30, so a tail longer than the loop wraps around
    // more than once.
    for (std::size_t index = length; index < samples.size(); ++index) samples[index % length] += samples[index];
    samples.resize(length);
}

void Track::TrimEnd() {
    const double threshold = Peak() * Amplitude(INAUDIBLE_DECIBELS);
    while (!samples.empty() && std::abs(samples.back()) < threshold) samples.pop_back();
    const std::size_t fade = std::min(SamplesIn(END_FADE_SECONDS), samples.size());
    for (std::size_t fromEnd = 0; fromEnd < fade; ++fromEnd) {
        samples.rbegin()[fromEnd] *= Ramp(static_cast<double>(fromEnd) / fade);
    }
}

void Track::ScalePeakTo(double decibels) {
    const double gain = Amplitude(decibels) / Peak();
    for (double& sample : samples) sample *= gain;
}

void Track::ScaleLoudnessTo(double decibels) {
    const Levels levels = Measure(samples, sampleRate);
    // Peak and loudness move together. With a peak of -6, a loudest part of -20 and a target of
    // -14, the peak would reach 0; the cap holds it at -3, and the loudness ends at -17.
    ScalePeakTo(std::min(levels.peakDecibels + decibels - levels.loudestDecibels, HIGHEST_PEAK_DECIBELS));
}

std::string Track::ToWav() const {
    constexpr int PCM = 1;
    constexpr int CHANNELS = 1;
    constexpr int SAMPLE_BYTES = 2;
    const std::string format = LittleEndian(PCM, 2) + LittleEndian(CHANNELS, 2) + LittleEndian(sampleRate, 4) +
                               LittleEndian(sampleRate * SAMPLE_BYTES, 4) + LittleEndian(SAMPLE_BYTES, 2) +
                               LittleEndian(SAMPLE_BYTES * 8, 2);
    std::string data;
    // Samples must lie between -1 and 1 by now, or the two bytes kept would wrap to a wrong value.
    for (const double sample : samples) data += LittleEndian(std::lround(sample * INT16_MAX), SAMPLE_BYTES);
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

std::size_t Track::SamplesIn(double seconds) const {
    return std::lround(seconds * sampleRate);
}

double Track::Peak() const {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
}

}  // namespace sounds
