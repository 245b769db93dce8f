// The script's services command: `ads fill RATE` sets the local test advert network's fill rate
// from now on (0 makes every load fail, 1 fills every one), so a failed load can be scripted. A load
// under way is decided when it ends, at the rate of that moment.
#include <fmt/format.h>

#include "app/GameSession.h"
#include "app/script/Script.h"
#include "engine/services/TestAdNetwork.h"

namespace app {

void AddServicesCommands(ScriptCommands& c) {
    c.Add("ads", {"ads fill RATE (the test advert network's fill rate, 0 to 1)",
                  [](const ScriptLine& l) -> std::optional<std::string> {
                      if (l.words.size() != 3 || l.words[1] != "fill") return "\"ads\" takes \"fill\" and a rate";
                      auto rate = ParseNumber(l.words[2]);
                      if (!rate || *rate < 0 || *rate > 1)
                          return fmt::format("\"{}\" is not a fill rate from 0 to 1", l.words[2]);
                      return std::nullopt;
                  },
                  [](ScriptContext& ctx, const ScriptLine& l) {
                      auto* network = dynamic_cast<engine::TestAdNetwork*>(&ctx.session.engine().ads());
                      if (!network) throw std::runtime_error("the game runs on no test advert network");
                      network->SetFillRate(static_cast<float>(*ParseNumber(l.words[2])));
                  }});
}

}  // namespace app
