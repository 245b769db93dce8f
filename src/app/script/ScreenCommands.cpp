// The script's screen command: `rotate` turns the device a quarter round, as a player turning the
// phone does: width and height swap and the safe area turns with the screen, from the next frame
// on. The camera's sizing and every safe-area panel follow it there; the camera fits the
// battlefield again.
#include "app/GameSession.h"
#include "app/script/Script.h"

namespace app {

void AddScreenCommands(ScriptCommands& c) {
    c.Add("rotate", {"rotate",
                     [](const ScriptLine& l) -> std::optional<std::string> {
                         if (l.words.size() != 1) return "\"rotate\" takes nothing after it";
                         return std::nullopt;
                     },
                     [](ScriptContext& ctx, const ScriptLine&) {
                         engine::Engine& engine = ctx.session.engine();
                         engine.SetScreen(engine.screen().Rotated());
                     }});
}

}  // namespace app
