#pragma once
// StateMachineBehaviour: game code attached to one state of an Animator. The animator calls
// OnStateEnter when the state is entered, OnStateUpdate on every frame the state plays (the entry
// frame included, after its time has advanced), and OnStateExit when a transition or Play leaves it.
#include <memory>
#include <string_view>

namespace engine {

class Animator;

/// Where a state stands. `name` stays valid as long as the animator's controller does.
struct AnimatorStateInfo {
    std::string_view name;
    /// Seconds of one play at speed 1.
    float length = 0;
    /// Plays since entry: 0 at entry, 1 at the end of the first play, 2.5 halfway through the third.
    float normalizedTime = 0;
    /// The state's playback speed now (the animator's speed, the state's and its speed parameter).
    float speed = 1;
    bool loop = false;
};

class StateMachineBehaviour {
public:
    StateMachineBehaviour() = default;
    StateMachineBehaviour(const StateMachineBehaviour&) = delete;
    StateMachineBehaviour& operator=(const StateMachineBehaviour&) = delete;
    virtual ~StateMachineBehaviour() = default;

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}

private:
    friend class Animator;
    // The animator that owns this behaviour keeps its behaviours as a chain in the order they were
    // attached, each holding the next: most animators have one or two, and a list of their own
    // would cost every unit an allocation more.
    std::unique_ptr<StateMachineBehaviour> _next;
    int _state = -1;  // the state it is attached to; -1 for none of the controller's
};

}  // namespace engine
