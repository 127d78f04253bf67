#include <benchmark/benchmark.h>

#include <string>

#include "platform/Preferences.h"
#include "support/TempFolder.h"

namespace {

/// About what a player's store holds after a while.
constexpr int KEYS = 30;

// The bricks game writes a preference at every step of a fall, and each write replaces the whole file. The argument is
// the length of a progress record, such as a board in play.
void WriteOnePreference(benchmark::State& state) {
    const TempFolder folder;
    platform::Preferences preferences(folder.Path("preferences.json"));
    for (int key = 0; key < KEYS; ++key) preferences.SetInt("key" + std::to_string(key), key);
    preferences.SetString("UserProgress", std::string(state.range(0), '7'));
    int coins = 0;
    for (auto _ : state) preferences.SetInt("GameCoins", ++coins);
}
BENCHMARK(WriteOnePreference)->Arg(0)->Arg(4096)->Unit(benchmark::kMicrosecond);

}  // namespace
