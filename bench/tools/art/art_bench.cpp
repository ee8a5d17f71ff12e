/*
 * Times the art tools from a single shape and a single label up to two whole atlases. Fonts and
 * source images are loaded before the timed loops, so file loading stays out of the results. The
 * small drawings make a new canvas in each pass, so its creation is part of their time.
 */
#include <benchmark/benchmark.h>

#include "tools/art/reward_atlas.hpp"
#include "tools/art/style.hpp"
#include "tools/art/ui_atlas.hpp"

namespace {

// One styled shape (shadow, outline, gradient, gloss) over a 256 x 256 px picture.
void BM_InkedRoundedRect(benchmark::State& state) {
    for (auto _ : state) {
        Art::Canvas canvas(256, 256, 2.0f);
        Art::Ink(canvas, Art::RoundedRect({8, 8, 120, 120}, 20), Art::Palette::kBlue);
        // Using one pixel of the result keeps the compiler from dropping the drawing.
        benchmark::DoNotOptimize(canvas.Pixel(128, 128));
    }
}
BENCHMARK(BM_InkedRoundedRect)->Unit(benchmark::kMicrosecond);

void BM_Label(benchmark::State& state) {
    const Art::Font font(TYCOON_ART_FONT);
    for (auto _ : state) {
        Art::Canvas canvas(256, 64, 2.0f);
        Art::Label(canvas, font, "100,000$", {64, 16}, 15);
        benchmark::DoNotOptimize(canvas.Pixel(128, 32));
    }
}
BENCHMARK(BM_Label)->Unit(benchmark::kMicrosecond);

void BM_RewardAtlas(benchmark::State& state) {
    const Art::Font font(TYCOON_ART_FONT);
    // Loaded once and shared by the passes, which therefore time DrawRewardAtlas alone.
    const auto images = Art::BestPriceImages(TYCOON_SHIPPED_WORKBOOK);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Art::DrawRewardAtlas(font, images));
    }
}
BENCHMARK(BM_RewardAtlas)->Unit(benchmark::kMillisecond);

void BM_UiAtlas(benchmark::State& state) {
    const Art::Font font(TYCOON_ART_FONT);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Art::DrawUiAtlas(font));
    }
}
BENCHMARK(BM_UiAtlas)->Unit(benchmark::kMillisecond);

}  // namespace
