// The real game rendered offscreen with SDL's software renderer at 1080 × 1920, every figure
// beside its reference in the same run:
//
//   BM_PlainFullScreenCopy: the reference, one opaque 1080 × 1920 texture copied to the output.
//   BM_BlendedFullScreenCopy: the same copy blended, what a translucent full-screen layer costs.
//   BM_BotThreeLevelsRendered: the bot plays three levels from the app's start, every frame
//       updated and rendered; counters give the frame time's p50, p99 and worst (ms), the share
//       of frames that rasterised a picture or rendered a text, and p50 over the plain copy
//       (timed again inside the same run).
//   BM_TranslucentFill, BM_TranslucentTextureCopy: SDL's own cost of a translucent full-screen
//       layer (a fill; a texture full-size or stretched), beside which the renderer's own blended
//       fill is judged: BM_OwnTranslucentFill, the same pixels blended by the renderer itself.
//   BM_StretchedBlendedCopy: a growing menu panel's stretched blended copy by SDL (0) and by the
//       renderer's own stretch and blend (1), the same pixels.
//   BM_LevelFrameUpdateAndRender: one frame of a level in play (tiles in, nothing moving but the
//       game's own idle animations), Scene::Step plus SceneRenderer::Render.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <vector>

#include "HeadlessSdl.h"
#include "QuietLog.h"
#include "RenderedSession.h"
#include "app/SimulationBot.h"
#include "engine/raster/ShadowMaskCache.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/sdl/SdlSystem.h"
#include "engine/sdl/SurfaceBlend.h"
#include "gameplay/gamecontroller.h"
#include "platform/Log.h"
#include "platform/MemoryPreferenceStore.h"

namespace wordfill {
namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

// An opaque full-screen texture with some content (a gradient), copied as it is.
struct FullScreenCopy {
    explicit FullScreenCopy(SDL_Renderer* renderer, SDL_BlendMode mode) : renderer(renderer) {
        texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
        std::vector<uint32_t> pixels(size_t(kWidth) * kHeight);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                pixels[size_t(y) * kWidth + size_t(x)] =
                    0xFF000000u | uint32_t(x * 255 / kWidth) << 16 | uint32_t(y * 255 / kHeight) << 8 | 0x80u;
            }
        }
        SDL_UpdateTexture(texture, nullptr, pixels.data(), kWidth * 4);
        SDL_SetTextureBlendMode(texture, mode);
    }
    ~FullScreenCopy() { SDL_DestroyTexture(texture); }
    void Copy() const { SDL_RenderCopy(renderer, texture, nullptr, nullptr); }
    // The median of `count` copies, in ms.
    double MedianMs(int count) const {
        bench::FrameTimes times;
        for (int i = 0; i < count; ++i) {
            const auto start = std::chrono::steady_clock::now();
            Copy();
            times.ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        return times.Percentile(0.5);
    }
    SDL_Renderer* renderer;
    SDL_Texture* texture = nullptr;
};

void BM_PlainFullScreenCopy(benchmark::State& state) {
    bench::HeadlessSdl();
    auto target = OffscreenTarget::Create(kWidth, kHeight);
    FullScreenCopy copy(target->Renderer(), SDL_BLENDMODE_NONE);
    for (auto _ : state) copy.Copy();
}
BENCHMARK(BM_PlainFullScreenCopy)->Unit(benchmark::kMillisecond);

