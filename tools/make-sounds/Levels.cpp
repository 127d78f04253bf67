/*
 * Turns a clip's 16-bit samples into numbers and measures them in two ways. Measure describes the
 * recording as a whole, by its loudness and the spread of its energy over frequencies; MeasureSeam
 * compares its end with its beginning, as a loop would play them. Both use the same RMS, decibel
 * and spectrum helpers, and expect the samples of a single channel with their true sample rate.
 * Nothing is kept between calls.
 */
#include "Levels.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <numbers>
#include <numeric>
#include <span>

#include "platform/WavClip.h"

namespace sounds {
namespace {

using std::numbers::pi;

constexpr double SILENCE_DECIBELS = -120;
constexpr double LOUDNESS_WINDOW_SECONDS = 0.05;
constexpr double SEAM_WINDOW_SECONDS = 0.25;
constexpr double HIGH_HERTZ = 4000;
/// The notes are told apart only from here to where the overtones take over.
constexpr double LOWEST_NOTE_HERTZ = 80;
constexpr double HIGHEST_NOTE_HERTZ = 2500;
// Must be a power of two, as Transform halves it down to single values. At 44100 Hz each band is
// about 10.8 Hz wide.
constexpr std::size_t FRAME_SIZE = 4096;
// Indexed by the MIDI number modulo 12, so it begins at C.
constexpr std::array<bool, 12> IN_C_MAJOR{true, false, true, false, true, true, false, true, false, true, false, true};

double Decibels(double amplitude) {
    // Zero has no logarithm, so silence gets a floor, which also holds for very faint sounds: 0.5
    // gives about -6 dB, while 0.0000001 would give -140 and is raised to -120.
    return amplitude > 0 ? std::max(20 * std::log10(amplitude), SILENCE_DECIBELS) : SILENCE_DECIBELS;
}

double Rms(std::span<const double> samples) {
    if (samples.empty()) return 0;
    const double sum = std::transform_reduce(samples.begin(), samples.end(), 0.0, std::plus{},
                                             [](double sample) { return sample * sample; });
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

// A fast Fourier transform in place, for a count that is a power of two.
void Transform(std::vector<std::complex<double>>& values) {
    const std::size_t count = values.size();
    // Reorders the values by their index with its bits reversed, so that the passes below can work
    // in place. `reversed` counts up from the top bit: with 8 values, indices 1, 2 and 3 go with
    // 4, 2 and 6. Swapping only when index < reversed keeps a pair from being swapped back.
    for (std::size_t index = 1, reversed = 0; index < count; ++index) {
        std::size_t bit = count >> 1;
        for (; reversed & bit; bit >>= 1) reversed ^= bit;
        reversed ^= bit;
        if (index < reversed) std::swap(values[index], values[reversed]);
    }
    // Each pass joins neighbouring transforms of half the length into one, until a single
    // transform spans all the values.
    for (std::size_t length = 2; length <= count; length <<= 1) {
        const std::complex<double> turn = std::polar(1.0, -2 * pi / static_cast<double>(length));
        for (std::size_t start = 0; start < count; start += length) {
            std::complex<double> factor = 1;
            for (std::size_t offset = 0; offset < length / 2; ++offset) {
                const std::complex<double> even = values[start + offset];
                const std::complex<double> odd = values[start + offset + length / 2] * factor;
                values[start + offset] = even + odd;
                values[start + offset + length / 2] = even - odd;
                factor *= turn;
            }
        }
    }
}

/// The energy in each band of frequencies, summed over windowed frames that overlap by half.
std::vector<double> Spectrum(std::span<const double> samples) {
    // Half the bands are enough: for real samples the upper half mirrors the lower.
    std::vector<double> energy(FRAME_SIZE / 2);
    std::vector<std::complex<double>> frame(FRAME_SIZE);
    for (std::size_t start = 0; start < samples.size(); start += FRAME_SIZE / 2) {
        for (std::size_t index = 0; index < FRAME_SIZE; ++index) {
            // Fades each frame in and out, so that its cut edges do not smear energy across the
            // bands. Where two frames overlap, their windows add up to 1.
            const double window = 0.5 - 0.5 * std::cos(2 * pi * static_cast<double>(index) / FRAME_SIZE);
            frame[index] = start + index < samples.size() ? samples[start + index] * window : 0;
        }
        Transform(frame);
        for (std::size_t bin = 0; bin < energy.size(); ++bin) energy[bin] += std::norm(frame[bin]);
    }
    return energy;
}

double Centroid(const std::vector<double>& energy, double binHertz) {
    double weighted = 0;
    double total = 0;
    // Band 0 holds the constant offset, which is no sound, so it is left out here and in the
    // shares of Measure.
    for (std::size_t bin = 1; bin < energy.size(); ++bin) {
        weighted += energy[bin] * static_cast<double>(bin) * binHertz;
        total += energy[bin];
    }
    return total > 0 ? weighted / total : 0;
}

double Difference(double before, double after) {
    return std::abs(after - before);
}

double Ratio(double before, double after) {
    constexpr double LOWEST = 1;
    // The floor of 1 Hz avoids a division by zero when one part is silent: 500 against 0 gives
    // 500.
    return std::max(before, after) / std::max(std::min(before, after), LOWEST);
}

/// `measures` of the parts of a loop in order, and of its last part, which `measures` may not hold whole.
Change CompareNeighbours(const std::vector<double>& measures, double last, double (*compare)(double, double)) {
    Change change{.atLoopPoint = compare(last, measures.front())};
    for (std::size_t index = 1; index < measures.size(); ++index) {
        change.largestInside = std::max(change.largestInside, compare(measures[index - 1], measures[index]));
    }
    return change;
}

}  // namespace

std::vector<double> Samples(const platform::WavClip& clip) {
    std::vector<double> samples;
    const std::size_t frameBytes = 2 * static_cast<std::size_t>(clip.channels);
    for (std::size_t offset = 0; offset + frameBytes <= clip.samples.size(); offset += frameBytes) {
        // The low byte must be unsigned, or its sign would spill into the high one. Bytes 00 80
        // make -32768, thus -1, and FF 7F make 32767, just under 1.
        const auto low = static_cast<std::uint8_t>(clip.samples[offset]);
        const auto high = static_cast<std::uint8_t>(clip.samples[offset + 1]);
        samples.push_back(static_cast<std::int16_t>(low | high << 8) / 32768.0);
    }
    return samples;
}

Levels Measure(const std::vector<double>& samples, int sampleRate) {
    Levels levels;
    if (samples.empty()) return levels;
    levels.seconds = static_cast<double>(samples.size()) / sampleRate;
    const auto [lowest, highest] = std::ranges::minmax(samples);
    levels.peakDecibels = Decibels(std::max(-lowest, highest));
    levels.rmsDecibels = Decibels(Rms(samples));
    levels.dcOffset = std::reduce(samples.begin(), samples.end()) / static_cast<double>(samples.size());

    // A sound shorter than 50 ms is measured as one window. At 16000 Hz the window is 800 samples
    // and moves on by 400.
    const auto window = std::min(samples.size(), static_cast<std::size_t>(LOUDNESS_WINDOW_SECONDS * sampleRate));
    double loudest = 0;
    for (std::size_t start = 0; start + window <= samples.size(); start += window / 2) {
        loudest = std::max(loudest, Rms(std::span(samples).subspan(start, window)));
    }
    levels.loudestDecibels = Decibels(loudest);

    const std::vector<double> energy = Spectrum(samples);
    const double binHertz = static_cast<double>(sampleRate) / FRAME_SIZE;
    levels.centroidHertz = Centroid(energy, binHertz);
    double high = 0;
    double tonal = 0;
    double inKey = 0;
    for (std::size_t bin = 1; bin < energy.size(); ++bin) {
        const double hertz = static_cast<double>(bin) * binHertz;
        // Counted before the range check below, which skips all bands this high.
        if (hertz >= HIGH_HERTZ) high += energy[bin];
        if (hertz < LOWEST_NOTE_HERTZ || hertz > HIGHEST_NOTE_HERTZ) continue;
        // The nearest MIDI note, without its octave: 440 Hz gives 69 and so 9, an A, which is in
        // the key; 466 Hz gives 70 and so 10, which is not.
        const auto pitchClass = static_cast<int>(std::lround(12 * std::log2(hertz / 440) + 69)) % 12;
        tonal += energy[bin];
        if (IN_C_MAJOR[static_cast<std::size_t>(pitchClass)]) inKey += energy[bin];
    }
    const double total = std::reduce(energy.begin() + 1, energy.end());
    levels.highShare = total > 0 ? high / total : 0;
    levels.inKeyShare = tonal > 0 ? inKey / tonal : 0;
    return levels;
}

Seam MeasureSeam(const std::vector<double>& samples, int sampleRate) {
    const auto window = static_cast<std::size_t>(SEAM_WINDOW_SECONDS * sampleRate);
    Seam seam;
    // Two whole windows are the least that gives a pair of neighbours; anything shorter keeps the
    // zeros.
    if (samples.size() < 2 * window) return seam;
    std::vector<std::span<const double>> parts;
    for (std::size_t start = 0; start + window <= samples.size(); start += window) {
        parts.push_back(std::span(samples).subspan(start, window));
    }
    // Taken from the very end, since the parts drop a remainder: 9000 samples at 16000 Hz give
    // parts from 0 and 4000, but the last window starts at 5000.
    const std::span<const double> last = std::span(samples).last(window);
    std::vector<double> loudness;
    std::vector<double> brightness;
    const double binHertz = static_cast<double>(sampleRate) / FRAME_SIZE;
    for (const auto part : parts) {
        loudness.push_back(Decibels(Rms(part)));
        brightness.push_back(Centroid(Spectrum(part), binHertz));
    }
    seam.loudness = CompareNeighbours(loudness, Decibels(Rms(last)), Difference);
    seam.brightness = CompareNeighbours(brightness, Centroid(Spectrum(last), binHertz), Ratio);

    double largestStep = 0;
    for (const auto part : {last, parts.front()}) {
        for (std::size_t index = 1; index < part.size(); ++index) {
            largestStep = std::max(largestStep, std::abs(part[index] - part[index - 1]));
        }
    }
    const double jump = std::abs(samples.front() - samples.back());
    // A jump of 0.02 beside steps of up to 0.04 gives 0.5, which passes unnoticed among them. If
    // both windows are flat, any jump at all counts as infinite.
    seam.jumpRatio = largestStep > 0 ? jump / largestStep : (jump > 0 ? INFINITY : 0);
    return seam;
}

}  // namespace sounds
