/*
 * Turns pointer and finger callbacks into short strings, so a test can compare a whole sequence of
 * events with an expected list. Recorder hears the interface events of the object it sits on, and
 * RecordFingers listens to the engine's finger events. Both append to a Trace owned by the caller,
 * so one shared trace also shows the order between the two sources. Nothing here clears it, and it
 * has to outlive every event that is still delivered.
 */
#pragma once
// A component that writes every pointer event it hears into a shared trace, as "tag.event@x,y".
#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/PointerEvents.h"

namespace input_test {

using Trace = std::vector<std::string>;

// Whole coordinates print without decimals: "finger.down" at (10, 20) gives "finger.down@10,20",
// the form the tests spell out.
inline std::string At(const std::string& what, engine::Vector2 p) { return fmt::format("{}@{},{}", what, p.x, p.y); }

class Recorder : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IPointerEnterExitHandler {
public:
    Recorder(Trace& trace, std::string tag) : _trace(trace), _tag(std::move(tag)) {}
    void OnPointerDown(const engine::PointerEventData& d) override { Log("down", d.position); }
    void OnBeginDrag(const engine::PointerEventData& d) override { Log("beginDrag", d.position); }
    void OnDrag(const engine::PointerEventData& d) override { Log("drag", d.position); }
    void OnPointerUp(const engine::PointerEventData& d) override { Log("up", d.position); }
    void OnPointerClick(const engine::PointerEventData& d) override { Log("click", d.position); }
    // Enter and exit go into the same trace, so an unexpected one fails an exact comparison.
    void OnPointerEnter(const engine::PointerEventData& d) override { Log("enter", d.position); }
    void OnPointerExit(const engine::PointerEventData& d) override { Log("exit", d.position); }

private:
    void Log(const char* what, engine::Vector2 p) { _trace.push_back(At(_tag + "." + what, p)); }
    Trace& _trace;
    std::string _tag;
};

/// Records the finger events of the running engine into `trace` as "finger.down@x,y" and so on.
inline void RecordFingers(engine::Engine& e, Trace& trace) {
    auto& fingers = e.input().fingers();
    fingers.onFingerDown.Subscribe([&trace](const engine::Finger& f) { trace.push_back(At("finger.down", f.screenPosition)); });
    fingers.onFingerUpdate.Subscribe([&trace](const engine::Finger& f) { trace.push_back(At("finger.update", f.screenPosition)); });
    fingers.onFingerUp.Subscribe([&trace](const engine::Finger& f) { trace.push_back(At("finger.up", f.screenPosition)); });
}

}  // namespace input_test
