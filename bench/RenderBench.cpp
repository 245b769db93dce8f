// Drawing a battle-sized frame at 540 x 960: 300 units (a body and a two-part health bar each,
// their hit points as world text every tenth), a dice bar and a progress fill on the interface.
// The software renderer offscreen, the accelerated one in a hidden window where there is a display,
// and start-up to the first drawn frame. Then a real battle of many living units, fighting, drawn
// whole by the software renderer.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchBattle.h"
#include "app/GameSession.h"
#include "engine/core/Engine.h"
#include "engine/render/Render.h"
#include "engine/ui/Ui.h"

namespace {

using namespace engine;

constexpr int kUnits = 300;

/// A battle's worth of looks, without the battle's rules.
class BattleLooks {
public:
    BattleLooks() {
        World& world = engine.world();
        GameObject& cameraObject = world.CreateObject("Camera");
        cameraObject.transform().SetLocalPosition({0, 0, -20});
        auto& camera = cameraObject.AddComponent<Camera>();
        camera.isMain = camera.orthographic = true;
        camera.SetOrthographicSize(16);
        for (int i = 0; i < kUnits; ++i) {
            GameObject& unit = world.CreateObject("Unit");
            unit.transform().SetLocalPosition({float(i % 20) * 0.9f - 8.5f, float(i / 20) * 1.8f - 13.0f, 0});
            Material material;
            material.color = i % 2 ? Color{0.25f, 0.5f, 0.95f, 1} : Color{0.9f, 0.3f, 0.25f, 1};
            unit.AddComponent<Renderer>(material);
            unit.AddComponent<ShapeRenderer>(
                ShapeDef{.kind = i % 3 ? ShapeKind::Circle : ShapeKind::Polygon, .size = {0.8f, 0.8f}});
            AddBar(world, unit, {0.1f, 0.1f, 0.1f, 1}, 1.0f, 0.0f);
            AddBar(world, unit, {0.3f, 0.9f, 0.3f, 1}, 0.7f, -0.15f);
            if (i % 10 == 0)
                world.CreateObject("Hp", &unit.transform()).AddComponent<WorldText>(std::to_string(i)).size = 0.4f;
        }
        Canvas& canvas = world.CreateObject("Canvas").AddComponent<Canvas>();
        canvas.gameObject().AddComponent<CanvasScaler>().SetReferenceResolution({1080, 1920});
        for (int d = 0; d < 5; ++d) {
            RectTransformDef slot{.anchorMin = {0, 0}, .anchorMax = {0, 0}, .sizeDelta = {160, 160}};
            slot.anchoredPosition = {140.0f + 200.0f * float(d), 120};
            GameObject& die = Element(world, canvas, slot);
            die.AddComponent<Image>().sprite = "roundedRect";
            RectTransform& dieRect = *die.GetComponent<RectTransform>();
            auto& dial = Element(world, dieRect, {.sizeDelta = {140, 140}}).AddComponent<Image>();
            dial.sprite = "ring";
            dial.type = ImageType::Filled;
            dial.fillMethod = FillMethod::Radial360;
            dial.SetFillAmount(0.2f * float(d + 1));
            auto& value = Element(world, dieRect, {}).AddComponent<Text>(std::to_string(d + 1));
            value.fontSize = 64;
        }
        RectTransformDef top{.anchorMin = {0, 1}, .anchorMax = {1, 1}, .anchoredPosition = {0, -60}};
        top.sizeDelta = {-200, 40};
        auto& fill = Element(world, canvas, top).AddComponent<Image>();
        fill.type = ImageType::Filled;
        fill.SetFillAmount(0.6f);
    }

