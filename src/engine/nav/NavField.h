#pragma once
// Navigation: agents that walk the battlefield.
//
// The battlefield is a flat walkable rectangle in the world's x-y plane (z is depth and is never
// touched). A NavField is a component placed once in the battle scene; every enabled NavAgent of
// the world joins it. Once per frame the field steps all its agents together:
//   1. each agent that is not stopped seeks its destination at its speed and halts once it is
//      within its stopping distance (it never overshoots);
//   2. overlapping agents are pushed apart, a few passes over the contacts found through a uniform
//      grid, so the cost grows with the agents and their neighbours, never with every pair (a few
//      agents are compared pair by pair instead, with the very same contacts, which costs less
//      than filling the grid);
//      an agent whose way is barred by a stopped agent slides round it to its right;
//   3. every moving agent is kept inside the rectangle (its whole body, not just its centre).
//
// Promises:
// - Deterministic: agents are stepped and resolved in their creation order; nothing depends on
//   addresses, unordered containers or the wall clock. The same setup gives the same positions.
// - A stopped agent holds its ground: it neither walks nor yields; others press against it or go
//   round it. Disabled agents (or agents on inactive objects) are not on the field at all.
// - The field steps in OnLateUpdate, with the frame's game time: every destination and stopped flag
//   set during this frame's updates, routines and tweens moves the agents in this same frame,
//   whatever the creation order of the units and the field. Objects that follow units in their own
//   OnLateUpdate should be created after the field.
//
// Never: paths round obstacles (the field is open ground), physics, or any randomness. It does not
// own its agents; they register in OnEnable and leave in OnDisable.
#include <optional>
#include <string>
#include <vector>

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/UniformGrid.h"

namespace engine {

class World;

/// How a NavField is laid out and how firmly it separates agents. Authored; the defaults suit a
/// portrait battlefield with both bases on the y axis.
struct NavFieldSettings {
    NavRect walkable{-12, -24, 24, 54};
    /// Side of a grid cell; about the diameter of the largest agent keeps neighbour searches small.
    float cellSize = 2;
    /// Share of an overlap undone by each separation pass, in (0, 1].
    float separationStrength = 1;
    /// Separation passes per step; more passes settle dense crowds faster.
    int separationPasses = 6;
    /// How far a blocked agent slides sideways per unit of overlap, 0 for no sliding.
    float sidestep = 0.5f;

    /// The first thing wrong with these settings, as a sentence naming the value; none when sound.
    std::optional<std::string> Check() const;
};

class NavField : public Component {
public:
    /// Throws std::invalid_argument with the Check() message when the settings are unsound.
    explicit NavField(NavFieldSettings settings = {});

    const NavFieldSettings& settings() const { return _settings; }
    /// Registered agents, in creation order.
    const std::vector<NavAgent*>& agents() const { return _agents; }

    /// Moves every agent by `deltaTime` seconds (the field's own late update does this each frame).
    void Step(float deltaTime);
    /// The agents whose centre lies strictly within `radius` of `point` in the x-y plane (z ignored),
    /// in creation order. The pointers are for this frame only.
    std::vector<NavAgent*> AgentsInRadius(Vector3 point, float radius);
    /// The point an agent of `agentRadius` heads for when sent to `destination`: the destination
    /// kept inside the walkable rectangle.
    Vector2 SteeringTarget(Vector3 destination, float agentRadius) const;

    /// The first enabled field of `world`, or nullptr.
    static NavField* FindActive(const World& world);

    /// Counts the events after which an agent may stand elsewhere than before: steps, warps, and
    /// agents joining or leaving. Whoever keeps agents' positions keeps them while this stays put.
    std::uint64_t moves() const { return _moves; }

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    friend class NavAgent;
    void Register(NavAgent& agent);
    void Unregister(NavAgent& agent);
    void MarkMoved() {
        _gridCurrent = false;
        ++_moves;
    }

