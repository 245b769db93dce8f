#pragma once
// Tweens: values animated over time, sequences of them, and delayed calls.
//
// What it is for: everything in the game that slides, grows, fades or waits a moment: moves (world
// and local), scales, colours, moves along curved paths at even speed (Path.h), sequences of tweens,
// intervals and callbacks (Sequence.h), and delayed calls.
//
// What it promises:
// - A tween waits its delay, then runs its duration, feeding the eased progress to what it animates
//   every frame, in the tween step of the frame (after routines, before late updates). Tweens advance
//   in creation order; a tween made during that step starts on the next frame.
// - On its last frame it lands exactly on its end value, then calls its update callback, then its
//   completion callback, once. The default ease is out-quad.
// - A tween linked to an object (SetLink; the moves, scales and colours link themselves) dies
//   silently with it, and Kill(object) finds it, also inside sequences. Kill may complete it first.
// - Tweens that ignore the time scale advance on unscaled time.
// - Pure function of the frame times: no wall clock, no randomness.
//
// What it never does: it never keeps a raw pointer to a scene object past the object's life, and it
// never touches an object whose link is gone. Unlinked tweens and delayed calls outlive scene loads:
// a delayed call that touches scene objects should be linked to one of them.
//
// A Tween& handed out by the runner is for configuring the tween at once; the runner frees the tween
// after it ends, so do not keep the reference.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

class GameObject;
class Transform;
class Path;
class Sequence;

class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Apply = std::function<void(float eased)>;
    Tween(float duration, Apply apply) : _duration(duration), _apply(std::move(apply)) {}
    /// How close to a point of the timeline counts as having reached it (far below one frame).
    static constexpr double kReached = 1e-5;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween() = default;

    Tween& SetDelay(float seconds) { _delay = seconds; return *this; }
    Tween& SetEase(Ease ease);
    /// An authored ease curve instead of a named one; it should map 0 to 0 and 1 to 1.
    Tween& SetEase(EaseCurve curve);
    /// True: advances on unscaled time, independent of the time scale.
    Tween& SetIgnoreTimeScale(bool ignore = true) { _ignoreTimeScale = ignore; return *this; }
    /// Ties the tween to an object: it dies with the object and is found by Kill(object).
    Tween& SetLink(GameObject& object);
    Tween& OnStart(std::function<void()> fn) { _onStart = std::move(fn); return *this; }
    /// Called after every frame's update of the value, the last one included.
    Tween& OnUpdate(std::function<void()> fn) { _onUpdate = std::move(fn); return *this; }
    Tween& OnComplete(std::function<void()> fn) { _onComplete = std::move(fn); return *this; }
    /// Ends the tween now; with `complete`, it first jumps to its end and calls its completion.
    void Kill(bool complete = false);

    bool active() const { return !_killed && !_completed; }
    bool completed() const { return _completed; }
    bool started() const { return _started; }
    float duration() const { return _duration; }
    float delay() const { return _delay; }
    /// Seconds run since the delay ended.
    float elapsed() const { return _position > _delay ? static_cast<float>(_position - _delay) : 0.0f; }
    bool ignoresTimeScale() const { return _ignoreTimeScale; }
    const GameObject* target() const { return _target; }
    bool linkDead() const { return _linked && !_link.alive(); }
    /// Owned by a sequence, which drives it; the runner leaves it alone.
    bool nested() const { return _nested; }

    /// Advances by dt seconds; returns false once it has ended.
    bool Advance(float dt) { return GoTo(_position + dt); }
    /// Kills this tween (and, in a sequence, its children) when linked to `object`; returns how many.
    virtual int KillLinkedTo(const GameObject& object, bool complete);

protected:
    /// Shows the animated value at eased progress `eased`.
    virtual void Render(float eased);
    /// Shows the end value (every ease ends at exactly 1).
    virtual void RenderEnd() { Render(1.0f); }
    void SetDuration(float seconds) { _duration = seconds; }

private:
    friend class Sequence;
    /// Moves to `position` seconds on the tween's own timeline (its delay included).
    bool GoTo(double position);
    void Finish(bool withUpdate);
    float Eased(float progress) const { return _curve ? _curve(progress) : Evaluate(_ease, progress); }

    float _duration;
    float _delay = 0;
    double _position = 0;  // double: summing thousands of frame steps in float drifts
    Ease _ease = Ease::OutQuad;
    EaseCurve _curve;
    bool _ignoreTimeScale = false;
    bool _started = false;
    bool _killed = false;
    bool _completed = false;
    bool _linked = false;
    bool _nested = false;
    Ref<GameObject> _link;
    const GameObject* _target = nullptr;
    Apply _apply;
    std::function<void()> _onStart, _onUpdate, _onComplete;
};

/// The tween runner of one engine.
class Tweens {
public:
    template <class T>
    using Getter = std::function<T()>;
    template <class T>
    using Setter = std::function<void(T)>;

    /// A tween driving `apply` over `duration` seconds.
    Tween& To(float duration, Tween::Apply apply);
    /// Calls `fn` after `delay` seconds (unscaled when `ignoreTimeScale`).
    Tween& DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale = false);
    /// Moves a transform's world position to `to`; the start is read when the tween starts.
    Tween& Move(Transform& transform, Vector3 to, float duration);
    Tween& MoveLocal(Transform& transform, Vector3 to, float duration);
    Tween& Scale(Transform& transform, Vector3 to, float duration);
    /// Moves a transform's world position along `path` at even speed over its length; the object is
    /// at the path's start on the tween's first frame and exactly at its end on the last.
    Tween& MovePath(Transform& transform, Path path, float duration);
    /// Blends a colour read through `get` toward `to`, writing it through `set`; linked to `link`,
    /// which should own whatever the two functions touch.
    Tween& ColorTo(GameObject& link, Getter<Color> get, Setter<Color> set, Color to, float duration);
    Tween& FloatTo(GameObject& link, Getter<float> get, Setter<float> set, float to, float duration);
    /// An empty sequence; fill it before its first frame (Sequence.h).
    Sequence& CreateSequence();

    /// Kills every tween linked to `object`, also inside sequences; returns how many.
    int Kill(const GameObject& object, bool complete = false);
    void Update(float deltaTime, float unscaledDeltaTime);
    /// Drops tweens whose linked object is gone (after a scene load).
    void DropDead();
    void Clear() { _tweens.clear(); _incoming.clear(); }
    /// Tweens the runner itself drives (those inside sequences are not counted).
    size_t count() const;

private:
    template <class T>
    Tween& Add(std::shared_ptr<T> tween);
    template <class T>
    Tween& ValueTween(GameObject& link, float duration, T to, Getter<T> get, Setter<T> set);
    std::vector<std::shared_ptr<Tween>> _tweens;
    std::vector<std::shared_ptr<Tween>> _incoming;  // created during Update; they start next frame
    bool _updating = false;
};

}  // namespace engine
