#include "engine/nav/NavField.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <span>
#include <stdexcept>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/SameBits.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// A grid larger than this means the cell size is far too small for the rectangle.
constexpr long long kMaxCells = 1 << 16;
// Pairs a little farther apart than touching are kept as contacts too: the passes move agents,
// and a pair that closes in during them is still resolved in the same step.
constexpr float kContactSlack = 1.25f;
// Up to this many agents, testing every pair costs less than filling the grid and walking it.
constexpr std::size_t kFewAgents = 40;
// Closer than this two agents count as standing on the same spot.
constexpr float kSameSpot = 1e-5f;

float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
float NonNegative(float value) { return value > 0 ? value : 0; }

// Eight fixed directions (no trigonometry, so every platform gets the same bits).
constexpr float kDiagonal = 0.70710678f;
constexpr Vector2 kSplitDirections[8] = {{1, 0}, {kDiagonal, kDiagonal}, {0, 1}, {-kDiagonal, kDiagonal},
                                         {-1, 0}, {-kDiagonal, -kDiagonal}, {0, -1}, {kDiagonal, -kDiagonal}};

// The way two agents on the same spot are parted: fixed by their order, so a crowd spawned on one
// point fans out the same way every run.
Vector2 SplitDirection(int a, int b) { return kSplitDirections[(a * 5 + b * 3) % 8]; }

bool Finite(float value) { return std::isfinite(value); }

// Bodies are measured four at a time, each pair with the very sums and products of a pair measured
// alone, so the same pairs come out as one by one.
using Lanes = float __attribute__((vector_size(16)));
using LaneFlags = int __attribute__((vector_size(16)));  // per lane all ones or zero
constexpr std::size_t kFewBlocks = (kFewAgents + 3) / 4;
static_assert(kFewAgents <= 64, "a body's near ones are bits of one word");

constexpr unsigned kLanes = 4;
constexpr LaneFlags kLaneIndex{0, 1, 2, 3};

Lanes LoadLanes(const float* at) {
    Lanes lanes;
    std::memcpy(&lanes, at, sizeof lanes);
    return lanes;
}
LaneFlags LoadFlags(const int* at) {
    LaneFlags lanes;
    std::memcpy(&lanes, at, sizeof lanes);
    return lanes;
}

// Which of four bodies stand close enough to the body at (ax, ay) of radius ar to touch during the
// passes: for each the sums and products of one pair measured alone.
LaneFlags NearLanes(float ax, float ay, float ar, Lanes x, Lanes y, Lanes radius) {
    const Lanes reach = (ar + radius) * kContactSlack;
    const Lanes dx = ax - x, dy = ay - y;
    return dx * dx + dy * dy < reach * reach;
}

// Bit k set where lane k is all ones: one instruction where the processor has it.
unsigned LaneBits(LaneFlags lanes) {
#if defined(__SSE__) && (defined(__x86_64__) || defined(__i386__))
    return static_cast<unsigned>(__builtin_ia32_movmskps(reinterpret_cast<Lanes>(lanes)));
#else
    const LaneFlags bits = lanes & LaneFlags{1, 2, 4, 8};
    return static_cast<unsigned>(bits[0] | bits[1] | bits[2] | bits[3]);
#endif
}

// A few bodies by coordinate, four to a block, for the pair by pair search. Blocks past the last
// body hold bodies that touch nothing.
struct Few {
    Lanes x[kFewBlocks], y[kFewBlocks], radius[kFewBlocks];
    LaneFlags movable[kFewBlocks];

    void Set(std::size_t i, Vector2 pos, float bodyRadius, bool isMovable) {
        x[i / 4][i % 4] = pos.x;
        y[i / 4][i % 4] = pos.y;
        radius[i / 4][i % 4] = bodyRadius;
        movable[i / 4][i % 4] = isMovable ? -1 : 0;
    }
    // A body that no comparison finds near (NaN is never closer than anything).
    void SetNowhere(std::size_t i) { Set(i, {std::nanf(""), std::nanf("")}, 0, false); }

