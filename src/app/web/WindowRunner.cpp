// The browser's windowed run: the game on the page's canvas, played by touch or mouse. The page
// must hand control back to the browser after every animation frame (emscripten_set_main_loop), so
// each animation frame steps the shown frames that real time owes, of the fixed 1/60 s step at 60
// a second as the desktop window does (two fixed frames each at 2x): a battle played here plays
// back exactly. A few at most per animation frame, so that a busy machine or a tab coming back
// from the background slows the battle down instead of making it jump. Everything the loop holds
// lives on the heap, in the page's one BrowserGame, for as long as the page.
//
// The screen the game is told of is the canvas's drawing area, with the part of it that the
// view's safe area (CSS env(safe-area-inset-*), read by the page) leaves free. The page hidden
// (another tab, the phone's home screen) or left counts as the focus lost: a running battle
// pauses. Sound starts with the player's first touch (PageAudio). Reminders stay with the
// recording backend: a page cannot wake the phone once it is closed. Battles are recorded in
// memory only (the end screens' watch-replay control plays them, a shown frame per shown frame
// as the rest): the page cannot play a kept file back, and each would only take room in the
// browser's storage.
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
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/GameSession.h"
#include "app/StateDump.h"
#include "app/replay/BattleRecorder.h"
#include "app/replay/Recording.h"
#include "app/web/PageAudio.h"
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