    /// One agent's working copy during a step: what the separation passes read and move, kept
    /// small so that the crowd's bodies stay in the cache ...
    struct Body {
        Vector2 pos;
        float radius;
        bool movable;
    };
    /// ... and the rest of it, by the same index.
    struct Walk {
        Vector2 start;
        float z;               // kept as it is
        Vector2 heading;       // unit direction of its seek, zero when it is not walking
        float targetDistance;  // from its start to its steering target
    };
    void Seek(float deltaTime);
    /// Writes down the pairs close enough to touch during the passes, each pair once.
    void FindContacts();
    /// The contacts of a few agents, every pair tested, without filling the grid.
    void FindContactsPairwise();
    /// The contacts of a crowd, through the grid.
    void FindContactsInGrid();
    /// Puts this step's contacts in the order the passes take them: in batches whose contacts share
    /// no body that moves, so that one contact's square root and division need not wait for the
    /// last one's. Every body meets its contacts in the order found, so it moves exactly as before.
    void OrderContacts();
    void Separate();
    void KeepInside();
    void WriteBack(float deltaTime);

    /// Rebuilds the grid over the bodies' current positions.
    void BuildGrid();
    /// Reads every agent's place and size into the bodies, standing still.
    void LoadBodies();
    /// The walkable rectangle inset by the radius of the body last asked about, worked out again
    /// only when the next body's radius differs.
    struct InsetCache {
        float radius = -1;  // no radius is negative: the first body always works them out
        NavBounds bounds;
        const NavBounds& For(const NavRect& walkable, float bodyRadius) {
            if (bodyRadius != radius) {
                radius = bodyRadius;
                bounds = walkable.Inset(bodyRadius);
            }
            return bounds;
        }
    };
    /// Moves a body by `move`, no farther than the walls allow; answers how much of the move
    /// (along its direction) the walls refused, 0 when none (or when the place is not a number).
    float MoveInside(Body& body, Vector2 move, InsetCache& walls) const;
    /// The push that moves `mover` out of an overlap with an agent that does not yield.
    Vector2 PushPast(const Walk& mover, Vector2 normal, float distance, float blockerRadius, float push) const;

    NavFieldSettings _settings;
    std::vector<NavAgent*> _agents;  // sorted by creation serial
    // Scratch reused from step to step, so a steady field does not allocate.
    std::vector<Body> _bodies;
    std::vector<Walk> _walks;
    UniformGrid _grid;  // over the bodies, by their index
    // The bodies the separation passes move, in an order that keeps neighbours together (the grid's
    // slots for a crowd), and by the same index each one's number in _bodies; _slots is the reverse.
    std::vector<Body> _work;
    std::vector<int> _numbers;
    std::vector<int> _slots;
    /// The same bodies by coordinate, slot by slot, for the crowd's contact search to read several
    /// at a time (movable as all ones or zero).
    struct SlotBodies {
        std::vector<float> x, y, radius;
        std::vector<int> movable;
        void Resize(std::size_t count);
        void Set(std::size_t slot, const Body& body);
    };
    SlotBodies _slotBodies;
    bool _workInCreationOrder = false;  // _work holds the bodies by number, as _bodies does
    int NumberOf(int work) const { return _numbers[static_cast<std::size_t>(work)]; }
    struct Contact {
        int a, b;  // places in _work, the first body's number below the second's
    };
    std::vector<Contact> _contacts;  // the first _contactCount are this step's; the rest is room
    /// One pass's work on one contact: pushes its bodies apart if they overlap (`a` is its first).
    void Resolve(Body& a, const Contact& contact, InsetCache& walls);
    std::size_t _contactCount = 0;
    // Scratch for OrderContacts: the contacts in their new order, each one's batch, the batch after
    // the last one of each body in _work, and where each batch starts.
    std::vector<Contact> _ordered;
    std::vector<int> _batchOf;
    std::vector<int> _nextBatch;
    std::vector<int> _batchStart;
    float _largestRadius = 0;
    bool _gridCurrent = false;  // the grid matches the agents' present positions
    std::uint64_t _moves = 0;
};

}  // namespace engine