    // Bit j set for every body j after i that stands close enough to body i to touch during the
    // passes, when at least one of the two walks.
    std::uint64_t NearAfter(std::size_t i, std::size_t count) const {
        const float ax = x[i / 4][i % 4], ay = y[i / 4][i % 4], ar = radius[i / 4][i % 4];
        const int am = movable[i / 4][i % 4];
        std::uint64_t near = 0;
        for (std::size_t block = (i + 1) / 4; block < (count + 3) / 4; ++block) {
            const LaneFlags lanes = NearLanes(ax, ay, ar, x[block], y[block], radius[block]) & (am | movable[block]);
            near |= static_cast<std::uint64_t>(LaneBits(lanes)) << (block * 4);
        }
        return near & ~((std::uint64_t{2} << i) - 1);  // only the bodies after i
    }
};

// Agents and their objects lie all over the heap: a walk over them asks early for those a few
// steps ahead, the agent farther on, then the transform of one nearer (whose agent is in by then).
void FetchAhead(const std::vector<NavAgent*>& agents, size_t i) {
    if (i + 16 < agents.size()) __builtin_prefetch(agents[i + 16]);
    if (i + 8 < agents.size()) __builtin_prefetch(&agents[i + 8]->gameObject().transform());
}

}  // namespace

std::optional<std::string> NavFieldSettings::Check() const {
    const NavRect& r = walkable;
    if (!Finite(r.x) || !Finite(r.y)) return fmt::format("walkable x and y must be numbers (got {}, {})", r.x, r.y);
    if (!Finite(r.width) || r.width <= 0) return fmt::format("walkable width must be greater than 0 (got {})", r.width);
    if (!Finite(r.height) || r.height <= 0)
        return fmt::format("walkable height must be greater than 0 (got {})", r.height);
    if (!Finite(cellSize) || cellSize <= 0) return fmt::format("cellSize must be greater than 0 (got {})", cellSize);
    double columns = std::ceil(r.width / cellSize), rows = std::ceil(r.height / cellSize);
    if (columns * rows > static_cast<double>(kMaxCells))
        return fmt::format("cellSize {} is too small for a {} x {} field ({} cells, at most {})", cellSize, r.width,
                           r.height, columns * rows, kMaxCells);
    if (!Finite(separationStrength) || separationStrength <= 0 || separationStrength > 1)
        return fmt::format("separationStrength must be in (0, 1] (got {})", separationStrength);
    if (separationPasses < 0 || separationPasses > 16)
        return fmt::format("separationPasses must be from 0 to 16 (got {})", separationPasses);
    if (!Finite(sidestep) || sidestep < 0) return fmt::format("sidestep must be 0 or more (got {})", sidestep);
    return std::nullopt;
}

NavField::NavField(NavFieldSettings settings) : _settings(settings) {
    if (auto problem = _settings.Check()) throw std::invalid_argument("NavField: " + *problem);
    _grid.Layout(_settings.walkable, _settings.cellSize);
}

NavField* NavField::FindActive(const World& world) {
    // Without making the list of fields: the units manager asks at every build of its grids.
    NavField* active = nullptr;
    world.AnyOf<NavField>([&active](NavField& field) {
        if (field.isActiveAndEnabled()) active = &field;
        return active != nullptr;
    });
    return active;
}

// ---- Membership -------------------------------------------------------------------------------

void NavField::OnEnable() {
    // Agents enabled before the field (earlier in the scene, or while it was off) join now.
    for (NavAgent* agent : gameObject().world().FindAll<NavAgent>())
        if (!agent->_field && agent->isActiveAndEnabled()) Register(*agent);
}

void NavField::OnDisable() {
    for (NavAgent* agent : _agents) {
        agent->_field = nullptr;
        agent->_velocity = Vector3::Zero();
    }
    _agents.clear();
    MarkMoved();
}

void NavField::Register(NavAgent& agent) {
    if (agent._field) return;
    auto at = std::upper_bound(_agents.begin(), _agents.end(), agent._serial,
                               [](std::uint64_t serial, const NavAgent* a) { return serial < a->_serial; });
    _agents.insert(at, &agent);
    agent._field = this;
    MarkMoved();
}

