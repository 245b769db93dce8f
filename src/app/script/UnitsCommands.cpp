// The script's units command: `spawn TEMPLATE player|enemy COUNT`. It is a test aid for arranging a
// battle, not a road a player has: it sets out COUNT units of a fighting-unit template in rows in
// front of the side's base, as a spawn card or a wave step would.
#include <fmt/format.h>

#include "app/GameSession.h"
#include "app/script/Script.h"
#include "content/UnitsLoader.h"
#include "game/units/UnitsManager.h"

namespace app {

namespace {
/// More would only slow a test down; a battle never sets out this many at once.
constexpr int kMaxSpawnCount = 500;
}  // namespace

void AddUnitsCommands(ScriptCommands& c) {
    c.Add("spawn",
          {fmt::format("spawn TEMPLATE player|enemy COUNT (a test aid: COUNT units from 1 to {} in rows in front "
                       "of the side's base)",
                       kMaxSpawnCount),
           [](const ScriptLine& l) -> std::optional<std::string> {
               if (l.words.size() != 4) return "\"spawn\" takes 3 arguments";
               if (l.words[2] != "player" && l.words[2] != "enemy")
                   return fmt::format("the side is \"player\" or \"enemy\", not \"{}\"", l.words[2]);
               auto count = ParseInt(l.words[3]);
               if (!count || *count < 1 || *count > kMaxSpawnCount)
                   return fmt::format("\"{}\" is not a count from 1 to {}", l.words[3], kMaxSpawnCount);
               return std::nullopt;
           },
           [](ScriptContext& ctx, const ScriptLine& l) {
               auto unit = ctx.session.assets().units->FindUnit(l.words[1]);
               if (!unit)
                   throw std::runtime_error(fmt::format("there is no fighting unit named \"{}\" (known: {})", l.words[1],
                                                        content::FightingUnitNames(*ctx.session.content().units)));
               auto* units = game::UnitsManager::TryInstance();
               if (!units) throw std::runtime_error("the scene holds no units manager to spawn with");
               units->SpawnUnits(unit, l.words[2] == "player", *ParseInt(l.words[3]));
           }});
}

}  // namespace app
