/*
 * Assembles the dump from general engine state followed by the sections that each subsystem
 * registers. The section list is built once, but its functions run anew for each dump and look at
 * the game as it is then. Json is an ordered type, so the order of the assignments and of the
 * registrations is the order of the text.
 */
#include "app/StateDump.h"

#include "engine/ui/Text.h"

#include <string>

#include <fmt/format.h>

namespace app {

// Widening 0.1f directly would print 0.10000000149011612; going through its shortest text gives
// 0.1.
double Readable(float value) { return std::stod(fmt::format("{}", value)); }

Json TextOf(const engine::Ref<engine::Text>& label) {
    if (!label) return nullptr;
    return label->text;
}

const std::vector<DumpSection>& DumpSections() {
    // Filled on the first call by explicit calls, so the order does not depend on how static
    // objects in different files are initialized.
    static const std::vector<DumpSection> sections = [] {
        std::vector<DumpSection> list;
        AddFlowSections(list);
        AddUnitsSections(list);
        AddDiceSections(list);
        AddCardsSections(list);
        AddTouchSections(list);
        AddScreensSections(list);
        AddEconomySections(list);
        AddMenuSections(list);
        AddServicesSections(list);
        AddCameraSections(list);
        AddPauseSections(list);
        return list;
    }();
    return sections;
}

namespace {
Json PrefsJson(engine::Engine& engine) {
    Json prefs = Json::object();
    for (const auto& [key, value] : engine.prefs().All()) {
        // The stored value holds one type at a time, so at most one of these tests matches.
        if (auto* i = std::get_if<std::int32_t>(&value)) prefs[key] = *i;
        if (auto* f = std::get_if<float>(&value)) prefs[key] = Readable(*f);
        if (auto* s = std::get_if<std::string>(&value)) prefs[key] = *s;
    }
    return prefs;
}

Json LogJson(engine::Engine& engine) {
    Json log = Json::array();
    for (const auto& line : engine.log().lines())
        log.push_back({{"level", engine::ToString(line.level)}, {"text", line.text}});
    return log;
}
}  // namespace

Json BuildStateDump(engine::Engine& engine) {
    Json dump;
    dump["scene"] = engine.scenes().activeSceneName();
    dump["frame"] = engine.clock().frameCount();
    // Rounded to six decimals: a sixtieth of a second reads 0.016667.
    dump["time"] = std::stod(fmt::format("{:.6f}", engine.clock().time()));
    dump["prefs"] = PrefsJson(engine);
    dump["log"] = LogJson(engine);
    for (const DumpSection& section : DumpSections()) section(dump);
    return dump;
}

std::string DumpText(engine::Engine& engine) {
    // Invalid UTF-8 in a log line or a saved string must not stop the dump.
    return BuildStateDump(engine).dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace app
