#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"

namespace engine {

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    constexpr float pi = std::numbers::pi_v<float>;
    constexpr float back = 1.70158f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: { float u = t - 1; return u * u * u + 1; }
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 + 4 * (t - 1) * (t - 1) * (t - 1);
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: { float u = t - 1; return 1 - u * u * u * u; }
        case Ease::InOutQuart: { float u = t - 1; return t < 0.5f ? 8 * t * t * t * t : 1 - 8 * u * u * u * u; }
        case Ease::InSine: return 1 - std::cos(t * pi / 2);
        case Ease::OutSine: return std::sin(t * pi / 2);
        case Ease::InOutSine: return -(std::cos(pi * t) - 1) / 2;
        case Ease::InBack: return t * t * ((back + 1) * t - back);
        case Ease::OutBack: { float u = t - 1; return u * u * ((back + 1) * u + back) + 1; }
    }
    return t;
}

Tween& Tween::SetLink(GameObject& object) {
    _linked = true;
    _link = Ref<GameObject>(&object);
    _target = &object;
    return *this;
}

void Tween::Finish() {
    if (_apply) _apply(Evaluate(_ease, 1.0f));
    _completed = true;
    if (_onComplete) {
        auto fn = std::move(_onComplete);
        fn();
    }
}

void Tween::Kill(bool complete) {
    if (!active()) return;
    if (complete && !linkDead()) {
        Finish();
        return;
    }
    _killed = true;
}

bool Tween::Advance(float dt) {
    if (!active()) return false;
    if (linkDead()) {
        _killed = true;
        return false;
    }
    if (_waited < _delay) {
        _waited += dt;
        if (_waited < _delay) return true;
        dt = _waited - _delay;  // the rest of this frame counts toward the tween
    }
    if (!_started) {
        _started = true;
        if (_onStart) _onStart();
        if (!active()) return false;
    }
    _elapsed += dt;
    if (_elapsed + 1e-6f >= _duration) {
        if (_onUpdate) _onUpdate();
        if (active()) Finish();
        return false;
    }
    if (_apply) _apply(Evaluate(_ease, _duration > 0 ? _elapsed / _duration : 1.0f));
    if (_onUpdate) _onUpdate();
    return active();
}

Tween& Tweens::Add(std::shared_ptr<Tween> tween) {
    Tween& ref = *tween;
    (_updating ? _incoming : _tweens).push_back(std::move(tween));
    return ref;
}

Tween& Tweens::To(float duration, Tween::Apply apply) {
    return Add(std::make_shared<Tween>(duration, std::move(apply)));
}

Tween& Tweens::DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale) {
    return To(delay, nullptr).SetEase(Ease::Linear).SetIgnoreTimeScale(ignoreTimeScale).OnComplete(std::move(fn));
}

namespace {
// Builds a tween that reads its start value when it starts, then blends toward `to`.
template <class Get, class Set>
Tween& ValueTween(Tweens& tweens, GameObject& object, float duration, Vector3 to, Get get, Set set) {
    auto from = std::make_shared<Vector3>();
    Ref<GameObject> ref(&object);
    Tween& t = tweens.To(duration, [=](float e) {
        if (auto* o = ref.get()) set(*o, Vector3::Lerp(*from, to, e));
    });
    t.SetLink(object).OnStart([=] {
        if (auto* o = ref.get()) *from = get(*o);
    });
    return t;
}
}  // namespace

Tween& Tweens::Move(Transform& transform, Vector3 to, float duration) {
    return ValueTween(
        *this, transform.gameObject(), duration, to, [](GameObject& o) { return o.transform().position(); },
        [](GameObject& o, Vector3 v) { o.transform().SetPosition(v); });
}

Tween& Tweens::MoveLocal(Transform& transform, Vector3 to, float duration) {
    return ValueTween(
        *this, transform.gameObject(), duration, to, [](GameObject& o) { return o.transform().localPosition; },
        [](GameObject& o, Vector3 v) { o.transform().localPosition = v; });
}

Tween& Tweens::Scale(Transform& transform, Vector3 to, float duration) {
    return ValueTween(
        *this, transform.gameObject(), duration, to, [](GameObject& o) { return o.transform().localScale; },
        [](GameObject& o, Vector3 v) { o.transform().localScale = v; });
}

int Tweens::Kill(const GameObject& object, bool complete) {
    int killed = 0;
    auto killIn = [&](std::vector<std::shared_ptr<Tween>>& list) {
        // Copy: a completion callback may start or kill other tweens.
        auto snapshot = list;
        for (auto& t : snapshot)
            if (t->target() == &object && t->active()) {
                t->Kill(complete);
                ++killed;
            }
    };
    killIn(_tweens);
    killIn(_incoming);
    return killed;
}

void Tweens::Update(float deltaTime, float unscaledDeltaTime) {
    _updating = true;
    for (size_t i = 0; i < _tweens.size(); ++i) {
        auto t = _tweens[i];  // keep alive through its callbacks
        t->Advance(t->ignoresTimeScale() ? unscaledDeltaTime : deltaTime);
    }
    _updating = false;
    std::erase_if(_tweens, [](const std::shared_ptr<Tween>& t) { return !t->active(); });
    for (auto& t : _incoming) _tweens.push_back(std::move(t));
    _incoming.clear();
}

void Tweens::DropDead() {
    for (auto* list : {&_tweens, &_incoming})
        std::erase_if(*list, [](const std::shared_ptr<Tween>& t) { return !t->active() || t->linkDead(); });
}

}  // namespace engine
