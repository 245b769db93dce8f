// The script's screenshot command: a PNG of the frame as it stands, drawn offscreen at the screen's
// size, in a window or headless alike.
#include "app/GameSession.h"
#include "app/script/Script.h"
#include "engine/render/Screenshot.h"

namespace app {

void AddScreenshotCommands(ScriptCommands& c) {
    c.Add("screenshot", {"screenshot FILE",
                         [](const ScriptLine& l) -> std::optional<std::string> {
                             if (l.Rest(1).empty()) return "\"screenshot\" needs the PNG file to write";
                             return std::nullopt;
                         },
                         [](ScriptContext& ctx, const ScriptLine& l) {
                             // A renderer of its own: a script takes few screenshots, and none
                             // is kept running between them.
                             engine::Screenshot().Write(ctx.session.engine().world(), l.Rest(1));
                         }});
}

}  // namespace app
