// The browser's windowed run: the game on the page's canvas, played by touch or mouse, stepped
// with the real frame time by the browser's animation frames (emscripten_set_main_loop), since a
// page must hand control back to the browser after every frame. Everything the loop holds lives on
// the heap, in the page's one BrowserGame, for as long as the page.
//
// The save data is the usual SQLite store, in a profile folder that the page (web/pre.js) mounts on
// the browser's IndexedDB and fills from it before the game starts. Writes land in memory first;
// after every frame that wrote, the page copies the folder to IndexedDB (one copy at a time, a
// write during a copy asks for one more), and again on pagehide.
//
// The page talks to the game through a few exported functions: the state dump and the screen
// places of the dice and card spots (for its test), a spawn for measuring, and pagehide.
#include "app/WindowRunner.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/GameSession.h"
#include "app/StateDump.h"
#include "app/script/Script.h"
#include "app/script/Targets.h"
#include "engine/core/Engine.h"
#include "engine/render/FrameDrawer.h"
#include "engine/render/ScreenSize.h"
#include "engine/render/WindowBackend.h"
#include "engine/render/WindowInput.h"
#include "game/dice/RessourceManager.h"
#include "game/cards/DeckManager.h"

namespace app {

namespace {

// A frame that took longer (the tab was in the background) is stepped as this long, so the battle
// slows down instead of jumping.
constexpr double kMaxFrameSeconds = 0.1;
// The game is portrait: on a wider view it keeps this width to height and stands in the middle.
constexpr double kPortraitAspect = 9.0 / 16.0;
// The interface is laid out in pixels for a drawing area at least this wide (the portrait
// reference); a smaller one (a desktop window at one device pixel per CSS pixel) is drawn this
// wide and shown scaled down, so that nothing falls off its sides.
constexpr double kMinDrawingWidth = 540;
// Frames over which the page's frame time is averaged.
constexpr int kFrameTimeWindow = 120;

// The page's own functions (index.html and web/pre.js define them).
EM_JS(void, PageFatal, (const char* text), { if (Module.dicesiegeFatal) Module.dicesiegeFatal(UTF8ToString(text)); });
EM_JS(void, PageSyncSaves, (), { if (Module.dicesiegeSyncSaves) Module.dicesiegeSyncSaves(); });
EM_JS(void, PageStarted, (), { if (Module.dicesiegeStarted) Module.dicesiegeStarted(); });
EM_JS(int, PageWidth, (), { return window.innerWidth | 0; });
EM_JS(int, PageHeight, (), { return window.innerHeight | 0; });
EM_JS(void, PageShrink, (double factor), {
    Module.canvas.style.transform = 'translate(-50%, -50%) scale(' + factor + ')';
});

/// Tells the page of a failure that stops the game; the page shows it in words.
void ShowFatal(const std::string& text) { PageFatal(text.c_str()); }

/// Where the game stands on the page: the window's size in CSS pixels (SDL draws it at the
/// device's pixel density) and the factor the page shows it at.
struct Placement {
    engine::PixelSize window;
    double shown = 1;
};

/// The view fitted to portrait, grown where its drawing area would be narrower than the layout's.
Placement PagePlacement() {
    const double height = std::max(PageHeight(), 1);
    const double width = std::min(static_cast<double>(std::max(PageWidth(), 1)), height * kPortraitAspect);
    const double grow = std::max(1.0, kMinDrawingWidth / (width * emscripten_get_device_pixel_ratio()));
    return {{std::max(static_cast<int>(width * grow + 0.5), 1), std::max(static_cast<int>(height * grow + 0.5), 1)},
            1 / grow};
}

struct BrowserGame {
    std::unique_ptr<engine::WindowBackend> window;
    std::unique_ptr<GameSession> session;
    engine::WindowInput input;
    engine::FrameDrawer drawer;
    double lastFrameMs = 0;
    bool saveWritten = false;
    bool stopped = false;
    // Milliseconds each frame took to step and draw, the last kFrameTimeWindow of them.
    double frameMs[kFrameTimeWindow] = {};
    int frames = 0;

    void SyncSaves() {
        saveWritten = false;
        PageSyncSaves();
    }

    void Frame() {
        if (stopped) return;
        engine::Engine& engine = session->engine();
        const double start = emscripten_get_now();
        engine::WindowEvents events = input.Pump(*window, &engine.input());
        for (bool hasFocus : events.focusChanges) engine.NotifyFocus(hasFocus);
        if (const Placement place = PagePlacement(); place.window != window->windowSize()) {
            window->Resize(place.window);
            PageShrink(place.shown);
        }
        engine::ApplyScreenSize(engine.world(), window->size());
        const double seconds = std::clamp((start - lastFrameMs) / 1000.0, 0.0, kMaxFrameSeconds);
        lastFrameMs = start;
        engine.Step(static_cast<float>(seconds));  // step 6 draws and shows
        if (saveWritten) SyncSaves();
        frameMs[frames++ % kFrameTimeWindow] = emscripten_get_now() - start;
    }

    void Stop(const std::string& why) {
        stopped = true;
        emscripten_cancel_main_loop();
        ShowFatal(why);
    }

