// The script's interface command: `click NAME` presses and releases the pointer at the centre of
// the button whose object is named NAME, through the same queued pointer events as a finger, so the
// button hears exactly what a player's tap would send it. Like a key press, the click is delivered
// at the next frame.
//
// The button must be one a player could tap: shown, interactable (itself and every canvas group
// above it), with its centre on the screen and not covered there by another element. Buttons of
// one name may appear on several screens; the one that can be tapped is taken.
#include <optional>
#include <string>

#include <fmt/format.h>

#include "app/GameSession.h"
#include "app/script/Script.h"
#include "engine/core/GameObject.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"

namespace app {

namespace {

/// Where a player would tap `button`, or why they could not.
struct Tap {
    std::optional<engine::Vector2> point;
    std::string problem;
};

Tap TapOn(const engine::World& world, const engine::Button& button) {
    const engine::GameObject& object = button.gameObject();
    if (!button.isActiveAndEnabled() || engine::CanvasGroup::AlphaAt(object) <= 0.0f) return {{}, "is hidden"};
    if (!button.IsInteractable()) return {{}, "is not interactable"};
    const auto* rect = object.GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = rect ? rect->canvas() : nullptr;
    if (!canvas) return {{}, "is on no canvas"};
    const engine::Vector2 point = rect->screenRect().center();
    const engine::Vector2 screen = canvas->screenSize();
    if (!(point.x >= 0 && point.y >= 0 && point.x <= screen.x && point.y <= screen.y))
        return {{}, fmt::format("is off the screen (at {}, {})", point.x, point.y)};
    engine::Graphic* hit = engine::UiEventSystem::Raycast(world, point);
    if (!hit || engine::FindHandlerUpward<engine::IPointerClickHandler>(&hit->gameObject()) != &object)
        return {{}, fmt::format("is covered by \"{}\"", hit ? hit->gameObject().name.str() : std::string("nothing"))};
    return {point, ""};
}

/// The screen point of the tappable button named `name`; throws naming it and why when there is none.
engine::Vector2 ClickPoint(const engine::World& world, const std::string& name) {
    std::string problem;
    for (const engine::Button* button : world.FindAll<engine::Button>()) {
        if (button->gameObject().name != name) continue;
        Tap tap = TapOn(world, *button);
        if (tap.point) return *tap.point;
        if (problem.empty()) problem = tap.problem;
    }
    if (problem.empty()) throw std::runtime_error(fmt::format("there is no button named \"{}\"", name));
    throw std::runtime_error(
        fmt::format("there is no visible, interactable button named \"{}\" (the button {})", name, problem));
}

}  // namespace

void AddUiCommands(ScriptCommands& c) {
    c.Add("click", {"click NAME (the object name of a shown, interactable button)",
                    [](const ScriptLine& l) -> std::optional<std::string> {
                        if (l.words.size() != 2) return "\"click\" takes 1 argument";
                        return std::nullopt;
                    },
                    [](ScriptContext& ctx, const ScriptLine& l) {
                        engine::Engine& engine = ctx.session.engine();
                        const engine::Vector2 point = ClickPoint(engine.world(), l.words[1]);
                        engine.input().QueuePointerDown(point.x, point.y);
                        engine.input().QueuePointerUp(point.x, point.y);
                    }});
}

}  // namespace app