void NavField::Unregister(NavAgent& agent) {
    auto at = std::lower_bound(_agents.begin(), _agents.end(), agent._serial,
                               [](const NavAgent* a, std::uint64_t serial) { return a->_serial < serial; });
    if (at != _agents.end() && *at == &agent) _agents.erase(at);
    agent._field = nullptr;
    MarkMoved();
}

// ---- Stepping ---------------------------------------------------------------------------------

void NavField::OnLateUpdate() { Step(Time::deltaTime()); }

void NavField::Step(float deltaTime) {
    if (_agents.empty()) return;
    if (!(deltaTime > 0)) {  // paused: nothing moves
        for (NavAgent* agent : _agents) agent->_velocity = Vector3::Zero();
        return;
    }
    Seek(deltaTime);
    FindContacts();
    // A few agents have too few contacts for the reordering to pay for itself.
    if (!_workInCreationOrder) OrderContacts();
    KeepInside();  // the passes then keep everyone inside as they push
    for (int pass = 0; pass < _settings.separationPasses; ++pass) Separate();
    // The passes moved the bodies in their working order; they go back by number for the write-back
    // (a few bodies were moved in creation order, and simply change places with the old ones).
    if (_workInCreationOrder)
        _bodies.swap(_work);
    else
        for (std::size_t w = 0; w < _work.size(); ++w) _bodies[static_cast<std::size_t>(_numbers[w])] = _work[w];
    WriteBack(deltaTime);
    MarkMoved();  // and a grid filled for the contacts holds the positions before separation
}

void NavField::LoadBodies() {
    _bodies.resize(_agents.size());
    _walks.resize(_agents.size());
    _largestRadius = 0;
    for (size_t i = 0; i < _agents.size(); ++i) {
        FetchAhead(_agents, i);
        const NavAgent& agent = *_agents[i];
        Vector3 p = agent.transform().position();
        Body& body = _bodies[i];
        Walk& walk = _walks[i];
        walk.start = body.pos = {p.x, p.y};
        walk.z = p.z;
        walk.heading = {0, 0};
        walk.targetDistance = 0;
        body.radius = NonNegative(agent.radius);
        body.movable = !agent.isStopped;
        _largestRadius = std::max(_largestRadius, body.radius);
    }
}

void NavField::Seek(float deltaTime) {
    LoadBodies();
    for (size_t i = 0; i < _agents.size(); ++i) {
        const NavAgent& agent = *_agents[i];
        Body& body = _bodies[i];
        Walk& walk = _walks[i];
        if (!body.movable || !agent._hasDestination) continue;
        Vector2 toTarget = SteeringTarget(agent._destination, body.radius) - walk.start;
        float distance = toTarget.Magnitude();
        walk.targetDistance = distance;
        float stop = NonNegative(agent.stoppingDistance);
        if (!(distance > stop)) continue;  // arrived (or no sensible distance)
        walk.heading = toTarget * (1 / distance);
        // Never past the stopping distance, so an arrived agent stands still instead of jittering.
        float step = std::min(NonNegative(agent.speed) * deltaTime, distance - stop);
        body.pos = walk.start + walk.heading * step;
    }
}

void NavField::FindContacts() {
    if (_bodies.size() <= kFewAgents) {
        FindContactsPairwise();
    } else {
        BuildGrid();
        FindContactsInGrid();
    }
}

