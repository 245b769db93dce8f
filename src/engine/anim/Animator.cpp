/*
 * Plays one shared controller for one object: it holds the parameter values, the current state and
 * its normalized time, and moves them on once per tick. A tick enters the default state if none is
 * playing, tries one transition, then advances time, which fires events and updates behaviours.
 * SwitchTo makes every state entry, whether a transition, Play or the first tick asked for it.
 * While a callback runs, Play only queues its request, and FlushPendingPlays takes it up
 * afterwards. Two shared marks tie this together: the generation count tells running loops that
 * their state was entered anew or rewound, and the quiet flag skips transition scans until a
 * parameter write, a state entry, a rewind or a due exit time.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ScopedCount.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// An exit time counts as reached this close to it, so that frame times summed in floating point
// (60 x 1/60 is not exactly 1) do not cost a whole extra frame.
constexpr double kExitTimeTolerance = 1e-5;
// A looping state fires its events for at most this many plays in one frame; a speed that passes
// more is an authoring slip, and firing millions of events would stall the game.
constexpr long kMaxPlaysPerFrame = 16;
// Plays asked for from inside the callbacks of the play they cause; past this they are a loop.
constexpr int kMaxChainedPlays = 8;

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) : _controller(std::move(controller)) {
    // Without a controller the object still exists: lookups give -1, getters give false or zero,
    // and Play and Tick return at once.
    if (!_controller) {
        Log::Error("Animator created without an animator controller; it will not play");
        return;
    }
    // Allocated before Rewind, which writes the default of each parameter into this array.
    if (const size_t count = _controller->def().parameters.size()) _values = std::make_unique<Value[]>(count);
    Rewind();
}

// --- parameters -------------------------------------------------------------------------------

int Animator::Lookup(std::string_view name, Want want) const {
    if (!_controller) return -1;
    int index = _controller->ParameterIndex(name);
    if (index < 0) {
        ReportOnce(std::string(name), fmt::format("Animator on \"{}\": controller \"{}\" has no parameter \"{}\"",
                                                  this->name(), _controller->name(), name));
        return -1;
    }
    AnimatorParameterKind kind = _controller->def().parameters[static_cast<size_t>(index)].kind;
    bool fits = want == Want::Switch ? kind == AnimatorParameterKind::Bool || kind == AnimatorParameterKind::Trigger
                : want == Want::Float ? kind == AnimatorParameterKind::Float
                                      : kind == AnimatorParameterKind::Int;
    if (!fits) {
        const char* asked = want == Want::Switch ? "a bool or trigger" : want == Want::Float ? "a float" : "an int";
        ReportOnce(std::string(name), fmt::format("Animator on \"{}\": parameter \"{}\" of controller \"{}\" is a {}, not {}",
                                                  this->name(), name, _controller->name(), ToString(kind), asked));
        return -1;
    }
    return index;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (int i = Lookup(name, Want::Switch); i >= 0) {
        _values[static_cast<size_t>(i)].SetOn(value);
        // Each write reopens the transition scan, even one that stores the same value; without
        // this a quiet animator would not notice the change.
        _transitionsQuiet = false;
    }
}
bool Animator::GetBool(std::string_view name) const {
    int i = Lookup(name, Want::Switch);
    return i >= 0 && _values[static_cast<size_t>(i)].on();
}
void Animator::SetFloat(std::string_view name, float value) {
    if (int i = Lookup(name, Want::Float); i >= 0) {
        _values[static_cast<size_t>(i)].SetNumber(value);
        _transitionsQuiet = false;
    }
}
float Animator::GetFloat(std::string_view name) const {
    int i = Lookup(name, Want::Float);
    return i >= 0 ? _values[static_cast<size_t>(i)].number() : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (int i = Lookup(name, Want::Int); i >= 0) {
        _values[static_cast<size_t>(i)].SetInteger(value);
        _transitionsQuiet = false;
    }
}
int Animator::GetInteger(std::string_view name) const {
    int i = Lookup(name, Want::Int);
    return i >= 0 ? _values[static_cast<size_t>(i)].integer() : 0;
}
// Goes through SetBool so that arming a trigger also ends the quiet period and the next tick tests
// it.
void Animator::SetTrigger(std::string_view name) { SetBool(name, true); }
void Animator::ResetTrigger(std::string_view name) { SetBool(name, false); }

// --- states -----------------------------------------------------------------------------------

void Animator::Play(std::string_view stateName, float normalizedTime) {
    if (!_controller) return;
    int state = _controller->StateIndex(stateName);
    if (state < 0) {
        ReportOnce("state " + std::string(stateName),
                   fmt::format("Animator on \"{}\": controller \"{}\" has no state \"{}\" to play", name(),
                               _controller->name(), stateName));
        return;
    }
    // Negative, NaN and infinite start times become 0. Values above 1 are kept: 1.5 starts a
    // looping state halfway through its second play.
    float time = normalizedTime > 0 && std::isfinite(normalizedTime) ? normalizedTime : 0.0f;
    // One slot holds the request, so of several Plays made in the same callback the last wins.
    // Switching here would change the state under the loop that is calling the behaviours.
    if (_dispatchDepth > 0) {
        _pendingPlay = {state, time};
        return;
    }
    SwitchTo(state, time);
    // The exit and enter callbacks of the switch above may have queued a Play of their own.
    FlushPendingPlays();
}

// A negative state stands for the default state, which is what readers see before the first tick.
AnimatorStateInfo Animator::StateInfo(int state, double normalizedTime) const {
    if (!_controller) return {};
    if (state < 0) state = _controller->defaultState();
    const AnimatorStateDef& def = _controller->def().states[static_cast<size_t>(state)];
    AnimatorStateInfo info;
    info.name = def.name;
    info.length = def.length;
    info.normalizedTime = static_cast<float>(normalizedTime);
    // The speed parameter is counted only for the current state; any other state reports the
    // animator's speed times its own.
    info.speed = state == _state ? CurrentSpeed() : speed * def.speed;
    info.loop = def.loop;
    return info;
}

AnimatorStateInfo Animator::currentStateInfo() const { return StateInfo(_state, _state < 0 ? 0 : _time); }

const std::string& Animator::currentStateName() const {
    static const std::string none;
    if (!_controller) return none;
    int state = _state < 0 ? _controller->defaultState() : _state;
    return _controller->def().states[static_cast<size_t>(state)].name;
}

bool Animator::IsInState(std::string_view stateName) const { return _controller && currentStateName() == stateName; }

float Animator::CurrentSpeed() const { return SpeedOf(_controller->state(_state)); }

// Multiplies the animator's speed, the state's speed and, if there is one, the speed parameter: 2
// x 0.5 x 1.5 gives 1.5. A negative or non-finite product is reported and becomes 0, so time never
// runs backwards or turns into NaN through it. The report names the state by _state, so `state`
// must be the current one.
float Animator::SpeedOf(const AnimatorController::State& state) const {
    float s = speed * state.speed;
    if (state.speedParameter >= 0) s *= _values[static_cast<size_t>(state.speedParameter)].number();
    if (!std::isfinite(s) || s < 0) {
        ReportBadSpeed(_controller->def().states[static_cast<size_t>(_state)], s);
        return 0;
    }
    return s;
}

void Animator::ReportBadSpeed(const AnimatorStateDef& def, float s) const {
    // Keyed by state, not by value, so a speed parameter that changes every frame still logs once.
    ReportOnce("speed " + def.name,
               fmt::format("Animator on \"{}\": state \"{}\" of controller \"{}\" has speed {}; it holds still "
                           "instead (check the speed and its parameter)",
                           name(), def.name, _controller->name(), s));
}

// --- behaviours and events --------------------------------------------------------------------

void Animator::Attach(std::string_view stateName, std::unique_ptr<StateMachineBehaviour> behaviour) {
    int state = _controller ? _controller->StateIndex(stateName) : -1;
    if (state < 0 && _controller)
        Log::Error(fmt::format("Animator on \"{}\": controller \"{}\" has no state \"{}\"; the behaviour is never called",
                               name(), _controller->name(), stateName));
    // An unknown state leaves -1 here. The behaviour is still kept in the chain, so the reference
    // AddBehaviour returns stays valid, but no state matches it.
    behaviour->_state = state;
    // Walks the links to the first empty one and fills it, so behaviours are called in the order
    // they were attached.
    std::unique_ptr<StateMachineBehaviour>* last = &_behaviours;
    while (*last) last = &(*last)->_next;
    *last = std::move(behaviour);
    // States from 63 on share the last bit: a behaviour on state 70 also makes state 65 walk the
    // chain, where the index comparison in ForEachBehaviour skips it.
    if (state >= 0) _statesWithBehaviours |= std::uint64_t{1} << std::min(state, 63);
}

bool Animator::HasBehaviours(int state) const {
    return state >= 0 && (_statesWithBehaviours & (std::uint64_t{1} << std::min(state, 63))) != 0;
}

template <class Call>
bool Animator::ForEachBehaviour(int state, Call call) {
    unsigned generation = _generation;
    ScopedCount scope(_dispatchDepth);  // inside a callback while it lives
    // A callback may attach behaviours: they join the end of the chain, and are called too.
    for (StateMachineBehaviour* b = _behaviours.get(); b; b = b->_next.get()) {
        if (b->_state != state) continue;
        call(*b);
        // The callback rewound the animator, for instance by deactivating its object. The state
        // being told about is gone, so the remaining behaviours are not called and the caller must
        // stop too.
        if (generation != _generation) return false;
    }
    return true;
}

void Animator::Deliver(const AnimationEventDef& event) {
    if (!_rare || !_rare->eventHandler) {
        ReportOnce("event " + event.function,
                   fmt::format("Animator on \"{}\": animation event \"{}\" of controller \"{}\" has no receiver", name(),
                               event.function, _controller->name()));
        return;
    }
    // A copy, so a handler that replaces the handler does not destroy itself mid-call.
    EventHandler handler = _rare->eventHandler;
    ScopedCount scope(_dispatchDepth);  // inside a callback while it lives
    handler(event.function);
}

// Fires the events in the span after `from` up to and including `to`, so an event on the border of
// two frames fires once. Only the first advance after entry includes `from`, or an event at time 0
// would be missed. Example for a looping state: from 0.75 to 1.5 covers plays 0 and 1, and an
// event at 0.25 fires as 1.25 but not as 0.25. Returns false when the caller should drop the rest
// of the frame's callbacks.
bool Animator::FireEvents(const AnimatorStateDef& state, double from, double to, bool includeFrom) {
    if (state.events.empty() || !(to >= from)) return true;
    // Play k of the state spans normalized times [k, k + 1); one that does not loop plays once.
    long first = state.loop ? static_cast<long>(std::floor(from)) : 0;
    long last = state.loop ? static_cast<long>(std::floor(to)) : 0;
    first = std::max(first, last - kMaxPlaysPerFrame);
    unsigned generation = _generation;
    for (long play = first; play <= last; ++play) {
        for (const AnimationEventDef& event : state.events) {
            double at = static_cast<double>(play) + event.time;
            bool passed = at > from || (includeFrom && at == from);
            if (!passed || at > to) continue;
            Deliver(event);
            // The remaining events belong to a state that was rewound or is about to be left.
            if (generation != _generation || HasPendingPlay()) return false;
        }
    }
    return true;
}

// --- the frame --------------------------------------------------------------------------------

void Animator::OnUpdate() { Tick(Time::deltaTime()); }

void Animator::OnDisable() {
    if (!keepStateOnDisable) Rewind();
}

// Returns to the state before the first tick without calling OnStateExit. Behaviours, the event
// handler and the list of reported problems survive, so a reused object keeps its wiring and does
// not log the same problem again.
void Animator::Rewind() {
    if (!_controller) return;
    const std::vector<AnimatorParameterDef>& parameters = _controller->def().parameters;
    for (size_t i = 0; i < parameters.size(); ++i) {
        const AnimatorParameterDef& p = parameters[i];
        Value& value = _values[i];
        switch (p.kind) {
            case AnimatorParameterKind::Bool:
            case AnimatorParameterKind::Trigger: value.SetOn(p.defaultBool); break;
            case AnimatorParameterKind::Float: value.SetNumber(p.defaultFloat); break;
            case AnimatorParameterKind::Int: value.SetInteger(p.defaultInt); break;
        }
    }
    // The next tick enters the default state and its behaviours get OnStateEnter.
    _state = -1;
    _time = _previousTime = _lastSpeed = 0;
    _pendingPlay = {};
    // Stops any behaviour or event loop that is running while a callback causes this rewind.
    ++_generation;
    _transitionsQuiet = false;
}

inline void Animator::Advance(double seconds) {
    const AnimatorController::State& state = _controller->state(_state);
    // Kept for TakeTransition, which needs the speed of this advance to turn overshoot back into
    // seconds on the next tick.
    _lastSpeed = SpeedOf(state);
    _previousTime = _time;
    // Normalized time is not wrapped: 0.5 seconds at speed 2 in a state 4 seconds long adds 0.25,
    // and a looping state at 2.25 is a quarter into its third play.
    _time += seconds * _lastSpeed / state.length;
    const bool includeFrom = _entryAdvance;
    _entryAdvance = false;
    // Most states have neither events nor behaviours: their frame ends here.
    if (state.hasEvents || HasBehaviours(_state)) TellAdvance(includeFrom);
}

void Animator::Tick(float deltaTime) {
    if (!_controller) return;
    if (_state < 0) {
        SwitchTo(_controller->defaultState(), 0);
        FlushPendingPlays();
    }
    if (_state < 0) return;  // rewound by a callback
    double carried = TransitionMayFire() ? TakeTransition() : 0;
    // A callback of the transition asked for another state, so the leftover time of the state it
    // replaced no longer applies.
    if (HasPendingPlay() && FlushPendingPlays()) carried = 0;
    if (_state < 0) return;
    // Runs in the same tick as the transition, so the new state plays this frame's time plus what
    // the old one overshot.
    Advance(deltaTime + carried);
    if (HasPendingPlay()) FlushPendingPlays();
}

bool Animator::TransitionMayFire() const {
    // With no exit time ahead, _quietUntil is infinity and only a write, a state entry or a rewind
    // brings the next scan.
    return !_transitionsQuiet || !(_time < _quietUntil);
}

// All conditions must hold; an empty list holds, so a transition can fire on its exit time alone.
// Numbers are compared as doubles, which keeps large ints exact: 16777217 would round to 16777216
// as a float.
bool Animator::ConditionsHold(const AnimatorController::Transition& transition) const {
    for (const auto& c : transition.conditions) {
        const Value& v = _values[static_cast<size_t>(c.parameter)];
        // Only the numeric modes read the value as a number (the controller checked that their
        // parameter is one).
        auto value = [&] { return c.integer ? static_cast<double>(v.integer()) : static_cast<double>(v.number()); };
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: holds = v.on(); break;
            case AnimatorConditionMode::IfNot: holds = !v.on(); break;
            case AnimatorConditionMode::Greater: holds = value() > c.threshold; break;
            case AnimatorConditionMode::Less: holds = value() < c.threshold; break;
            case AnimatorConditionMode::Equals: holds = value() == c.threshold; break;
            case AnimatorConditionMode::NotEqual: holds = value() != c.threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

double Animator::TakeTransition() {
    const AnimatorController::Transition* chosen = nullptr;
    for (const auto& t : _controller->anyStateTransitions())
        if (t.to != _state && ConditionsHold(t)) {
            chosen = &t;
            break;
        }
    // The earliest time at which a transition passed over for its exit time comes due.
    double due = std::numeric_limits<double>::infinity();
    if (!chosen)
        for (const auto& t : _controller->state(_state).transitions) {
            if (t.hasExitTime && _time < t.exitTime - kExitTimeTolerance) {
                // The earliest of these is when the answer can change by time alone. At time 0.2
                // with exit times 0.5 and 1, the next scan is due just before 0.5.
                due = std::min(due, t.exitTime - kExitTimeTolerance);
                continue;
            }
            if (ConditionsHold(t)) {
                chosen = &t;
                break;
            }
        }
    if (!chosen) {
        // Until a parameter is written, the state changes or that time comes, every scan would
        // find the same nothing.
        _transitionsQuiet = true;
        _quietUntil = due;
        return 0;
    }

    // Seconds played past the exit time during the last frame; an exit time passed earlier (the
    // conditions only now hold) carries nothing.
    double carried = 0;
    // Converts normalized overshoot to seconds: in a 2 second state at speed 1 with exit time 1,
    // reaching 1.05 carries 0.05 x 2 / 1 = 0.1 seconds. The speed test also keeps the division
    // from dividing by zero.
    if (chosen->hasExitTime && _previousTime < chosen->exitTime && _lastSpeed > 0) {
        double length = _controller->def().states[static_cast<size_t>(_state)].length;
        carried = std::max(0.0, _time - chosen->exitTime) * length / _lastSpeed;
    }
    // Consumed before the switch, so a trigger that an exit or enter callback arms again stays
    // armed for a later scan. Bools tested by the transition keep their value.
    for (const auto& c : chosen->conditions)
        if (_controller->def().parameters[static_cast<size_t>(c.parameter)].kind == AnimatorParameterKind::Trigger)
            _values[static_cast<size_t>(c.parameter)].SetOn(false);
    SwitchTo(chosen->to, 0);
    return carried;
}

void Animator::SwitchTo(int state, double normalizedTime) {
    if (_state >= 0) {
        AnimatorStateInfo leaving = StateInfo(_state, _time);
        // The exit callbacks still see the old state as current. If one rewinds the animator, the
        // switch is abandoned and _state stays -1, which Tick checks for.
        if (!ForEachBehaviour(_state, [&](StateMachineBehaviour& b) { b.OnStateExit(*this, leaving); })) return;
    }
    ++_generation;
    _transitionsQuiet = false;
    _state = state;
    // Both times start equal, so nothing counts as passed until the first advance.
    _time = _previousTime = normalizedTime;
    _entryAdvance = true;
    AnimatorStateInfo entering = StateInfo(_state, _time);
    ForEachBehaviour(_state, [&](StateMachineBehaviour& b) { b.OnStateEnter(*this, entering); });
}

bool Animator::FlushPendingPlays() {
    bool played = false;
    for (int i = 0; HasPendingPlay() && i < kMaxChainedPlays; ++i) {
        PendingPlay play = _pendingPlay;
        // Cleared before the switch, so that a Play queued by its callbacks is seen as a new
        // request and not erased.
        _pendingPlay = {};
        SwitchTo(play.state, play.normalizedTime);
        played = true;
    }
    // Two states whose enter callbacks play each other end here after eight switches: the last
    // request is dropped and the animator stays in the state it reached.
    if (HasPendingPlay()) {
        Log::Error(fmt::format("Animator on \"{}\": state callbacks keep asking for another Play; stopped in state \"{}\"",
                               name(), currentStateName()));
        _pendingPlay = {};
    }
    return played;
}

void Animator::TellAdvance(bool includeFrom) {
    const AnimatorStateDef& def = _controller->def().states[static_cast<size_t>(_state)];
    // An event handler rewound the animator or queued a Play, so the behaviours get no update for
    // this state.
    if (!def.events.empty() && !FireEvents(def, _previousTime, _time, includeFrom)) return;
    if (!HasBehaviours(_state)) return;  // nothing to tell (the state's info has no other reader)
    AnimatorStateInfo info = StateInfo(_state, _time);
    ForEachBehaviour(_state, [&](StateMachineBehaviour& b) {
        // Once one behaviour queues a Play, those after it in the chain are skipped for this
        // frame.
        if (!HasPendingPlay()) b.OnStateUpdate(*this, info);
    });
}

// Logs a message the first time its key is seen. It is const because getters report through it
// too, which is why _rare is mutable.
void Animator::ReportOnce(const std::string& key, const std::string& message) const {
    std::vector<std::string>& reported = rare().reported;
    if (std::find(reported.begin(), reported.end(), key) != reported.end()) return;
    reported.push_back(key);
    Log::Error(message);
}

Animator::Rare& Animator::rare() const {
    if (!_rare) _rare = std::make_unique<Rare>();
    return *_rare;
}

// An empty handler removes the receiver; events that pass afterwards are reported as having none.
void Animator::SetEventHandler(EventHandler handler) {
    if (!handler && !_rare) return;  // nothing to clear
    rare().eventHandler = std::move(handler);
}

}  // namespace engine
