#pragma once
// The state dump: the game's state as JSON, named after the game's classes and fields. Scripts'
// `expect` lines read it by dotted path, tests compare it byte for byte.
//
//   {"scene": ..., "frame": ..., "time": ..., "prefs": {every stored key}, "log": [...],
//    "<Manager>": {fields}, ...}   one object per live manager
//
// Each subsystem adds its managers through a section (src/app/dump/*.cpp) that writes nothing when
// the scene does not hold that manager.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}  // namespace engine

namespace app {

using Json = nlohmann::ordered_json;

/// Adds one manager's object to the dump when it is alive.
using DumpSection = std::function<void(Json& dump)>;

/// The sections, in the order they appear in the dump.
const std::vector<DumpSection>& DumpSections();

Json BuildStateDump(engine::Engine& engine);
/// The dump as text (two-space indent, trailing newline).
std::string DumpText(engine::Engine& engine);

/// A float as a person reads it (shortest text that reads back the same float).
double Readable(float value);
/// A label's text, or null without the label.
Json TextOf(const engine::Ref<engine::Text>& label);

// The sections of each subsystem (one function per file in src/app/dump/).
void AddFlowSections(std::vector<DumpSection>& sections);
void AddUnitsSections(std::vector<DumpSection>& sections);
void AddDiceSections(std::vector<DumpSection>& sections);
void AddCardsSections(std::vector<DumpSection>& sections);
void AddTouchSections(std::vector<DumpSection>& sections);
void AddScreensSections(std::vector<DumpSection>& sections);
void AddEconomySections(std::vector<DumpSection>& sections);
void AddMenuSections(std::vector<DumpSection>& sections);
void AddServicesSections(std::vector<DumpSection>& sections);
void AddCameraSections(std::vector<DumpSection>& sections);
void AddPauseSections(std::vector<DumpSection>& sections);

}  // namespace app