void NavField::FindContactsPairwise() {
    // The same contacts in the same order as the grid's walk: a pair counts only when the second
    // body's cell lies in the block of cells the walk round the first one visits, and each body's
    // contacts come in the walk's order, by cell (rows from the bottom, each from the left), then
    // by creation. Cells are worked out only for the few pairs close enough to touch.
    const std::size_t count = _bodies.size();
    _work.assign(_bodies.begin(), _bodies.end());  // a few bodies are moved in creation order
    _workInCreationOrder = true;
    _numbers.resize(count);
    for (std::size_t i = 0; i < count; ++i) _numbers[i] = static_cast<int>(i);
    const std::size_t pairs = count * (count - 1) / 2;
    if (_contacts.size() < pairs) _contacts.resize(pairs);
    // A cell as one number that orders cells as the walk does (rows from the bottom, each from the
    // left), worked out once for a body, and only for bodies near another.
    std::array<int, kFewAgents> cells;
    cells.fill(-1);
    auto cellOf = [&](int body) {
        int& cell = cells[static_cast<size_t>(body)];
        if (cell < 0) {
            const Vector2 at = _bodies[static_cast<size_t>(body)].pos;
            cell = _grid.Row(at.y) * _grid.columns() + _grid.Column(at.x);
        }
        return cell;
    };
    Few few;
    for (std::size_t i = 0; i < count; ++i) few.Set(i, _bodies[i].pos, _bodies[i].radius, _bodies[i].movable);
    for (std::size_t i = count; i % 4 != 0; ++i) few.SetNowhere(i);
    std::size_t found = 0;
    for (int i = 0; i < static_cast<int>(count); ++i) {
        // Most pairs of a few agents stand apart: only the near ones are looked at further.
        std::uint64_t near = few.NearAfter(static_cast<std::size_t>(i), count);
        if (near == 0) continue;
        const Body& a = _bodies[static_cast<size_t>(i)];
        const float walk = (a.radius + _largestRadius) * kContactSlack;
        const int firstColumn = _grid.Column(a.pos.x - walk), lastColumn = _grid.Column(a.pos.x + walk);
        const int firstRow = _grid.Row(a.pos.y - walk), lastRow = _grid.Row(a.pos.y + walk);
        const std::size_t first = found;
        for (; near != 0; near &= near - 1) {
            const int j = std::countr_zero(near);
            const int cell = cellOf(j), row = cell / _grid.columns(), column = cell % _grid.columns();
            if (column >= firstColumn && column <= lastColumn && row >= firstRow && row <= lastRow)
                _contacts[found++] = {i, j};
        }
        if (found - first > 1)
            std::sort(_contacts.begin() + static_cast<std::ptrdiff_t>(first),
                      _contacts.begin() + static_cast<std::ptrdiff_t>(found),
                      [&](const Contact& x, const Contact& y) {
                          const int cx = cellOf(x.b), cy = cellOf(y.b);
                          return cx != cy ? cx < cy : x.b < y.b;
                      });
    }
    _contactCount = found;
}

void NavField::FindContactsInGrid() {
    // The bodies near one another sit side by side in slot order, so the search reads them in a row,
    // and the passes move them there: a crowd's neighbours share the cache.
    const std::span<const int> points = _grid.points();
    const std::size_t count = points.size();
    _workInCreationOrder = false;
    _work.resize(count);
    // Room past the last slot, so that the search reads four slots at a time to the end of any run.
    _numbers.assign(points.begin(), points.end());
    _numbers.resize(count + kLanes, 0);
    _slots.resize(count);
    _slotBodies.Resize(count + kLanes);
    for (std::size_t slot = 0; slot < count; ++slot) {
        const auto i = static_cast<std::size_t>(points[slot]);
        _work[slot] = _bodies[i];
        _slotBodies.Set(slot, _bodies[i]);
        _slots[i] = static_cast<int>(slot);
    }
    const float* xs = _slotBodies.x.data();
    const float* ys = _slotBodies.y.data();
    const float* radii = _slotBodies.radius.data();
    const int* movables = _slotBodies.movable.data();
    const int* numbers = _numbers.data();
    // Every candidate is written down, and kept only when it is a contact: no branch to mispredict.
    // Even a branch on whether a block of four holds any contact is one that a large crowd's search
    // takes in a pattern too long for the processor to learn. Room for a whole run is made before it.
    std::size_t found = 0;
    for (int i = 0; i < static_cast<int>(_bodies.size()); ++i) {
        const Body a = _bodies[static_cast<size_t>(i)];
        const int slotOfA = _slots[static_cast<size_t>(i)];
        const int am = a.movable ? -1 : 0;
        _grid.ForEachRunNear(a.pos, (a.radius + _largestRadius) * kContactSlack, [&](std::size_t first, std::size_t end) {
            if (found + (end - first) + kLanes > _contacts.size())
                _contacts.resize((found + (end - first) + kLanes) * 2 + 64);
            Contact* contacts = _contacts.data();
            for (std::size_t slot = first; slot < end; slot += kLanes) {
                // Each pair once, never two agents that both hold their ground, and no slot past the run.
                const LaneFlags lanes = NearLanes(a.pos.x, a.pos.y, a.radius, LoadLanes(xs + slot), LoadLanes(ys + slot),
                                                  LoadLanes(radii + slot)) &
                                        (LoadFlags(numbers + slot) > i) & (am | LoadFlags(movables + slot)) &
                                        (kLaneIndex < static_cast<int>(end - slot));
                const unsigned bits = LaneBits(lanes);
                for (unsigned lane = 0; lane < kLanes; ++lane) {
                    contacts[found] = {slotOfA, static_cast<int>(slot + lane)};
                    found += (bits >> lane) & 1;
                }
            }
        });
    }
    _contactCount = found;
}

