#pragma once
// NavAgent: a unit's walker on the battlefield. It holds where the unit wants to go and how it
// walks; the scene's NavField moves it (see NavField.h for the rules of the field). The agent's
// position is its transform's world position: code may place a unit by its transform (a spawn) or
// with Warp, and the next step carries on from there. Only x and y change; z stays as it is.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class NavField;

class NavAgent : public Component {
public:
    NavAgent();

    /// Walking speed, world units per second (negative walks as 0).
    float speed = 3.5f;
    /// The agent halts once it is this close to its destination, in the x-y plane.
    float stoppingDistance = 0;
    /// Size of the agent's body, for separation and for keeping inside the field.
    float radius = 0.5f;
    /// A stopped agent neither walks nor is pushed; its destination is kept for when it goes on.
    bool isStopped = false;

private:
    bool _hasDestination = false;  // beside isStopped, where it fills no room of its own

public:

    /// Where to walk; only x and y count.
    void SetDestination(Vector3 target);
    Vector3 destination() const { return _destination; }
    bool hasDestination() const { return _hasDestination; }
    /// Forgets the destination; the agent stands (but still yields to others).
    void ResetPath();
    /// Puts the agent at `position` at once, with no velocity.
    void Warp(Vector3 position);

    /// Movement of the last step, world units per second (z is 0).
    Vector3 velocity() const { return _velocity; }
    /// Distance in the x-y plane from the agent to the point it heads for (its destination kept
    /// inside the field); 0 without a destination.
    float remainingDistance() const;
    /// The field the agent is on, or nullptr while it is disabled or there is none.
    NavField* field() const { return _field; }

    /// Joins the first enabled field of the world (or waits for one to be enabled).
    void OnEnable() override;
    /// Leaves the field and forgets destination and velocity, so an object that comes back from
    /// the pool does not walk on towards its last life's goal.
    void OnDisable() override;

private:
    friend class NavField;
    std::uint64_t _serial;  // creation order, the order in which the field steps its agents
    NavField* _field = nullptr;  // set while registered; the field clears it when it leaves
    Vector3 _destination;
    Vector3 _velocity;
};

}  // namespace engine
