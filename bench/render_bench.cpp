// Drawing a frame at 1280x720 through the offscreen driver (llvmpipe here): 500 meshes lit by the sun
// with shadows, in sky and fog, under a full-screen UI of about 700 quads. Each iteration draws one
// frame and waits for the GPU to finish it. The budget is 60 frames per second, 16.7 ms a frame.
//   ./build/release/bench/render_bench                      # ES 3.0 first, as the game does
//   STUNTHAUL_GL=gl ./build/release/bench/render_bench      # GL 3.3 core
//   STUNTHAUL_BENCH_SHOT=frame.png ./build/release/bench/render_bench   # also save the frame

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/OffscreenGraphics.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/core/Image.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/UiDrawList.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

// A menu-like screen: a full-screen backdrop picture, a panel, and 60 buttons with ten glyphs each.
class BenchUi final : public engine::UiLayer {
public:
    BenchUi() : backdrop_(std::make_shared<engine::Image>(64, 64)), glyphs_(std::make_shared<engine::Image>(256, 256)) {
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                uint8_t* p = backdrop_->pixel(x, y);
                p[0] = static_cast<uint8_t>(40 + x), p[1] = static_cast<uint8_t>(60 + y), p[2] = 160, p[3] = 90;
            }
        for (size_t i = 0; i < glyphs_->bytes.size(); i += 4)
            glyphs_->bytes[i] = glyphs_->bytes[i + 1] = glyphs_->bytes[i + 2] = glyphs_->bytes[i + 3] = static_cast<uint8_t>(i * 7);
    }
    void buildDrawList(engine::UiDrawList& out, int w, int h) override {
        static constexpr Vec2 kUvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        const auto fw = static_cast<float>(w), fh = static_cast<float>(h);
        const Vec2 screen[4] = {{0, 0}, {fw, 0}, {fw, fh}, {0, fh}};
        out.addQuad(screen, kUvs, {1, 1, 1, 1}, backdrop_);
        const Vec2 panel[4] = {{fw * 0.1f, fh * 0.1f}, {fw * 0.9f, fh * 0.1f}, {fw * 0.9f, fh * 0.9f}, {fw * 0.1f, fh * 0.9f}};
        out.addQuad(panel, kUvs, {0.1f, 0.1f, 0.2f, 0.6f}, nullptr);
        for (int b = 0; b < 60; ++b) {
            const float x = 160.0f + static_cast<float>(b % 6) * 160.0f, y = 110.0f + static_cast<float>(b / 6) * 50.0f;
            const Vec2 button[4] = {{x, y}, {x + 140, y}, {x + 140, y + 40}, {x, y + 40}};
            out.addQuad(button, kUvs, {0.95f, 0.6f, 0.1f, 1}, nullptr);
            for (int g = 0; g < 10; ++g) {
                const float gx = x + 10.0f + static_cast<float>(g) * 12.0f;
                const Vec2 glyph[4] = {{gx, y + 10}, {gx + 11, y + 10}, {gx + 11, y + 30}, {gx, y + 30}};
                const Vec2 uv[4] = {{0, 0}, {0.05f, 0}, {0.05f, 0.08f}, {0, 0.08f}};
                out.addQuad(glyph, uv, {1, 1, 1, 1}, glyphs_);
            }
        }
    }

private:
    std::shared_ptr<engine::Image> backdrop_;
    std::shared_ptr<engine::Image> glyphs_;
};