// Inline: the separation passes call it for every push, and the walls rarely stand in the way.
inline float NavField::MoveInside(Body& body, Vector2 move, InsetCache& walls) const {
    Vector2 wanted = body.pos + move;
    body.pos = walls.For(_settings.walkable, body.radius).Clamp(wanted);
    // The common case: no wall in the way. A place the walls left alone keeps its very bits (and a
    // place that is not a number, which no wall refuses anything, passes here too).
    if (SameBits(body.pos, wanted)) return 0;
    float length = move.Magnitude();
    return length > 0 ? Dot(wanted - body.pos, move) / length : 0;
}

void NavField::OrderContacts() {
    // A contact's batch is the first one after the batches of the earlier contacts of its bodies,
    // so a body's contacts keep their order and no two contacts of a batch share a body that moves.
    // A body that holds its ground never moves during the passes: its contacts need no order.
    const std::size_t count = _contactCount;
    _batchOf.resize(count);
    _nextBatch.assign(_work.size(), 0);
    int batches = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const Contact& contact = _contacts[k];
        int& nextA = _nextBatch[static_cast<std::size_t>(contact.a)];
        int& nextB = _nextBatch[static_cast<std::size_t>(contact.b)];
        const bool moveA = _work[static_cast<std::size_t>(contact.a)].movable;
        const bool moveB = _work[static_cast<std::size_t>(contact.b)].movable;
        const int batch = std::max(moveA ? nextA : 0, moveB ? nextB : 0);
        _batchOf[k] = batch;
        if (moveA) nextA = batch + 1;
        if (moveB) nextB = batch + 1;
        batches = std::max(batches, batch + 1);
    }
    // Counting sort by batch, each batch in the order found.
    _batchStart.assign(static_cast<std::size_t>(batches) + 1, 0);
    for (std::size_t k = 0; k < count; ++k) ++_batchStart[static_cast<std::size_t>(_batchOf[k]) + 1];
    for (std::size_t b = 1; b < _batchStart.size(); ++b) _batchStart[b] += _batchStart[b - 1];
    _ordered.resize(std::max(_contacts.size(), count));
    for (std::size_t k = 0; k < count; ++k)
        _ordered[static_cast<std::size_t>(_batchStart[static_cast<std::size_t>(_batchOf[k])]++)] = _contacts[k];
    _contacts.swap(_ordered);
}

void NavField::Separate() {
    InsetCache walls;  // most agents of a crowd share their size
    for (std::size_t k = 0; k < _contactCount; ++k) {
        const Contact& contact = _contacts[k];
        Resolve(_work[static_cast<size_t>(contact.a)], contact, walls);
    }
}

