// The script's player roads on the dice bar and the card spots. Each produces the pointer events a
// finger would, queued with the engine's input at the screen place of its target (a bar die through
// its interface rectangle, a card spot or the card background through the main camera), and plays
// them over the frames the gesture lasts:
//
//   press die I              pointer down on bar die I (the pointer stays held)       1 frame
//   release                  pointer up where the pointer is                          1 frame
//   pointer X Y              pointer moves to screen pixels (X, Y)                    1 frame
//   tap spot J               finger down on card spot J, then up there                2 frames
//   drag die I to spot J     press on die I, moves in steps to spot J, release there   2 + steps
//   drag die I to background the same, ending on the background behind the spots
//
// Dice are numbered in bar order, spots in the order the deck fills them, both from 0. A target the
// scene does not hold (a die or spot index out of range, no camera to find a spot with) stops the
// run with the line's number and the reason. The autoplay bot plays through these same commands.
#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "app/GameSession.h"
#include "app/script/Script.h"
#include "app/script/Targets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "game/cards/DeckManager.h"
#include "game/cards/WorlCardSpotController.h"
#include "game/cards/WorldCardBackgroundController.h"
#include "game/dice/DiceController.h"
#include "game/dice/RessourceManager.h"

namespace app {

namespace {

using engine::Vector2;
using engine::Vector3;

/// Moves a drag takes from the die to its target, one a frame.
constexpr int kDragSteps = 5;
/// How far off the screen a `pointer` may go, in pixels (a finger can only touch the screen, a
/// mouse can leave the window; both stay far inside this).
constexpr double kPointerReach = 100000;
/// The grid of screen points searched for a place where the pointer lands on the background.
constexpr int kBackgroundColumns = 27;
constexpr int kBackgroundRows = 48;

std::optional<std::string> Words(const ScriptLine& l, size_t count, const char* shape) {
    if (l.words.size() != count) return fmt::format("expected \"{}\"", shape);
    return std::nullopt;
}

std::optional<std::string> Index(const std::string& word, const char* what) {
    auto i = ParseInt(word);
    if (!i || *i < 0) return fmt::format("\"{}\" is not a {} number (0, 1, 2, ...)", word, what);
    return std::nullopt;
}

// --- the targets' places on the screen -------------------------------------------------------

bool IsBackground(const engine::GameObject& object) {
    return object.GetComponentInParent<game::WorldCardBackgroundController>() != nullptr;
}

/// The screen point nearest the screen's middle where the pointer lands on the card background:
/// not over the interface, and with the background the first thing the ray meets.
Vector2 BackgroundPoint() {
    engine::World& world = engine::Engine::Current().world();
    if (world.FindAll<game::WorldCardBackgroundController>().empty())
        throw std::runtime_error("the scene holds no card background");
    const engine::Camera& camera = MainCamera("the card background");
    const float width = static_cast<float>(camera.pixelWidth());
    const float height = static_cast<float>(camera.pixelHeight());
    const Vector2 middle{width / 2, height / 2};
    std::optional<Vector2> best;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (int row = 0; row < kBackgroundRows; ++row) {
        for (int column = 0; column < kBackgroundColumns; ++column) {
            const Vector2 p{(static_cast<float>(column) + 0.5f) * width / kBackgroundColumns,
                            (static_cast<float>(row) + 0.5f) * height / kBackgroundRows};
            const Vector2 d = p - middle;
            const float distance = d.x * d.x + d.y * d.y;
            if (distance >= bestDistance || engine::UiEventSystem::IsPointerOverUI(world, p)) continue;
            auto hit = engine::Physics::Raycast(world, camera.ScreenPointToRay({p.x, p.y, 0}));
            if (!hit || !IsBackground(hit->gameObject())) continue;
            best = p;
            bestDistance = distance;
        }
    }
    if (!best) throw std::runtime_error("the card background is nowhere on the screen");
    return *best;
}

// --- the gestures ----------------------------------------------------------------------------

engine::InputState& Input(ScriptContext& ctx) { return ctx.session.engine().input(); }

void Frame(ScriptContext& ctx) { ctx.session.RunFrames(1); }

void Press(ScriptContext& ctx, Vector2 p) {
    Input(ctx).QueuePointerDown(p.x, p.y);
    Frame(ctx);
}

void Release(ScriptContext& ctx, Vector2 p) {
    Input(ctx).QueuePointerUp(p.x, p.y);
    Frame(ctx);
}

void Drag(ScriptContext& ctx, Vector2 from, Vector2 to) {
    Press(ctx, from);
    for (int step = 1; step <= kDragSteps; ++step) {
        const float t = static_cast<float>(step) / kDragSteps;
        const Vector2 p = from + (to - from) * t;
        Input(ctx).QueuePointerMove(p.x, p.y);
        Frame(ctx);
    }
    Release(ctx, to);
}

}  // namespace

void AddCardsCommands(ScriptCommands& c) {
    c.Add("press", {"press die I (pointer down on bar die I; the pointer stays held)",
                    [](const ScriptLine& l) -> std::optional<std::string> {
                        if (auto e = Words(l, 3, "press die I")) return e;
                        if (l.words[1] != "die") return fmt::format("\"press\" takes a die, not \"{}\"", l.words[1]);
                        return Index(l.words[2], "die");
                    },
                    [](ScriptContext& ctx, const ScriptLine& l) { Press(ctx, DiePoint(*ParseInt(l.words[2]))); }});
    c.Add("release", {"release (pointer up where the pointer is)",
                      [](const ScriptLine& l) { return Words(l, 1, "release"); },
                      [](ScriptContext& ctx, const ScriptLine&) { Release(ctx, Input(ctx).pointerPosition()); }});
    c.Add("pointer", {fmt::format("pointer X Y (screen pixels from the bottom-left corner, within {})", kPointerReach),
                      [](const ScriptLine& l) -> std::optional<std::string> {
                          if (auto e = Words(l, 3, "pointer X Y")) return e;
                          for (size_t i = 1; i <= 2; ++i) {
                              auto v = ParseNumber(l.words[i]);
                              if (!v || std::fabs(*v) > kPointerReach)
                                  return fmt::format("\"{}\" is not a screen coordinate", l.words[i]);
                          }
                          return std::nullopt;
                      },
                      [](ScriptContext& ctx, const ScriptLine& l) {
                          Input(ctx).QueuePointerMove(static_cast<float>(*ParseNumber(l.words[1])),
                                                      static_cast<float>(*ParseNumber(l.words[2])));
                          Frame(ctx);
                      }});
    c.Add("tap", {"tap spot J (finger down and up on card spot J)",
                  [](const ScriptLine& l) -> std::optional<std::string> {
                      if (auto e = Words(l, 3, "tap spot J")) return e;
                      if (l.words[1] != "spot") return fmt::format("\"tap\" takes a spot, not \"{}\"", l.words[1]);
                      return Index(l.words[2], "spot");
                  },
                  [](ScriptContext& ctx, const ScriptLine& l) {
                      const Vector2 p = SpotPoint(*ParseInt(l.words[2]));
                      Press(ctx, p);
                      Release(ctx, p);
                  }});
    c.Add("drag", {"drag die I to spot J | drag die I to background",
                   [](const ScriptLine& l) -> std::optional<std::string> {
                       const bool toSpot = l.words.size() == 6;
                       if (l.words.size() != 5 && !toSpot) return "expected \"drag die I to spot J\" or \"drag die I to background\"";
                       if (l.words[1] != "die" || l.words[3] != "to")
                           return "expected \"drag die I to spot J\" or \"drag die I to background\"";
                       if (auto e = Index(l.words[2], "die")) return e;
                       if (toSpot) {
                           if (l.words[4] != "spot") return fmt::format("a die is dragged to a spot, not \"{}\"", l.words[4]);
                           return Index(l.words[5], "spot");
                       }
                       if (l.words[4] != "background")
                           return fmt::format("a die is dragged to a spot or the background, not \"{}\"", l.words[4]);
                       return std::nullopt;
                   },
                   [](ScriptContext& ctx, const ScriptLine& l) {
                       const Vector2 from = DiePoint(*ParseInt(l.words[2]));
                       const Vector2 to = l.words.size() == 6 ? SpotPoint(*ParseInt(l.words[5])) : BackgroundPoint();
                       Drag(ctx, from, to);
                   }});
}

}  // namespace app