// The shown frames one animation frame steps at most; a page further behind drops the rest.
constexpr int kMaxShownFramesPerAnimationFrame = 4;
// A shown frame counts as due this share of a period early, so that animation frames that come a
// little before their moment do not alternate between none and two.
constexpr double kEarlyShare = 0.2;
// Dots per inch of a CSS pixel: the page is laid out as on a phone, whose CSS pixel is about a
// 160th of an inch.
constexpr float kCssPixelsPerInch = 160.0f;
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
// The view's safe-area insets (index.html's #safe-area probe) that fall on the canvas, as shares of
// the canvas's shown width and height: left, right, top, bottom.
EM_JS(void, PageSafeInsets, (double* out), {
    var f = [0, 0, 0, 0];
    var probe = document.getElementById('safe-area');
    var r = Module.canvas.getBoundingClientRect();
    if (probe && r.width > 0 && r.height > 0) {
        var s = getComputedStyle(probe);
        var px = function(v) { return parseFloat(v) || 0; };
        f[0] = Math.max(0, px(s.paddingLeft) - r.left) / r.width;
        f[1] = Math.max(0, px(s.paddingRight) - (window.innerWidth - r.right)) / r.width;
        f[2] = Math.max(0, px(s.paddingTop) - r.top) / r.height;
        f[3] = Math.max(0, px(s.paddingBottom) - (window.innerHeight - r.bottom)) / r.height;
    }
    HEAPF64.set(f, out >> 3);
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

/// The screen of the canvas: its drawing area, its density, and what the view's safe area leaves.
engine::ScreenDescription PageScreen(engine::PixelSize drawn, const Placement& place) {
    const double cssWidth = std::max(place.window.width * place.shown, 1.0);
    engine::ScreenDescription screen =
        engine::ScreenDescription::Whole(drawn, kCssPixelsPerInch * static_cast<float>(drawn.width / cssWidth));
    double inset[4] = {};  // left, right, top, bottom
    PageSafeInsets(inset);
    const auto w = static_cast<float>(drawn.width), h = static_cast<float>(drawn.height);
    const float left = std::round(static_cast<float>(inset[0]) * w), right = std::round(static_cast<float>(inset[1]) * w);
    const float top = std::round(static_cast<float>(inset[2]) * h), bottom = std::round(static_cast<float>(inset[3]) * h);
    screen.safeArea = {left, bottom, std::max(w - left - right, 0.0f), std::max(h - top - bottom, 0.0f)};
    return screen;
}

/// How many shown frames real time owes, from the browser's animation-frame times.
class FramePacer {
public:
    explicit FramePacer(double nowMs) : _lastMs(nowMs) {}

    int Due(double nowMs, int frameRate) {
        const double period = 1000.0 / (frameRate > 0 ? frameRate : 60);
        _owedMs += std::max(nowMs - _lastMs, 0.0);
        _lastMs = nowMs;
        int due = static_cast<int>(_owedMs / period + kEarlyShare);
        if (due > kMaxShownFramesPerAnimationFrame) {
            due = kMaxShownFramesPerAnimationFrame;
            _owedMs = 0;  // what is further behind is not caught up
        } else {
            _owedMs -= due * period;
        }
        return due;
    }

private:
    double _lastMs;
    double _owedMs = 0;
};

struct BrowserGame {
    std::unique_ptr<engine::WindowBackend> window;
    std::unique_ptr<GameSession> session;
    engine::WindowInput input;
    engine::FrameDrawer drawer;
    PageAudio* audio = nullptr;  // the engine's
    FramePacer pacer{0};
    // Only the last shown frame of an animation frame is drawn: the others would never be seen.
    bool drawing = true;
    bool hasFocus = true;
    bool saveWritten = false;
    bool stopped = false;
    // Milliseconds each animation frame that stepped took, the last kFrameTimeWindow of them.
    double frameMs[kFrameTimeWindow] = {};
    int frames = 0;

    void SyncSaves() {
        saveWritten = false;
        PageSyncSaves();
    }

    /// The focus as the window and the page's visibility report it; the game hears of changes only.
    void SetFocus(bool focus) {
        if (focus == hasFocus || stopped) return;
        hasFocus = focus;
        session->SkipWatch();  // the replay's frames are not the player's: the run hears of it
        session->engine().NotifyFocus(focus);
    }

    /// The canvas follows the view; the game's screen follows the canvas.
    void FollowPage() {
        engine::Engine& engine = session->engine();
        const Placement place = PagePlacement();
        if (place.window != window->windowSize()) {
            window->Resize(place.window);
            PageShrink(place.shown);
        }
        if (const engine::ScreenDescription screen = PageScreen(window->size(), place); screen != engine.screen())
            engine.SetScreen(screen);
    }

    void Frame() {
        if (stopped) return;
        engine::Engine& engine = session->engine();
        const double start = emscripten_get_now();
        // While a replay is watched, the player's input is not the replay's: a press skips it.
        engine::InputState pressed;
        const bool watching = session->watching();
        engine::WindowEvents events = input.Pump(*window, watching ? &pressed : &engine.input());
        if (watching && GameSession::SkipsWatch(pressed)) session->SkipWatch();
        for (bool focus : events.focusChanges) SetFocus(focus);
        audio->Wake();
        FollowPage();
        const int due = pacer.Due(start, engine.clock().targetFrameRate);
        for (int i = 0; i < due && !stopped; ++i) {
            drawing = i + 1 == due;
            if (session->watching()) {
                session->WatchFrame(true);  // a watch-replay request began it
                continue;
            }
            engine.StepShownFrame();  // step 6 draws and shows
            session->HandleRequests();
        }
        if (saveWritten) SyncSaves();
        if (due > 0) frameMs[frames++ % kFrameTimeWindow] = emscripten_get_now() - start;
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

EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void* game) {
    // A hidden page gets no animation frames: the game hears of it now, not at the next frame.
    try {
        static_cast<BrowserGame*>(game)->SetFocus(!event->hidden);
    } catch (const std::exception& e) {
        static_cast<BrowserGame*>(game)->Stop(fmt::format("the game stopped: {}", e.what()));
    }
    return false;
}

/// Earlier pages kept every battle in the profile, and so in the browser's storage; none can be
/// played back here, so they go (only the game's battle files).
void ForgetKeptBattles(const std::filesystem::path& profile) {
    std::error_code ec;
    for (const std::filesystem::path& file : KeptBattles(profile / "replays")) std::filesystem::remove(file, ec);
    std::filesystem::remove(profile / "replays", ec);  // only when empty
}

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
    config.keepRecordings = false;
    BrowserGame* game = page.get();
    config.onSaveWritten = [game] { game->saveWritten = true; };
    config.makeAudio = [game] {
        auto audio = std::make_unique<PageAudio>();
        game->audio = audio.get();
        return audio;
    };
    try {
        page->session = std::make_unique<GameSession>(config);
    } catch (const content::ContentError& e) {
        return fail(fmt::format("bad content: {}", e.what()));
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    page->session->watchInSteps = true;
    engine::Engine& engine = page->session->engine();
    ForgetKeptBattles(*config.profileFolder);
    engine.renderHook = [game] {
        if (!game->drawing) return;
        game->drawer.Draw(game->session->engine().world(), *game->window);
        game->window->EndFrame();
    };
    game->FollowPage();
    try {
        page->session->Start();
    } catch (const std::exception& e) {
        return fail(fmt::format("the game stopped: {}", e.what()));
    }
    if (game->saveWritten) game->SyncSaves();
    game->pacer = FramePacer(emscripten_get_now());
    emscripten_set_visibilitychange_callback(game, false, OnVisibilityChange);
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
/// drawing area's size and the average milliseconds an animation frame that stepped took to step
/// its shown frames and draw the last.
EMSCRIPTEN_KEEPALIVE const char* dicesiege_targets() {
    static std::string text;
    if (!app::thePage) return "";
    nlohmann::ordered_json places = app::Targets(app::thePage->session->engine());
    places["frameMs"] = app::thePage->AverageFrameMs();
    text = places.dump();
    return text.c_str();
}

/// Test aids, as a script says them: `spawn TEMPLATE player|enemy COUNT` (for measuring) and
/// `click NAME` (a tap on a shown button). Returns an empty text when done, else what was wrong.
EMSCRIPTEN_KEEPALIVE const char* dicesiege_aid(const char* line) {
    static std::string error;
    error.clear();
    if (!app::thePage) return "the game is not running";
    if (!line || !*line) return "no line given";
    try {
        const app::ScriptCommands& commands = app::ScriptCommands::Standard();
        app::Script script = app::Script::Parse(line, "page", commands);
        app::ScriptContext context{*app::thePage->session, script.name};
        for (const app::ScriptLine& l : script.lines) {
            if (l.words[0] != "spawn" && l.words[0] != "click")
                throw std::runtime_error("only spawn and click lines are taken here");
            commands.Find(l.words[0])->run(context, l);
        }
    } catch (const std::exception& e) {
        error = e.what();
    }
    return error.c_str();
}

/// The battle in progress as recorded up to now, in the recording file's form (a test plays it
/// back natively); empty before the first battle.
EMSCRIPTEN_KEEPALIVE const char* dicesiege_recording() {
    static std::string text;
    text.clear();
    app::BattleRecorder* recorder = app::thePage ? app::thePage->session->recorder() : nullptr;
    if (!recorder || !recorder->current()) return "";
    app::Recording battle = *recorder->current();
    battle.endFrame = recorder->battleFrame();
    battle.quit = false;
    text = app::RecordingText(battle);
    return text.c_str();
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