    Engine engine;

private:
    static void AddBar(World& world, GameObject& unit, Color color, float width, float dx) {
        GameObject& bar = world.CreateObject("Bar", &unit.transform());
        bar.transform().SetLocalPosition({dx, 0.6f, 0});
        auto& shape = bar.AddComponent<ShapeRenderer>(ShapeDef{.kind = ShapeKind::Rectangle, .size = {width, 0.12f}});
        shape.color = color;
        shape.sortingOrder = 1;
    }
    static GameObject& Element(World& world, RectTransform& parent, const RectTransformDef& def) {
        GameObject& o = world.CreateObject("Element", &parent.transform());
        o.AddComponent<RectTransform>().Place(def);
        return o;
    }
};

void DrawFrames(benchmark::State& state, RenderBackend& backend) {
    BattleLooks looks;
    FrameDrawer drawer;
    for (auto _ : state) {
        drawer.Draw(looks.engine.world(), backend);
        backend.EndFrame();
    }
}

void BM_SoftwareFrame(benchmark::State& state) {
    OffscreenBackend backend({540, 960});
    DrawFrames(state, backend);
}
BENCHMARK(BM_SoftwareFrame)->Unit(benchmark::kMillisecond);

void BM_AcceleratedFrame(benchmark::State& state) {
    std::unique_ptr<WindowBackend> window;
    try {
        window = std::make_unique<WindowBackend>(WindowSettings{.vsync = false, .hidden = true});
    } catch (const RenderError& e) {
        state.SkipWithError(e.what());
        return;
    }
    state.SetLabel(window->driverName() +
                   (window->accelerated() ? " (accelerated)" : " (software: no accelerated renderer here)"));
    DrawFrames(state, *window);
}
BENCHMARK(BM_AcceleratedFrame)->Unit(benchmark::kMillisecond);

/// The drawing alone, without any backend: the cost of walking the world into a draw list.
void BM_BuildDrawList(benchmark::State& state) {
    BattleLooks looks;
    FrameDrawer drawer;
    for (auto _ : state) benchmark::DoNotOptimize(drawer.Build(looks.engine.world()).commands().size());
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMillisecond);

/// From nothing to the first frame on screen: content, save data in memory, the first scene, the
/// renderer with its font, one frame stepped and drawn.
void BM_StartupToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        app::SessionConfig config;
        config.contentFolder = DICESIEGE_CONTENT_DIR;
        app::GameSession session(config);
        OffscreenBackend backend({540, 960});
        FrameDrawer drawer;
        session.Start();
        ApplyScreenSize(session.engine().world(), backend.size());
        session.RunFrames(1);
        drawer.Draw(session.engine().world(), backend);
        benchmark::DoNotOptimize(backend.ReadPixels().rgba.data());
    }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond);

/// A real battle of `count` living units that have fought for a few seconds (bodies, outlines,
/// health bars and the battle's interface), as the screenshots draw it.
class DrawnBattle {
public:
    explicit DrawnBattle(int count) {
        _battle.Spawn(count);
        _battle.session().RunFrames(240);
    }
    World& world() { return _battle.session().engine().world(); }

private:
    bench::BenchBattle _battle;
};

/// Building the draw list of a battle frame and drawing it with the software renderer: the whole
/// cost of a frame's picture (BM_BattleDrawList below is the first part of it, measured alone).
void BM_BattleSoftwareFrame(benchmark::State& state) {
    DrawnBattle battle(static_cast<int>(state.range(0)));
    OffscreenBackend backend({540, 960});
    ApplyScreenSize(battle.world(), backend.size());
    FrameDrawer drawer;
    for (auto _ : state) {
        drawer.Draw(battle.world(), backend);
        backend.EndFrame();
    }
}
BENCHMARK(BM_BattleSoftwareFrame)->Arg(1000)->Unit(benchmark::kMillisecond);

/// Building the draw list of a battle frame alone.
void BM_BattleDrawList(benchmark::State& state) {
    DrawnBattle battle(static_cast<int>(state.range(0)));
    ApplyScreenSize(battle.world(), {540, 960});
    FrameDrawer drawer;
    for (auto _ : state) benchmark::DoNotOptimize(drawer.Build(battle.world()).commands().size());
}
BENCHMARK(BM_BattleDrawList)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