// Inline: the one place it is called runs it for every contact of every pass.
inline void NavField::Resolve(Body& a, const Contact& contact, InsetCache& walls) {
    Body& b = _work[static_cast<size_t>(contact.b)];
    Vector2 d = a.pos - b.pos;
    float touching = a.radius + b.radius;
    if (!(Dot(d, d) < touching * touching)) return;  // apart: most contacts, most passes
    float distance = d.Magnitude();
    float overlap = touching - distance;
    Vector2 normal = distance > kSameSpot ? d * (1 / distance) : SplitDirection(NumberOf(contact.a), NumberOf(contact.b));
    float push = overlap * _settings.separationStrength;
    if (a.movable && b.movable) {
        // Half each; whatever a wall refuses one of them, the other takes, so a crowd pressed
        // against the edge does not stay squeezed into itself.
        float refusedA = MoveInside(a, normal * (push * 0.5f), walls);
        float refusedB = MoveInside(b, normal * (push * -0.5f), walls);
        if (refusedA > 0) MoveInside(b, normal * -refusedA, walls);
        if (refusedB > 0) MoveInside(a, normal * refusedB, walls);
    } else if (a.movable) {
        MoveInside(a, PushPast(_walks[static_cast<size_t>(NumberOf(contact.a))], normal, distance, b.radius, push), walls);
    } else {
        MoveInside(b, PushPast(_walks[static_cast<size_t>(NumberOf(contact.b))], normal * -1, distance, a.radius, push),
                   walls);
    }
}

Vector2 NavField::PushPast(const Walk& mover, Vector2 normal, float distance, float blockerRadius, float push) const {
    Vector2 out = normal * push;
    // Slide only when the blocker bars the way to a goal beyond it; an agent headed for the
    // blocker itself (chasing it) just presses against it.
    if (_settings.sidestep <= 0 || mover.targetDistance <= distance + blockerRadius) return out;
    float facing = -Dot(mover.heading, normal);  // 1 when walking straight into the blocker
    if (facing <= 0) return out;
    // The tangent that lies to the mover's right: every agent goes round the same side, so a
    // column behind a blocker, or two agents meeting head-on, part instead of pushing forever.
    Vector2 tangent{-normal.y, normal.x};
    return out + tangent * (push * _settings.sidestep * facing);
}

void NavField::KeepInside() {
    for (Body& body : _work)
        if (body.movable) body.pos = _settings.walkable.Clamp(body.pos, body.radius);
}

void NavField::WriteBack(float deltaTime) {
    for (size_t i = 0; i < _agents.size(); ++i) {
        FetchAhead(_agents, i);
        NavAgent& agent = *_agents[i];
        const Body& body = _bodies[i];
        Vector2 moved = body.pos - _walks[i].start;
        agent._velocity = {moved.x / deltaTime, moved.y / deltaTime, 0};
        if (moved.x != 0 || moved.y != 0) agent.transform().SetPosition({body.pos.x, body.pos.y, _walks[i].z});
    }
}

Vector2 NavField::SteeringTarget(Vector3 destination, float agentRadius) const {
    return _settings.walkable.Clamp({destination.x, destination.y}, NonNegative(agentRadius));
}

void NavField::SlotBodies::Resize(std::size_t count) {
    x.resize(count);
    y.resize(count);
    radius.resize(count);
    movable.resize(count);
}

void NavField::SlotBodies::Set(std::size_t slot, const Body& body) {
    x[slot] = body.pos.x;
    y[slot] = body.pos.y;
    radius[slot] = body.radius;
    movable[slot] = body.movable ? -1 : 0;
}

// ---- The grid ---------------------------------------------------------------------------------

void NavField::BuildGrid() {
    _grid.Fill(_bodies.size(), [&](std::size_t i) { return _bodies[i].pos; });
}

std::vector<NavAgent*> NavField::AgentsInRadius(Vector3 point, float radius) {
    std::vector<NavAgent*> found;
    if (_agents.empty() || !(radius > 0)) return found;
    if (!_gridCurrent) {
        LoadBodies();
        BuildGrid();
        _gridCurrent = true;
    }
    Vector2 centre{point.x, point.y};
    std::vector<int> hits;
    _grid.ForEachNear(centre, radius, [&](int i) {
        Vector2 d = _bodies[static_cast<size_t>(i)].pos - centre;
        if (Dot(d, d) < radius * radius) hits.push_back(i);
    });
    std::sort(hits.begin(), hits.end());  // cells are visited row by row; answer in creation order
    found.reserve(hits.size());
    for (int i : hits) found.push_back(_agents[static_cast<size_t>(i)]);
    return found;
}

}  // namespace engine