// A course-like field: 500 pieces of every primitive over 120 x 120 m in front of the camera.
void buildScene(engine::World& world, bool shadows) {
    engine::GameObject& camera = world.createObject("Main Camera");
    camera.transform().setPosition({0, 12, -30});
    camera.transform().setEulerAngles({18, 0, 0});
    camera.addComponent<engine::Camera>();
    engine::GameObject& sun = world.createObject("Sun");
    sun.transform().setEulerAngles({50, 35, 0});
    sun.addComponent<engine::DirectionalLight>().shadows = shadows;

    auto ground = std::make_shared<const engine::Mesh>(engine::Mesh::plane(400, 400, 4));
    world.createObject("Ground").addComponent<engine::MeshRenderer>(ground, engine::Material{{0.5f, 0.72f, 0.4f, 1}, nullptr, {}});
    const std::shared_ptr<const engine::Mesh> shapes[] = {
        std::make_shared<const engine::Mesh>(engine::Mesh::box({2, 2, 2})),
        std::make_shared<const engine::Mesh>(engine::Mesh::wedge({3, 1.5f, 5})),
        std::make_shared<const engine::Mesh>(engine::Mesh::cylinder(0.8f, 3, 16)),
        std::make_shared<const engine::Mesh>(engine::Mesh::sphere(1.2f)),
    };
    const Vec4 colours[] = {{0.9f, 0.3f, 0.2f, 1}, {0.95f, 0.8f, 0.2f, 1}, {0.3f, 0.5f, 0.9f, 1}, {0.9f, 0.9f, 0.9f, 1}};
    std::shared_ptr<engine::Material> paints[4];
    for (int i = 0; i < 4; ++i) paints[i] = std::make_shared<engine::Material>(engine::Material{colours[i], nullptr, {}});
    for (int i = 0; i < 500; ++i) {
        engine::GameObject& piece = world.createObject("Piece");
        const float x = -60.0f + static_cast<float>(i % 25) * 5.0f, z = static_cast<float>(i / 25) * 6.0f;
        piece.transform().setPosition({x, 1.5f, z});
        piece.transform().setEulerAngles({0, static_cast<float>(i * 37 % 360), 0});
        piece.addComponent<engine::MeshRenderer>(shapes[i % 4], paints[(i / 4) % 4]);
    }
}

struct BenchGraphics {
    engine::Engine engine;
    engine::OffscreenGraphics graphics{1280, 720};
    BenchUi ui;
    BenchGraphics() {
        std::string why;
        if (!graphics.open(why)) {
            std::fprintf(stderr, "render_bench: %s\n", why.c_str());
            std::exit(1);
        }
    }
};

void drawFrames(benchmark::State& state, bool meshes, bool ui, bool shadows = true) {
    BenchGraphics bench;
    if (meshes) buildScene(bench.engine.world(), shadows);
    if (ui) bench.graphics.setUiLayer(&bench.ui);
    engine::Renderer& renderer = *bench.graphics.renderer();
    // The first frame uploads meshes and pictures; the budget is about the frames after it.
    renderer.drawFrame();
    renderer.finish();
    for (auto _ : state) {
        renderer.drawFrame();
        renderer.finish();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawn"] = renderer.stats().meshesDrawn;
    state.counters["casters"] = renderer.stats().shadowCasters;
    state.counters["calls"] = renderer.stats().meshDrawCalls;
    // The frame with its UI under the given name, the scene alone beside it as NAME-scene.png.
    if (const char* file = std::getenv("STUNTHAUL_BENCH_SHOT"); file && meshes && shadows) {
        std::filesystem::path path(file);
        if (!ui) path.replace_filename(path.stem().string() + "-scene" + path.extension().string());
        std::string why;
        engine::saveScreenshot(bench.graphics, path, why);
    }
}

void BM_Frame500MeshesAndFullUi(benchmark::State& state) { drawFrames(state, true, true); }
void BM_Frame500Meshes(benchmark::State& state) { drawFrames(state, true, false); }
void BM_Frame500MeshesNoShadows(benchmark::State& state) { drawFrames(state, true, false, false); }
void BM_FrameFullUiOnly(benchmark::State& state) { drawFrames(state, false, true); }
// What a frame costs with nothing in it: clearing, and waiting for the rasteriser's threads.
void BM_FrameEmpty(benchmark::State& state) { drawFrames(state, false, false); }

// Repetitions give the median, which the budget is set on.
BENCHMARK(BM_Frame500MeshesAndFullUi)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Frame500Meshes)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_Frame500MeshesNoShadows)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_FrameFullUiOnly)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_FrameEmpty)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
