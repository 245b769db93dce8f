#pragma once
// Sequence: tweens, intervals and callbacks laid out on one timeline and run as one tween.
//
// Append places a tween (or an interval) at the current end of the timeline; Insert places it at a
// given time. Callbacks are points on the timeline. The sequence takes over the tweens it is given:
// it drives them from its own clock (their own time-scale setting no longer counts) and the runner
// stops driving them. Within one frame, children run in order of their place on the timeline, and
// in the order they were added among equal places. The sequence's own update callback runs every
// frame after its children; its completion comes after every child has completed. Killing it with
// completion completes every child that has not yet, in timeline order.
//
// A sequence is filled before it starts: adding to a running sequence is refused with an error.
// Sequences have a linear ease unless set otherwise (an ease then bends the whole timeline).
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence final : public Tween {
public:
    Sequence();

    /// Places `tween` (a fresh one, from the runner) at the end of the timeline.
    Sequence& Append(Tween& tween);
    /// Places `tween` at `at` seconds of the timeline; the end grows if it reaches past it.
    Sequence& Insert(float at, Tween& tween);
    /// Lengthens the timeline by `seconds` of nothing.
    Sequence& AppendInterval(float seconds);
    /// Calls `fn` when the timeline reaches its current end.
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float at, std::function<void()> fn);

    int KillLinkedTo(const GameObject& object, bool complete) override;

protected:
    void Render(float eased) override;
    void RenderEnd() override;

private:
    struct Child {
        float at;
        std::shared_ptr<Tween> tween;
    };
    bool CanAdd(const char* what) const;
    /// Whether `tween` is somewhere inside this sequence (adding a holder to its child would loop).
    bool Holds(const Tween& tween) const;
    void Place(float at, std::shared_ptr<Tween> tween);
    void DriveTo(float time);

    std::vector<Child> _children;  // by place on the timeline, then by order added
};

}  // namespace engine
