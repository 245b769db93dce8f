/*
 * Moves tweens through time and runs their callbacks. A frame enters at Tweens::Update, which
 * calls Advance on the tweens it drives; GoTo then waits out the delay, fires the start callback
 * once, and either renders eased progress or ends through Finish. User callbacks may kill or
 * complete the very tween that is running, so active() is asked again after them. Tweens created
 * during Update wait in a second list until the loop is over.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Path.h"
#include "engine/tween/Sequence.h"

namespace engine {

// Eased prefers a curve whenever one is set, so without the reset an earlier curve would keep
// winning over the named ease.
Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    _curve = nullptr;
    return *this;
}

Tween& Tween::SetEase(EaseCurve curve) {
    _curve = std::move(curve);
    return *this;
}

Tween& Tween::SetLink(GameObject& object) {
    _linked = true;
    // _link tells whether the object still lives, while _target keeps its address for the
    // comparison in KillLinkedTo.
    _link = Ref<GameObject>(&object);
    _target = &object;
    return *this;
}

void Tween::Render(float eased) {
    if (_apply) _apply(eased);
}

void Tween::Finish(bool withUpdate) {
    if (!_started) {
        // Completed before it ever ran (killed with completion during its delay): it still starts.
        _started = true;
        if (_onStart) _onStart();
        if (!active()) return;
    }
    RenderEnd();
    if (withUpdate && _onUpdate && active()) _onUpdate();
    if (!active()) return;
    // Set before the callback runs, so a Kill(true) made from inside it returns at the active()
    // check instead of entering Finish again.
    _completed = true;
    if (_onComplete) {
        auto fn = std::move(_onComplete);
        fn();
    }
}

void Tween::Kill(bool complete) {
    if (!active()) return;
    // With a dead link even a completing kill just marks the tween, because rendering the end
    // value would touch the lost object.
    if (complete && !linkDead()) {
        Finish(false);
        return;
    }
    _killed = true;
}

int Tween::KillLinkedTo(const GameObject& object, bool complete) {
    // A tween whose object is gone is not that object's, even if a new object took its address.
    if (_target != &object || !active() || linkDead()) return 0;
    Kill(complete);
    return 1;
}

bool Tween::GoTo(double position) {
    if (!active()) return false;
    if (linkDead()) {
        _killed = true;
        return false;
    }
    _position = position;
    // The tolerance absorbs rounding in the summed frame steps: with a delay of 0.5, position
    // 0.499995 counts as there, and run below is clamped to 0.
    if (_position + kReached < _delay) return true;
    if (!_started) {
        _started = true;
        if (_onStart) _onStart();
        if (!active()) return false;
    }
    double run = std::max(0.0, _position - _delay);
    // A duration of zero ends here on the first step past the delay, so the division below never
    // sees it.
    if (run + kReached >= _duration) {
        Finish(true);
        return false;
    }
    Render(Eased(static_cast<float>(run / _duration)));
    if (_onUpdate && active()) _onUpdate();
    return active();
}

template <class T>
Tween& Tweens::Add(std::shared_ptr<T> tween) {
    // Taken before the move, which leaves the shared pointer empty.
    T& ref = *tween;
    (_updating ? _incoming : _tweens).push_back(std::move(tween));
    return ref;
}

Tween& Tweens::To(float duration, Tween::Apply apply) {
    return Add(std::make_shared<Tween>(duration, std::move(apply)));
}

Tween& Tweens::DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale) {
    // The wait is the duration of a tween with nothing to apply (Render skips an empty function),
    // and fn is its completion callback. A SetDelay on the result adds to the wait.
    return To(delay, nullptr).SetEase(Ease::Linear).SetIgnoreTimeScale(ignoreTimeScale).OnComplete(std::move(fn));
}

Sequence& Tweens::CreateSequence() {
    auto sequence = std::make_shared<Sequence>();
    Sequence& ref = *sequence;
    Add(std::move(sequence));
    return ref;
}

namespace {
float Blend(float a, float b, float t) { return a + (b - a) * t; }
Vector3 Blend(Vector3 a, Vector3 b, float t) { return Vector3::Lerp(a, b, t); }
Color Blend(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
}  // namespace

// Reads its start value when it starts, then blends toward `to`; lands on `to` exactly at the end
// (a + (b - a) * 1 need not be b in floating point). The runner calls get and set only while the
// link lives.
template <class T>
Tween& Tweens::ValueTween(GameObject& link, float duration, T to, Getter<T> get, Setter<T> set) {
    // Held by pointer because both lambdas capture by copy: the start callback fills the cell that
    // the apply function reads on later renders.
    auto from = std::make_shared<T>();
    Tween& t = To(duration, [=](float e) { set(e == 1.0f ? to : Blend(*from, to, e)); });
    t.SetLink(link).OnStart([=] { *from = get(); });
    return t;
}

Tween& Tweens::Move(Transform& transform, Vector3 to, float duration) {
    Transform* tr = &transform;
    return ValueTween<Vector3>(
        transform.gameObject(), duration, to, [tr] { return tr->position(); },
        [tr](Vector3 v) { tr->SetPosition(v); });
}

Tween& Tweens::MoveLocal(Transform& transform, Vector3 to, float duration) {
    Transform* tr = &transform;
    return ValueTween<Vector3>(
        transform.gameObject(), duration, to, [tr] { return tr->localPosition(); },
        [tr](Vector3 v) { tr->SetLocalPosition(v); });
}

Tween& Tweens::Scale(Transform& transform, Vector3 to, float duration) {
    Transform* tr = &transform;
    return ValueTween<Vector3>(
        transform.gameObject(), duration, to, [tr] { return tr->localScale(); },
        [tr](Vector3 v) { tr->SetLocalScale(v); });
}

Tween& Tweens::MovePath(Transform& transform, Path path, float duration) {
    Transform* tr = &transform;
    auto shared = std::make_shared<const Path>(std::move(path));
    return To(duration, [tr, shared](float e) {
                if (!shared->empty()) tr->SetPosition(shared->PointAt(e));
            })
        .SetLink(transform.gameObject());
}

Tween& Tweens::ColorTo(GameObject& link, Getter<Color> get, Setter<Color> set, Color to, float duration) {
    return ValueTween<Color>(link, duration, to, std::move(get), std::move(set));
}

Tween& Tweens::FloatTo(GameObject& link, Getter<float> get, Setter<float> set, float to, float duration) {
    return ValueTween<float>(link, duration, to, std::move(get), std::move(set));
}

int Tweens::Kill(const GameObject& object, bool complete) {
    int killed = 0;
    auto killIn = [&](std::vector<std::shared_ptr<Tween>>& list) {
        // Copy: a completion callback may start or kill other tweens.
        auto snapshot = list;
        for (auto& t : snapshot)
            if (!t->nested()) killed += t->KillLinkedTo(object, complete);
    };
    // _incoming is copied after this first pass, so tweens on the object that completion callbacks
    // start while Update is running are caught by the second.
    killIn(_tweens);
    killIn(_incoming);
    return killed;
}

void Tweens::Update(float deltaTime, float unscaledDeltaTime) {
    _updating = true;
    // The size is read again on each pass because a callback may call Clear.
    for (size_t i = 0; i < _tweens.size(); ++i) {
        auto t = _tweens[i];  // keep alive through its callbacks
        if (!t->nested()) t->Advance(t->ignoresTimeScale() ? unscaledDeltaTime : deltaTime);
    }
    _updating = false;
    // A tween that has joined a sequence leaves the list here too, as the sequence drives it from
    // then on.
    std::erase_if(_tweens, [](const std::shared_ptr<Tween>& t) { return !t->active() || t->nested(); });
    for (auto& t : _incoming)
        if (!t->nested()) _tweens.push_back(std::move(t));
    _incoming.clear();
}

void Tweens::DropDead() {
    for (auto* list : {&_tweens, &_incoming})
        std::erase_if(*list, [](const std::shared_ptr<Tween>& t) {
            return !t->active() || t->linkDead() || t->nested();
        });
}

// A killed tween still counts until the next Update or DropDead removes it.
size_t Tweens::count() const {
    auto own = [](const std::shared_ptr<Tween>& t) { return !t->nested(); };
    return static_cast<size_t>(std::count_if(_tweens.begin(), _tweens.end(), own) +
                               std::count_if(_incoming.begin(), _incoming.end(), own));
}

}  // namespace engine
