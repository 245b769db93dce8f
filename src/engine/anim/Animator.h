#pragma once
// engine/anim: animation controllers. An Animator component plays one AnimatorController (shared,
// checked when it was built): bool, float, int and trigger parameters, states with a length in
// seconds, transitions on the parameters, behaviours that game code attaches to a state, and
// animation events handed to the handler the game sets. There are no poses here; the animator is
// the timing and state logic that the game's code and the renderer read.
//
// One frame of an enabled Animator (its OnUpdate, with Time::deltaTime()):
//   1. With no state playing yet, the default state is entered.
//   2. At most one transition fires: the transitions from any state first (they never re-enter the
//      current state), then the current state's own, each list in authored order; the first whose
//      conditions hold, and whose exit time is reached, wins. The triggers it tests are consumed.
//      The old state's behaviours get OnStateExit, then the new state's OnStateEnter. Time played
//      past an exit time carries into the new state, so a state that restarts itself on its exit
//      time keeps an exact cadence whatever the frame rate.
//   3. The state's normalized time advances by deltaTime x speed / length. The animation events
//      whose time it passed fire in time order, once per play of the state; then the state's
//      behaviours get OnStateUpdate.
//
// Promises: deterministic (game time only). Bools and triggers are both switches: SetBool on a
// trigger arms or clears it, SetTrigger on a bool sets it; a trigger stays armed until a transition
// that tests it fires or ResetTrigger clears it. Callbacks may set parameters, Play, or deactivate
// the object: a Play asked for inside a callback takes effect as soon as that callback returns, and
// the old state's remaining events and updates of that frame are skipped. When it is disabled (its
// object deactivated, or the object going back to a pool) the animator rewinds to its default state
// and parameter defaults, unless keepStateOnDisable is set.
// Never: reads the wall clock, plays backwards (a negative or non-finite speed holds the state and
// is logged), or throws from its operations (a name that is not in the controller, or a parameter
// of another kind, is logged once per name and otherwise ignored).
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Component.h"

namespace engine {

class Animator : public Component {
public:
    using EventHandler = std::function<void(const std::string& eventName)>;

    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    /// Overall playback speed, multiplying every state's own.
    float speed = 1.0f;
    /// Keep state and parameters while disabled instead of rewinding.
    bool keepStateOnDisable = false;

private:
    // What every frame reads and writes, kept together just after the component's own data (and
    // in the padding beside the two public members), so that a frame of a unit's animator touches
    // as few of its cache lines as can be: a battle runs thousands of them.
    bool _entryAdvance = false;  // the next advance is the first since entry
    // The last transition scan found none since the current state was entered (or the animator
    // rewound) and no parameter was written since; the answer stays the same until the state's
    // time reaches _quietUntil.
    bool _transitionsQuiet = false;
    int _state = -1;         // -1: nothing entered yet (or rewound)
    float _lastSpeed = 0;    // speed of the last advance
    std::shared_ptr<const AnimatorController> _controller;
    /// A parameter's value in one word. The controller fixes each parameter's kind and every reader
    /// asks for that kind (Lookup, and the checks of the built controller), so the word holds a
    /// switch, an int or a float, never two of them.
    class Value {
    public:
        bool on() const { return _bits != 0; }
        int integer() const { return As<int>(); }
        float number() const { return As<float>(); }
        void SetOn(bool on) { _bits = on ? 1u : 0u; }
        void SetInteger(int value) { Store(value); }
        void SetNumber(float value) { Store(value); }

    private:
        // Copied byte for byte: the word holds whichever kind its parameter is.
        template <class T>
        T As() const {
            static_assert(sizeof(T) == sizeof(_bits));
            T value;
            std::memcpy(&value, &_bits, sizeof value);
            return value;
        }
        template <class T>
        void Store(T value) {
            static_assert(sizeof(T) == sizeof(_bits));
            std::memcpy(&_bits, &value, sizeof value);
        }

