#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "framework/toast/ToastAnchor.h"
#include "support/Playing.h"

namespace {

/// Finding the toast a place, as it does when it shows and whenever a popup or screen opens under it.
void PlaceAToast(benchmark::State& state, const char* groupId) {
    AppDriver app;
    app.options.size = {540, 960};
    Playing::LaunchPastFirstRun(app);
    if (*groupId) Playing::StartGame(app, groupId);
    Node& root = Engine::Current().Root();
    auto& anchor = *root.Find("toast_anchor")->Get<ToastAnchor>();
    Node& toast = *root.Find("toast");
    for (auto _ : state) benchmark::DoNotOptimize(anchor.Settle(toast));
}
BENCHMARK_CAPTURE(PlaceAToast, home, "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlaceAToast, 9x9, "expert")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlaceAToast, 16x16, "16x16")->Unit(benchmark::kMillisecond);

}  // namespace