    double AverageFrameMs() const {
        const int count = std::min(frames, kFrameTimeWindow);
        double sum = 0;
        for (int i = 0; i < count; ++i) sum += frameMs[i];
        return count ? sum / count : 0;
    }
};

BrowserGame* thePage = nullptr;

void RunFrame(void* game) {
    auto* page = static_cast<BrowserGame*>(game);
    try {
        page->Frame();
    } catch (const std::exception& e) {
        page->Stop(fmt::format("the game stopped: {}", e.what()));
    }
}

/// The dump and the targets' places, as the page's test reads them; null while there is none.
nlohmann::ordered_json Targets(engine::Engine& engine) {
    nlohmann::ordered_json places;
    const engine::PixelSize area = engine::CurrentScreenSize(engine.world());
    places["screen"] = {area.width, area.height};
    auto add = [&](const std::string& name, auto point) {
        try {
            const engine::Vector2 p = point();
            places[name] = {p.x, p.y};
        } catch (const std::exception&) {
            places[name] = nullptr;
        }
    };
    const auto* bar = game::RessourceManager::TryInstance();
    for (size_t i = 0; bar && i < bar->dices.size(); ++i) add(fmt::format("die{}", i), [i] { return DiePoint(int(i)); });
    const auto* deck = game::DeckManager::TryInstance();
    for (size_t i = 0; deck && i < deck->worldCardPosition.size(); ++i)
        add(fmt::format("spot{}", i), [i] { return SpotPoint(int(i)); });
    return places;
}

}  // namespace

int RunWindow(const Options& options, const std::filesystem::path& executable, std::ostream&, std::ostream& err) {
    auto fail = [&err](const std::string& text) {
        err << "dicesiege: " << text << "\n";
        ShowFatal(text);
        return 2;
    };
    if (options.script || options.autoplay || options.campaign || options.screenshot || options.dump)
        return fail("the page plays the game itself; scripts, the bot, dumps and screenshots run headless");
    // The browser's canvas is the only display; SDL is told so rather than left to look for one.
    setenv("SDL_VIDEODRIVER", "emscripten", 0);
    auto page = std::make_unique<BrowserGame>();
    try {
        engine::WindowSettings settings;
        const Placement place = PagePlacement();
        settings.size = place.window;
        page->window = std::make_unique<engine::WindowBackend>(settings);
        PageShrink(place.shown);
    } catch (const engine::RenderError& e) {
        return fail(e.what());
    }
    SessionConfig config;
    config.seed = options.seed;
    config.profileFolder = options.profile ? *options.profile : DefaultProfileFolder();
    config.contentFolder = options.content ? *options.content : DefaultContentFolder(executable);
    config.echoInfo = options.verbose;
    BrowserGame* game = page.get();
    config.onSaveWritten = [game] { game->saveWritten = true; };
    try {
        page->session = std::make_unique<GameSession>(config);
    } catch (const content::ContentError& e) {
        return fail(fmt::format("bad content: {}", e.what()));
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    engine::Engine& engine = page->session->engine();
    engine.renderHook = [game] {
        game->drawer.Draw(game->session->engine().world(), *game->window);
        game->window->EndFrame();
    };
    try {
        page->session->Start();
    } catch (const std::exception& e) {
        return fail(fmt::format("the game stopped: {}", e.what()));
    }
    if (game->saveWritten) game->SyncSaves();
    game->lastFrameMs = emscripten_get_now();
    thePage = page.release();  // kept for as long as the page
    PageStarted();
    // The browser calls the frame at its own pace; this call does not come back.
    emscripten_set_main_loop_arg(RunFrame, thePage, 0, true);
    return 0;
}

}  // namespace app

extern "C" {

/// The state dump, as the scripts' `dump` writes it; empty before the game runs.
EMSCRIPTEN_KEEPALIVE const char* dicesiege_state() {
    static std::string text;
    text = app::thePage ? app::DumpText(app::thePage->session->engine()) : "";
    return text.c_str();
}

/// Where the dice and card spots are, in drawing-area pixels from the bottom left, with the
/// drawing area's size and the average milliseconds a frame took to step and draw.
EMSCRIPTEN_KEEPALIVE const char* dicesiege_targets() {
    static std::string text;
    if (!app::thePage) return "";
    nlohmann::ordered_json places = app::Targets(app::thePage->session->engine());
    places["frameMs"] = app::thePage->AverageFrameMs();
    text = places.dump();
    return text.c_str();
}

/// A test aid for measuring: `spawn TEMPLATE player|enemy COUNT`, as a script says it. Returns
/// an empty text when done, else what was wrong.
EMSCRIPTEN_KEEPALIVE const char* dicesiege_spawn(const char* line) {
    static std::string error;
    error.clear();
    if (!app::thePage) return "the game is not running";
    if (!line || !*line) return "no line given";
    try {
        const app::ScriptCommands& commands = app::ScriptCommands::Standard();
        app::Script script = app::Script::Parse(line, "page", commands);
        app::ScriptContext context{*app::thePage->session, script.name};
        for (const app::ScriptLine& l : script.lines) {
            if (l.words[0] != "spawn") throw std::runtime_error("only spawn lines are taken here");
            commands.Find("spawn")->run(context, l);
        }
    } catch (const std::exception& e) {
        error = e.what();
    }
    return error.c_str();
}

/// The page is going away: when it will not come back (not kept for the back button), the
/// application-quit notifications run and the game stops; either way the saves are copied out.
EMSCRIPTEN_KEEPALIVE void dicesiege_pagehide(int persisted) {
    app::BrowserGame* page = app::thePage;
    if (!page) return;
    if (!persisted && !page->stopped) {
        page->stopped = true;
        emscripten_cancel_main_loop();
        try {
            page->session->Quit();
        } catch (const std::exception& e) {
            app::ShowFatal(fmt::format("the game could not finish: {}", e.what()));
        }
    }
    page->SyncSaves();
}

}  // extern "C"