        std::uint32_t _bits = 0;
    };
    /// One per parameter of the controller (none without parameters), made with the animator.
    std::unique_ptr<Value[]> _values;
    /// Bit s set when a behaviour is attached to state s (the last bit stands for every state past
    /// it), so that a frame in a state without behaviours skips them without looking.
    std::uint64_t _statesWithBehaviours = 0;
    double _time = 0;          // normalized time of the current state
    double _previousTime = 0;  // before the last advance
    double _quietUntil = 0;
    /// A Play asked for from inside a callback, taken once it returns; state -1 for none.
    struct PendingPlay {
        int state = -1;
        float normalizedTime = 0;
    };
    PendingPlay _pendingPlay;

public:

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    /// Leaves the current state (OnStateExit) and enters `stateName` at `normalizedTime`, at once;
    /// playing the current state again restarts it.
    void Play(std::string_view stateName, float normalizedTime = 0);

    /// The state playing now; before the first frame, the default state at time 0.
    AnimatorStateInfo currentStateInfo() const;
    const std::string& currentStateName() const;
    bool IsInState(std::string_view stateName) const;

    /// Attaches a behaviour, owned by this animator, to a state of its controller.
    template <class T, class... Args>
    T& AddBehaviour(std::string_view stateName, Args&&... args) {
        auto behaviour = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *behaviour;
        Attach(stateName, std::move(behaviour));
        return ref;
    }
    /// The first attached behaviour of type T, or nullptr.
    template <class T>
    T* GetBehaviour() const {
        for (StateMachineBehaviour* b = _behaviours.get(); b; b = b->_next.get())
            if (auto* t = dynamic_cast<T*>(b)) return t;
        return nullptr;
    }

    /// Who receives the animation events (by their function name). An event without a receiver is
    /// logged once.
    void SetEventHandler(EventHandler handler);

    const AnimatorController* controller() const { return _controller.get(); }

    void OnUpdate() override;
    void OnDisable() override;

private:
    enum class Want { Switch, Float, Int };

    void Attach(std::string_view stateName, std::unique_ptr<StateMachineBehaviour> behaviour);
    void Tick(float deltaTime);
    /// False when the last scan found no transition and nothing it read has changed since.
    bool TransitionMayFire() const;
    double TakeTransition();
    bool ConditionsHold(const AnimatorController::Transition& transition) const;
    void SwitchTo(int state, double normalizedTime);
    bool FlushPendingPlays();
    /// Every enabled animator runs this every frame: built into Tick rather than called.
    [[gnu::always_inline]] inline void Advance(double seconds);
    /// The rest of an advance in a state with events or behaviours: fires the events it passed and
    /// updates the behaviours. Kept out of Advance, which every animator runs every frame.
    [[gnu::noinline]] void TellAdvance(bool includeFrom);
    bool FireEvents(const AnimatorStateDef& state, double from, double to, bool includeFrom);
    void Deliver(const AnimationEventDef& event);
    void Rewind();
    float CurrentSpeed() const;
    /// The speed of `state`, which is the current state's record.
    float SpeedOf(const AnimatorController::State& state) const;
    /// Kept out of CurrentSpeed, which runs every frame, so that its message is not built inline.
    [[gnu::noinline, gnu::cold]] void ReportBadSpeed(const AnimatorStateDef& def, float s) const;
    AnimatorStateInfo StateInfo(int state, double normalizedTime) const;
    bool HasBehaviours(int state) const;
    /// Runs `call` on each behaviour of `state`; false when the animator was rewound meanwhile.
    template <class Call>
    bool ForEachBehaviour(int state, Call call);

    int Lookup(std::string_view name, Want want) const;
    void ReportOnce(const std::string& key, const std::string& message) const;

    bool HasPendingPlay() const { return _pendingPlay.state >= 0; }

    /// What few animators have: a receiver of animation events, and the problems already
    /// reported. Made when first needed: a battle's units have neither.
    struct Rare {
        EventHandler eventHandler;
        std::vector<std::string> reported;
    };
    Rare& rare() const;

    std::unique_ptr<StateMachineBehaviour> _behaviours;  // the first attached, which holds the next
    unsigned _generation = 0;    // bumped by every entry and rewind
    int _dispatchDepth = 0;      // inside a behaviour or event callback
    mutable std::unique_ptr<Rare> _rare;
};

}  // namespace engine