void BM_BlendedFullScreenCopy(benchmark::State& state) {
    bench::HeadlessSdl();
    auto target = OffscreenTarget::Create(kWidth, kHeight);
    FullScreenCopy copy(target->Renderer(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(copy.texture, 254);
    for (auto _ : state) copy.Copy();
}
BENCHMARK(BM_BlendedFullScreenCopy)->Unit(benchmark::kMillisecond);

GameSessionOptions BenchOptions() {
    GameSessionOptions options;
    options.seed = 7;
    return options;
}

// Three bot levels rendered, from the app's start on `store` (the app's own store when nullptr).
void BotThreeLevelsRendered(benchmark::State& state, PreferenceStore* store) {
    bench::HeadlessSdl();
    bench::QuietLog quiet;
    for (auto _ : state) {
        auto target = OffscreenTarget::Create(kWidth, kHeight);
        GameSessionOptions sessionOptions = BenchOptions();
        sessionOptions.sharedStore = store;
        bench::RenderedSession session(sessionOptions, target->Renderer(),
                                       Viewport::Fit(kWidth, kHeight, kWidth, kHeight));
        SimulationOptions options;
        options.levels = 3;
        SimulationBot bot(session, options, [](const std::string&) {});
        if (!bot.Run()) state.SkipWithError("the bot got stuck");
        const double copyMs = FullScreenCopy(target->Renderer(), SDL_BLENDMODE_NONE).MedianMs(60);
        const auto& frames = session.updateAndRender;
        state.counters["frames"] = double(frames.ms.size());
        state.counters["p50_ms"] = frames.Percentile(0.5);
        state.counters["p99_ms"] = frames.Percentile(0.99);
        state.counters["worst_ms"] = frames.Worst();
        state.counters["cpu_p50_ms"] = session.updateAndRenderCpu.Percentile(0.5);
        state.counters["cpu_p99_ms"] = session.updateAndRenderCpu.Percentile(0.99);
        state.counters["cpu_worst_ms"] = session.updateAndRenderCpu.Worst();
        // The first frame draws everything from nothing (the cold start's figure).
        state.counters["worst_after_first_ms"] = *std::max_element(frames.ms.begin() + 1, frames.ms.end());
        state.counters["frames_over_4ms"] =
            double(std::count_if(frames.ms.begin(), frames.ms.end(), [](double ms) { return ms > 4.0; }));
        state.counters["render_p50_ms"] = session.renderOnly.Percentile(0.5);
        state.counters["plain_copy_ms"] = copyMs;
        state.counters["p50_over_copy"] = frames.Percentile(0.5) / copyMs;
        state.counters["frames_drawn_whole"] = double(session.framesDrawnWhole);
        state.counters["redrawn_share_p50"] = session.redrawnShare.Percentile(0.5);
        state.counters["redrawn_share_p90"] = session.redrawnShare.Percentile(0.9);
        state.counters["stretched"] = double(session.Drawer().Stretches().Stretches());
        state.counters["stretches_kept"] = double(session.Drawer().Stretches().KeptHits());
        state.counters["rasterised"] = double(session.Drawer().Textures().RasterisedCount());
        state.counters["frames_rasterising"] = double(session.framesWithRasterising);
        state.counters["text_renders"] = double(session.Drawer().Texts().Misses());
        state.counters["frames_rendering_text"] = double(session.framesWithTextRendering);
        state.counters["frames_drawing_here"] = double(session.framesDrawingHere);
        state.counters["texture_peak_mb"] = double(session.Drawer().Textures().PeakBytes()) / double(1 << 20);
        state.counters["texture_mb"] = double(session.Drawer().Textures().BytesUsed()) / double(1 << 20);
        state.counters["textures_created"] = double(session.Drawer().Textures().CreatedCount());
        state.counters["textures_reused"] = double(session.Drawer().Textures().ReusedCount());
        state.counters["shadow_masks_reused"] = double(raster::ShadowMaskCache::Instance().Hits());
        state.counters["shadow_masks_made"] = double(raster::ShadowMaskCache::Instance().Misses());
    }
}

void BM_BotThreeLevelsRendered(benchmark::State& state) {
    BotThreeLevelsRendered(state, nullptr);
}
BENCHMARK(BM_BotThreeLevelsRendered)->Unit(benchmark::kMillisecond)->Iterations(1);

// Levels 4 to 6: level 5 shows the next background, a full-screen picture.
void BM_BotAcrossANewBackground(benchmark::State& state) {
    MemoryPreferenceStore store({{"completedlevel", 3}, {"backgroundcounter", 0}});
    BotThreeLevelsRendered(state, &store);
}
BENCHMARK(BM_BotAcrossANewBackground)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_LevelFrameUpdateAndRender(benchmark::State& state) {
    bench::HeadlessSdl();
    bench::QuietLog quiet;
    auto target = OffscreenTarget::Create(kWidth, kHeight);
    bench::RenderedSession session(BenchOptions(), target->Renderer(),
                                   Viewport::Fit(kWidth, kHeight, kWidth, kHeight));
    gamecontroller& game = session.controller();
    session.StepUntil([&] { return game.isWaitingForPlayButton; }, 10.0);
    game.PressedPlayButtonInStartMenu();
    session.StepUntil(
        [&] { return game.currentLevel && !game.gameIsOverWaitingForRestart && !game.isWaiting; }, 10.0);
    session.StepSeconds(3.0);  // the tiles have flown in and settled
    session.updateAndRender.ms.clear();
    for (auto _ : state) session.Step();
    const double copyMs = FullScreenCopy(target->Renderer(), SDL_BLENDMODE_NONE).MedianMs(60);
    state.counters["p50_ms"] = session.updateAndRender.Percentile(0.5);
    state.counters["plain_copy_ms"] = copyMs;
    state.counters["p50_over_copy"] = session.updateAndRender.Percentile(0.5) / copyMs;
    state.counters["items"] = session.Drawer().LastFrame().items;
    if (std::getenv("DUMP_ITEMS")) {
        for (const DrawItem& item : BuildDrawList(session.scene())) {
            std::fprintf(stderr, "%d %s %s %.0fx%.0f at %.0f,%.0f c=%.2f,%.2f,%.2f,%.2f text=%s fs=%.1f\n",
                         int(item.kind), item.picture ? item.picture->key.c_str() : "-",
                         item.source ? typeid(*item.source).name() : "", item.rect.width, item.rect.height,
                         item.rect.x, item.rect.y, item.color.r, item.color.g, item.color.b, item.color.a,
                         item.text ? item.text->c_str() : "", item.fontSizePixels);
        }
    }
}
BENCHMARK(BM_LevelFrameUpdateAndRender)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wordfill

namespace wordfill {
namespace {

// What a translucent full-screen layer (a menu's dimming) costs drawn three ways.
void BM_TranslucentFill(benchmark::State& state) {
    bench::HeadlessSdl();
    auto target = OffscreenTarget::Create(kWidth, kHeight);
    SDL_Renderer* renderer = target->Renderer();
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 20, 30, 60, 90);
    const SDL_FRect rect{0, 0, float(kWidth), float(kHeight)};
    for (auto _ : state) SDL_RenderFillRectF(renderer, &rect);
}
BENCHMARK(BM_TranslucentFill)->Unit(benchmark::kMillisecond);

// The renderer's own blend of the same fill straight into the offscreen surface (same pixels).
void BM_OwnTranslucentFill(benchmark::State& state) {
    bench::HeadlessSdl();
    auto target = OffscreenTarget::Create(kWidth, kHeight);
    SDL_Surface* surface = OffscreenTarget::SurfaceOf(target->Renderer());
    for (auto _ : state) BlendFillArgb(surface, 0, 0, kWidth, kHeight, 20, 30, 60, 90);
}
BENCHMARK(BM_OwnTranslucentFill)->Unit(benchmark::kMillisecond);

// The same fill into a target texture (the static layer taking a dimming in): SDL's fill (arg 0),
// and the renderer's way (arg 1): the pixels read out, blended as above and written back, a band
// of rows at a time.
void BM_TranslucentFillIntoLayer(benchmark::State& state) {
    bench::HeadlessSdl();
    auto target = OffscreenTarget::Create(kWidth, kHeight);
    SDL_Renderer* renderer = target->Renderer();
    SDL_Texture* layer =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kWidth, kHeight);
    SDL_SetRenderTarget(renderer, layer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 20, 30, 60, 90);
    const SDL_FRect rect{0, 0, float(kWidth), float(kHeight)};
    // In bands of 64K pixels, as the renderer does.
    constexpr int kBandRows = 64 * 1024 / kWidth;
    std::vector<uint32_t> pixels(size_t(kWidth) * kBandRows);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kWidth, kBandRows, 32, kWidth * 4, SDL_PIXELFORMAT_ARGB8888);
    for (auto _ : state) {
        if (state.range(0) == 0) {
            SDL_RenderFillRectF(renderer, &rect);
            SDL_RenderFlush(renderer);
        } else {
            for (int top = 0; top < kHeight; top += kBandRows) {
                const SDL_Rect band{0, top, kWidth, std::min(kBandRows, kHeight - top)};
                SDL_RenderReadPixels(renderer, &band, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kWidth * 4);
                BlendFillArgb(surface, 0, 0, band.w, band.h, 20, 30, 60, 90);
                SDL_UpdateTexture(layer, &band, pixels.data(), kWidth * 4);
            }
        }
    }
    SDL_FreeSurface(surface);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_DestroyTexture(layer);
}
BENCHMARK(BM_TranslucentFillIntoLayer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_TranslucentTextureCopy(benchmark::State& state) {
    bench::HeadlessSdl();
    auto target = OffscreenTarget::Create(kWidth, kHeight);
    SDL_Renderer* renderer = target->Renderer();
    const int w = int(state.range(0)), h = w * kHeight / kWidth;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    std::vector<uint32_t> pixels(size_t(w) * h, 0x5A141E3Cu);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), w * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    for (auto _ : state) SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_DestroyTexture(texture);
}
BENCHMARK(BM_TranslucentTextureCopy)->Arg(kWidth)->Arg(kWidth / 8)->Unit(benchmark::kMillisecond);

// A menu panel's stand-in (920 × 1160, half see-through at its rounded edges) stretched over
// 1000 × 1261 while it grows in: by SDL's renderer (arg 0), the reference, and by the renderer's
// own stretch and blend into a kept buffer (arg 1), the same pixels.
void BM_StretchedBlendedCopy(benchmark::State& state) {
    bench::HeadlessSdl();
    auto target = OffscreenTarget::Create(kWidth, kHeight);
    SDL_Renderer* renderer = target->Renderer();
    constexpr int w = 920, h = 1160;
    std::vector<uint32_t> pixels(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool edge = x < 30 || y < 30 || x >= w - 30 || y >= h - 30;
            pixels[size_t(y) * w + size_t(x)] =
                (edge ? 0x80000000u : 0xFF000000u) | uint32_t(x % 256) << 16 | uint32_t(y % 256) << 8 | 0x40u;
        }
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), w * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    const SDL_FRect rect{40.3f, 330.6f, 1000.4f, 1261.2f};
    StretchBlender blender;
    SDL_Surface* surface = OffscreenTarget::SurfaceOf(renderer);
    for (auto _ : state) {
        if (state.range(0) == 0) {
            SDL_RenderCopyF(renderer, texture, nullptr, &rect);
            SDL_RenderFlush(renderer);
        } else {
            blender.Blend(surface, {0, 0, kWidth, kHeight}, pixels.data(), w, h, {40, 330, 1000, 1261}, 255,
                          255, 255, 255);
        }
    }
    SDL_DestroyTexture(texture);
}
BENCHMARK(BM_StretchedBlendedCopy)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wordfill
