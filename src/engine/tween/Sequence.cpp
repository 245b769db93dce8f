/*
 * Drives child tweens from one timeline. Insert and InsertCallback check that the sequence is
 * still open, and Place keeps the children sorted and the duration long enough. Each Render turns
 * eased progress into timeline seconds, and DriveTo sends every child that is due to its own local
 * time. Loops that run callbacks work on a copy of the list, and the driving ones stop once a
 * callback has ended the sequence.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {

Sequence::Sequence() : Tween(0.0f, nullptr) { SetEase(Ease::Linear); }

bool Sequence::CanAdd(const char* what) const {
    if (!started() && active()) return true;
    Log::Error(std::string("Sequence: cannot add ") + what + " to a sequence that has already started");
    return false;
}

void Sequence::Place(float at, std::shared_ptr<Tween> tween) {
    at = std::max(0.0f, at);
    // The child's delay takes up timeline too: placed at 2 with a delay of 0.5 and a duration of
    // 1, it needs 3.5 seconds.
    SetDuration(std::max(duration(), at + tween->delay() + tween->duration()));
    tween->_nested = true;
    // Searching for the first later child puts equal times in the order they were added.
    auto after = std::upper_bound(_children.begin(), _children.end(), at,
                                  [](float time, const Child& c) { return time < c.at; });
    _children.insert(after, Child{at, std::move(tween)});
}

Sequence& Sequence::Append(Tween& tween) { return Insert(duration(), tween); }

Sequence& Sequence::Insert(float at, Tween& tween) {
    if (!CanAdd("a tween")) return *this;
    // The sequence shares ownership, so a tween that no shared pointer owns is refused below.
    std::shared_ptr<Tween> owned = tween.weak_from_this().lock();
    auto* inner = dynamic_cast<const Sequence*>(&tween);
    if (!owned || &tween == this || tween.nested() || tween.started() || !tween.active() ||
        (inner && inner->Holds(*this))) {
        Log::Error("Sequence: only a fresh tween from the runner that no sequence holds can be added");
        return *this;
    }
    Place(at, std::move(owned));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (CanAdd("an interval")) SetDuration(duration() + std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) { return InsertCallback(duration(), std::move(fn)); }

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
    if (!CanAdd("a callback")) return *this;
    // A callback is a tween of no length whose completion calls fn, so it takes its turn among the
    // other children.
    auto call = std::make_shared<Tween>(0.0f, nullptr);
    call->OnComplete(std::move(fn));
    Place(at, std::move(call));
    return *this;
}

bool Sequence::Holds(const Tween& tween) const {
    for (const Child& c : _children) {
        if (c.tween.get() == &tween) return true;
        if (auto* inner = dynamic_cast<const Sequence*>(c.tween.get()); inner && inner->Holds(tween)) return true;
    }
    return false;
}

void Sequence::DriveTo(float time) {
    auto children = _children;  // a child's callback may kill or complete others
    for (const Child& c : children) {
        if (!active()) return;
        // The tolerance can admit a child just before its place, so its local time is held at 0 or
        // more. At 3.5 seconds, a child placed at 2 goes to 1.5.
        if (c.tween->active() && time + kReached >= c.at) c.tween->GoTo(std::max(0.0, static_cast<double>(time) - c.at));
    }
}

void Sequence::Render(float eased) { DriveTo(eased * duration()); }

void Sequence::RenderEnd() {
    DriveTo(duration());
    // Rounding may leave a child a hair short of its end; the sequence's end is every child's end.
    auto children = _children;
    for (const Child& c : children) {
        if (!active()) return;
        c.tween->Kill(true);
    }
}

int Sequence::KillLinkedTo(const GameObject& object, bool complete) {
    // The sequence's own link is handled first; if that ends it, the children are not searched.
    // Otherwise the virtual call below also reaches into nested sequences.
    int killed = Tween::KillLinkedTo(object, complete);
    if (!active()) return killed;
    auto children = _children;
    for (const Child& c : children) killed += c.tween->KillLinkedTo(object, complete);
    return killed;
}

}  // namespace engine
