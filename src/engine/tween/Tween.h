#pragma once
// Tweens: values animated over time, and delayed calls.
//
// A tween waits its delay, then runs its duration, feeding the eased progress to its apply
// function every frame (tween step of the frame, after routines). At the end it applies 1 and calls
// its completion callback. A tween linked to an object dies silently with it; Kill stops one early,
// completing it or not. Tweens ignoring the time scale advance on unscaled time.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Transform;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart,
                  InSine, OutSine, InOutSine, InBack, OutBack };

/// The eased value of progress t in [0, 1].
float Evaluate(Ease ease, float t);

class Tween {
public:
    using Apply = std::function<void(float eased)>;
    Tween(float duration, Apply apply) : _duration(duration), _apply(std::move(apply)) {}

    Tween& SetDelay(float seconds) { _delay = seconds; return *this; }
    Tween& SetEase(Ease ease) { _ease = ease; return *this; }
    /// True: advances on unscaled time, independent of the time scale.
    Tween& SetIgnoreTimeScale(bool ignore = true) { _ignoreTimeScale = ignore; return *this; }
    /// Ties the tween to an object: it dies with the object and is found by Kill(object).
    Tween& SetLink(GameObject& object);
    Tween& OnStart(std::function<void()> fn) { _onStart = std::move(fn); return *this; }
    Tween& OnUpdate(std::function<void()> fn) { _onUpdate = std::move(fn); return *this; }
    Tween& OnComplete(std::function<void()> fn) { _onComplete = std::move(fn); return *this; }
    /// Ends the tween now; with `complete`, it first jumps to its end and calls its completion.
    void Kill(bool complete = false);

    bool active() const { return !_killed && !_completed; }
    float duration() const { return _duration; }
    float elapsed() const { return _elapsed; }
    bool ignoresTimeScale() const { return _ignoreTimeScale; }
    const GameObject* target() const { return _target; }
    bool linkDead() const { return _linked && !_link.alive(); }

    /// Advances by dt seconds; returns false once it has ended.
    bool Advance(float dt);

private:
    void Finish();

    float _duration;
    float _delay = 0;
    float _elapsed = 0;
    float _waited = 0;
    Ease _ease = Ease::OutQuad;
    bool _ignoreTimeScale = false;
    bool _started = false;
    bool _killed = false;
    bool _completed = false;
    bool _linked = false;
    Ref<GameObject> _link;
    const GameObject* _target = nullptr;
    Apply _apply;
    std::function<void()> _onStart, _onUpdate, _onComplete;
};

/// The tween runner of one engine.
class Tweens {
public:
    /// A tween driving `apply` over `duration` seconds.
    Tween& To(float duration, Tween::Apply apply);
    /// Calls `fn` after `delay` seconds (unscaled when `ignoreTimeScale`).
    Tween& DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale = false);
    /// Moves a transform's world position to `to`; the start is read when the tween starts.
    Tween& Move(Transform& transform, Vector3 to, float duration);
    Tween& MoveLocal(Transform& transform, Vector3 to, float duration);
    Tween& Scale(Transform& transform, Vector3 to, float duration);

    /// Kills every tween tied to `object`; returns how many.
    int Kill(const GameObject& object, bool complete = false);
    void Update(float deltaTime, float unscaledDeltaTime);
    /// Drops tweens whose linked object is gone (after a scene load).
    void DropDead();
    void Clear() { _tweens.clear(); _incoming.clear(); }
    size_t count() const { return _tweens.size() + _incoming.size(); }

private:
    Tween& Add(std::shared_ptr<Tween> tween);
    std::vector<std::shared_ptr<Tween>> _tweens;
    std::vector<std::shared_ptr<Tween>> _incoming;  // created during Update; they start next frame
    bool _updating = false;
};

}  // namespace engine
