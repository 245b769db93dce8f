/*
 * Turns the unit templates JSON into named templates, each holding a function that assembles a
 * game object when it is called. Reader checks the values first and gathers them into plain
 * definition structs; the build functions capture copies of those, so spawning needs neither the
 * JSON nor the Reader. Effects are read before projectiles, then units, then roles, because a
 * reference is looked up only among the names already stored. The Build and Add helpers then put
 * components and child objects on the root that the build function receives.
 */
#include "content/UnitTemplatesLoader.h"

#include "content/Values.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/services/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/units/AttackAnimBehaviour.h"
#include "game/units/CanonBallController.h"
#include "game/units/HealthBarController.h"
#include "game/units/HealthBarLook.h"
#include "game/units/PlayFxAnimatorBahviour.h"
#include "game/units/UArcherController.h"
#include "game/units/UBaseController.h"
#include "game/units/UBoss1Controller.h"
#include "game/units/UGiantController.h"
#include "game/units/UWarriorController.h"
#include "game/units/FlightHeading.h"
#include "game/units/UnitProjectile.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::Template;
using engine::Vector3;
using TemplatePtr = std::shared_ptr<const Template>;

namespace {

// ---------------------------------------------------------------------------------------------
// Reading values

// Refuses members that the reader does not know, pointing at the first one.
void OnlyMembers(const Node& node, const std::string& what, const std::vector<std::string_view>& known) {
    node.OnlyMembers(known, what);
}

// Numbers with the reason a bound exists, so that the message says why a value is refused.
int ReadInt(const Node& node, int min, int max, const char* why) {
    // Both bounds are allowed values. The reason goes into the message only and has no effect on
    // the check.
    int value = node.Int();
    if (value < min || value > max) node.Fail(fmt::format("an integer from {} to {} ({})", min, max, why));
    return value;
}

float ReadFloat(const Node& node, float min, float max, const char* why) {
    float value = node.Float();
    if (value < min || value > max) node.Fail(fmt::format("a number from {} to {} ({})", min, max, why));
    return value;
}


Vector3 ReadVector(const Node& node) { return ReadVector3(node, -100, 100); }

// {"name": "warriorBlue", "color": [r, g, b]}
Material ReadMaterial(const Node& node) {
    OnlyMembers(node, "a material", {"name", "color"});
    Material m;
    m.name = node["name"].String(false);
    m.color = ReadColor(node["color"]);
    return m;
}

// A body's outline on the screen, by name: "circle", "triangle", "diamond", "hexagon", "octagon",
// "castle" (a rounded block), "arrow" or "ball".
const std::vector<std::string> kShapeNames{"circle", "triangle", "diamond", "hexagon", "octagon", "castle", "arrow", "ball"};

// Both "circle" and "ball" reach the last return, and so would a name without a branch of its own.
// Callers take names from the file through kShapeNames, so a shape added to that list also needs a
// branch here, or it is drawn as a circle.
engine::ShapeDef ShapeNamed(const std::string& name) {
    using engine::ShapeKind;
    if (name == "triangle") return {.kind = ShapeKind::Polygon, .sides = 3};
    if (name == "diamond") return {.kind = ShapeKind::Polygon, .sides = 4};
    if (name == "hexagon") return {.kind = ShapeKind::Polygon, .sides = 6};
    if (name == "octagon") return {.kind = ShapeKind::Polygon, .sides = 8};
    if (name == "castle") return {.kind = ShapeKind::RoundedRectangle, .size = {1.4f, 1.0f}, .cornerRadius = 0.15f};
    if (name == "arrow") return {.kind = ShapeKind::Arrow, .size = {2.5f, 0.5f}, .rotation = 90};
    return {.kind = ShapeKind::Circle};
}

// The defaults for duration and burst stand when the file leaves those members out; the colour has
// no such fallback in ReadEffectDef.
struct EffectDef {
    Color color;
    float duration = 1;  // 0 plays until stopped
    int burst = 20;
};

// An effect's look; `extra` names the members that the caller reads itself.
EffectDef ReadEffectDef(const Node& node, std::initializer_list<std::string_view> extra = {}) {
    // One list has to cover the effect's own members and the caller's, since the check refuses
    // whatever is not in it. A state effect passes "state" and "fxName", for instance, and reads
    // them itself afterwards.
    std::vector<std::string_view> known{"color", "duration", "burst"};
    known.insert(known.end(), extra.begin(), extra.end());
    OnlyMembers(node, "an effect", known);
    EffectDef e;
    e.color = ReadColor(node["color"]);
    if (auto d = node.Find("duration")) e.duration = ReadFloat(*d, 0, 60, "seconds a play lasts, 0 until stopped");
    if (auto b = node.Find("burst")) e.burst = ReadInt(*b, 0, 1000, "particles per play");
    return e;
}

// ---------------------------------------------------------------------------------------------
// Building objects

engine::ParticleEffect& AddEffect(GameObject& object, const EffectDef& spec, bool playOnStart) {
    auto& fx = object.AddComponent<engine::ParticleEffect>();
    // True for effect templates, which play as soon as they are spawned. Smoke and state effects
    // pass false, so they are attached to a unit without playing at its start.
    fx.playOnStart = playOnStart;
    fx.duration = spec.duration;
    fx.color = spec.color;
    fx.burst = spec.burst;
    return fx;
}

GameObject& AddChild(GameObject& parent, const char* name) { return parent.world().CreateObject(name, &parent.transform()); }

// Bodies over the ground and the cards' shadows, under the health bars.
constexpr int kBodyOrder = 30;
// Leaves room above the body's two layers: the edge is at 30 and the body at 31, the bar's back at
// 40 and its fill at 41.
constexpr int kHealthBarOrder = 40;
constexpr engine::Color kOutline{0.06f, 0.06f, 0.1f, 1.0f};
constexpr engine::Color kHealthBarBack{0.08f, 0.08f, 0.1f, 0.85f};
// The dark edge around a body, as a share of its size.
constexpr float kOutlineShare = 1.18f;

/// The body: the material's colour (which the hit flash and the death tint) on the named shape,
/// over a dark edge of the same shape.
engine::Renderer& AddVisual(GameObject& root, const Material& material, float size, const std::string& shape = "circle") {
    GameObject& visual = AddChild(root, "Visual");
    // The scale sits on the Visual object, so the outline below it grows along with the body,
    // while the health bar and smoke, which hang from the root, keep their own size.
    visual.transform().localScale = Vector3::One() * size;
    engine::ShapeDef spec = ShapeNamed(shape);
    GameObject& edge = AddChild(visual, "Outline");
    engine::ShapeDef edgeDef = spec;
    // Only the size is enlarged; kind, sides, rotation and corner radius stay those of the body. A
    // castle of 1.4 by 1.0 gets an edge of 1.652 by 1.18, before the scale of the Visual object
    // applies to both.
    edgeDef.size = spec.size * kOutlineShare;
    auto& edgeShape = edge.AddComponent<engine::ShapeRenderer>(edgeDef);
    edgeShape.color = kOutline;
    edgeShape.sortingOrder = kBodyOrder;
    // One step above the edge, which is larger than the body and would cover it if it were drawn
    // on top.
    visual.AddComponent<engine::ShapeRenderer>(spec).sortingOrder = kBodyOrder + 1;
    // Returned so that BuildUnitParts can hand the unit its renderer and, through it, the Visual
    // object. Projectiles ignore the result.
    return visual.AddComponent<engine::Renderer>(material);
}

/// The world look of the health bar: a dark back and the fill in front of it.
void AddHealthBarLook(GameObject& bar, game::HealthBarController& controller, engine::Vector2 size) {
    // The back is 0.12 larger than the fill in each direction, which leaves a dark rim around a
    // full bar. The default size of 1.4 by 0.25 gives a back of 1.52 by 0.37.
    auto& back = bar.AddComponent<engine::ShapeRenderer>(engine::ShapeDef{
        .kind = engine::ShapeKind::Rectangle, .size = {size.x + 0.12f, size.y + 0.12f}});
    back.color = kHealthBarBack;
    back.sortingOrder = kHealthBarOrder;
    auto& fill = AddChild(bar, "Fill").AddComponent<engine::ShapeRenderer>(
        engine::ShapeDef{.kind = engine::ShapeKind::Rectangle, .size = size});
    fill.sortingOrder = kHealthBarOrder + 1;
    // The look needs the full size, the controller and the fill together, so it is added only
    // after the fill exists.
    auto& look = bar.AddComponent<game::HealthBarLook>();
    look.size = size;
    look.bar = controller;
    look.fill = fill;
}

/// What every unit and base shares: health, reward, disappearance, body, bar and smoke.
struct UnitDef {
    // The defaults of healthBarOffset, healthBarSize, shape and smoke matter, because those
    // members are optional in the file. ReadUnitDef overwrites the other plain values.
    std::string name;
    std::string controller;
    // Set by ReadUnit after ReadUnitDef returns, because bases and attackers need different
    // parameters of it. The shared pointer keeps the controller alive inside the build function
    // once the loaded controller table is gone.
    std::shared_ptr<const engine::AnimatorController> animator;
    int totalHealth = 1;
    int rewardEnemyKilled = 0;
    float secondsToDisappear = 0;
    Material material;
    float size = 1;
    Vector3 healthBarOffset{0, 0, 1};
    engine::Vector2 healthBarSize{1.4f, 0.25f};
    std::string shape = "circle";
    std::optional<EffectDef> smoke;
};

/// A state of the unit's animation that plays an effect of its own (PlayFxAnimatorBahviour).
struct StateEffectDef {
    // Names a state of the unit's controller; ReadUnit refuses one the controller lacks.
    std::string state;
    std::string fxName;
    EffectDef effect;
};

// What a fighting unit has beyond UnitDef. One struct serves all four controllers, and the members
// under Variants keep their empty or zero defaults where the controller does not use them.
struct AttackerDef {
    Material hitMaterial;
    float durationNormalToHit = 0, durationHitToNormal = 0;
    int attackDamage = 0;
    float attackRange = 1, attackSpeed = 1, movementSpeed = 1, agentRadius = 0.5f;
    std::string attackState = "attack";
    float attackLenght = 1, attackEventPos = 0.5f;
    std::string hitSound;
    std::vector<StateEffectDef> stateEffects;
    // Variants
    TemplatePtr projectile;                 // archer
    int splashArea = 0;                     // giant, boss
    float splashPourcentage = 0;            // giant
    TemplatePtr aoeFx;                      // giant
};

// The parts every unit object has, and the authored values of UnitController.
void BuildUnitParts(GameObject& root, game::UnitController& unit, const UnitDef& spec) {
    // The unit component is already on the root when this runs; the caller adds it and passes it
    // in, so the same steps serve bases and attackers.
    unit._totalHealth = spec.totalHealth;
    unit.rewardEnemyKilled = spec.rewardEnemyKilled;
    unit.secondsToDisappear = spec.secondsToDisappear;

    engine::Renderer& renderer = AddVisual(root, spec.material, spec.size, spec.shape);
    unit.visual = renderer.gameObject();
    unit.skinnedMeshRenderer = renderer;
    // The same material that the renderer starts with, kept apart so the unit still has the
    // authored look when the renderer's material changes.
    unit.originalMaterial = spec.material;

    GameObject& bar = AddChild(root, "HealthBar");
    bar.transform().localPosition = spec.healthBarOffset;
    auto& healthBar = bar.AddComponent<game::HealthBarController>();
    // The Image and Text children are what the controller holds, while AddHealthBarLook below adds
    // separate shapes for the world view. Both belong to the same bar object.
    auto& image = AddChild(bar, "HpImage").AddComponent<engine::Image>();
    image.type = engine::ImageType::Filled;
    image.color = {0.3f, 0.85f, 0.3f, 1};
    healthBar._hpImage = image;
    healthBar.hpText = AddChild(bar, "HpText").AddComponent<engine::Text>();
    AddHealthBarLook(bar, healthBar, spec.healthBarSize);
    unit.healthBarImage = healthBar;

    // Without a "smoke" member no child is created and smokeFX keeps its initial value.
    if (spec.smoke) unit.smokeFX = AddEffect(AddChild(root, "SmokeFX"), *spec.smoke, false);
}

// A template so that one body can fill the fields of each attacker class. The caller must have
// added the unit component to the root already, which also puts it ahead of the animator added
// here.
template <class Variant>
void BuildAttacker(GameObject& root, const UnitDef& spec, const AttackerDef& attack, Variant& unit) {
    BuildUnitParts(root, unit, spec);
    unit.hitMaterial = attack.hitMaterial;
    unit.durationNormalToHit = attack.durationNormalToHit;
    unit.durationHitToNormal = attack.durationHitToNormal;
    unit._attackDamage = attack.attackDamage;
    unit._attackRange = attack.attackRange;
    unit._attackSpeed = attack.attackSpeed;
    unit._movementSpeed = attack.movementSpeed;

    // Added after the unit, so the unit's frame (which sets the parameters) runs before the animator's.
    auto& animator = root.AddComponent<engine::Animator>(spec.animator);
    // Tied to the state named by attackState. ReadAnimator has checked that the controller has
    // that state, so a wrong name is refused at load and not met here.
    auto& behaviour = animator.AddBehaviour<game::AttackAnimBehaviour>(attack.attackState);
    behaviour.attackLenght = attack.attackLenght;
    behaviour.attackEventPos = attack.attackEventPos;
    unit.animator = animator;

    auto& agent = root.AddComponent<engine::NavAgent>();
    agent.radius = attack.agentRadius;
    agent.speed = attack.movementSpeed;
    // The agent halts a little inside its reach, so that a target at the stopping point can still
    // be hit. With a margin of 0.5, a range of 2 stops it at 1.5. ReadUnit allows no range below
    // the margin, so the distance cannot be negative.
    agent.stoppingDistance = attack.attackRange - game::UnitAttackerController::kStoppingMargin;
    unit.agent = agent;

    // An empty name means no sound: the unit gets no AudioSource at all.
    if (!attack.hitSound.empty()) unit.hitSound = root.AddComponent<engine::AudioSource>(attack.hitSound);

    for (const StateEffectDef& fx : attack.stateEffects) {
        // The child's name and the behaviour's fxName are the same text, and nothing else here
        // links the two, so they must be changed together.
        GameObject& child = root.world().CreateObject(fx.fxName, &root.transform());
        AddEffect(child, fx.effect, false);
        animator.AddBehaviour<game::PlayFxAnimatorBahviour>(fx.state).fxName = fx.fxName;
    }
}

// Adds the unit component of `controller` (a fighting unit's controller) with its variant's values.
void AddAttacker(GameObject& root, const std::string& controller, const UnitDef& spec, const AttackerDef& attack) {
    // A controller without a branch here would leave the root without any component. ReadUnit
    // accepts only the names in kAttackerControllers and the base, so a new attacker needs an
    // entry in that list as well as a branch here.
    if (controller == "UWarriorController") {
        BuildAttacker(root, spec, attack, root.AddComponent<game::UWarriorController>());
    } else if (controller == "UArcherController") {
        auto& archer = root.AddComponent<game::UArcherController>();
        archer.projectileTemplate = attack.projectile;
        BuildAttacker(root, spec, attack, archer);
    } else if (controller == "UGiantController") {
        auto& giant = root.AddComponent<game::UGiantController>();
        giant.splashArea = attack.splashArea;
        giant.splashPourcentage = attack.splashPourcentage;
        // Null when the file names no aoeFx, since that member is optional for a giant.
        giant.aoeFx = attack.aoeFx;
        BuildAttacker(root, spec, attack, giant);
    } else if (controller == "UBoss1Controller") {
        auto& boss = root.AddComponent<game::UBoss1Controller>();
        boss.splashArea = attack.splashArea;
        BuildAttacker(root, spec, attack, boss);
    }
}

// A base has health, a body and an animator, but no agent, attack behaviour or hit sound. The unit
// component goes on before the animator, in the same order as for attackers.
void BuildBase(GameObject& root, const UnitDef& spec) {
    auto& base = root.AddComponent<game::UBaseController>();
    BuildUnitParts(root, base, spec);
    base.animator = root.AddComponent<engine::Animator>(spec.animator);
}

// ---------------------------------------------------------------------------------------------
// Reading templates

const std::vector<std::string> kAttackerControllers{"UWarriorController", "UArcherController", "UGiantController",
                                                    "UBoss1Controller"};

// Fills the caller's UnitTemplates while it walks the file. It holds references to both the output
// and the controllers, so it must not outlive them; LoadUnitTemplates uses it as a temporary.
class Reader {
public:
    Reader(UnitTemplates& out, const AnimatorControllerLoader::Controllers& animators)
        : _out(out), _animators(animators) {}

    void Read(const Node& root) {
        OnlyMembers(root, "a unit templates file", {"description", "roles", "effects", "projectiles", "units"});
        if (auto description = root.Find("description")) description->String();  // notes for whoever edits the file
        // Effects and projectiles may be left out. They come first because cannon balls and giants
        // refer to effects, and archers refer to arrows.
        if (auto effects = root.Find("effects"))
            for (const Node& node : effects->Items()) ReadEffect(node);
        if (auto projectiles = root.Find("projectiles"))
            for (const Node& node : projectiles->Items()) ReadProjectile(node);
        for (const Node& node : root["units"].Items(1)) ReadUnit(node);
        // Last, because a role can point at any section above.
        ReadRoles(root["roles"]);
    }

private:
    // A new template name, unique across the file.
    std::string ReadName(const Node& node) {
        // Effects, projectiles and units share one set of names, so a unit cannot reuse the name
        // of an effect. The name is stored only by Add, once the whole entry has been read, so an
        // entry cannot refer to itself.
        std::string name = node["name"].String(false);
        if (_out.byName.contains(name))
            node["name"].Fail(fmt::format("a template name used once in the file (\"{}\" is already taken)", name));
        return name;
    }

    void Add(std::string name, UnitTemplateKind kind, std::function<void(GameObject&)> build) {
        // The name is copied here because it is needed once more as the map key on the next line,
        // where it is moved.
        auto tmpl = std::make_shared<const Template>(Template{name, std::move(build)});
        _out.byName.emplace(std::move(name), UnitTemplates::Entry{std::move(tmpl), kind});
    }

    // A reference to a template of one of `kinds`, read earlier in the file.
    TemplatePtr Reference(const Node& node, std::initializer_list<UnitTemplateKind> kinds, const char* what) const {
        std::string name = node.String(false);
        // An unknown name and a name of the wrong kind get the same message. An archer that names
        // a cannon ball is refused, for example, because that entry's kind is CanonBall and not
        // Projectile.
        auto it = _out.byName.find(name);
        if (it == _out.byName.end() || std::find(kinds.begin(), kinds.end(), it->second.kind) == kinds.end())
            node.Fail(fmt::format("the name of {} listed earlier in the file (\"{}\" is not one)", what, name));
        // Reached only with a valid entry: the code counts on Fail not returning, as the iterator
        // may be the end of the map.
        return it->second.tmpl;
    }

    void ReadEffect(const Node& node) {
        std::string name = ReadName(node);
        EffectDef spec = ReadEffectDef(node, {"name"});
        // The definition is captured by value, since the local one is gone long before the first
        // spawn.
        Add(name, UnitTemplateKind::Effect, [spec](GameObject& root) { AddEffect(root, spec, true); });
    }

    // Reads what arrows and cannon balls have in common first, then splits by controller. The
    // check for unknown members waits until the split, because the allowed set differs:
    // "damageAmount" on an arrow is refused.
    void ReadProjectile(const Node& node) {
        std::string name = ReadName(node);
        std::string controller = node["controller"].OneOf({"UnitProjectile", "CanonBallController"});
        Material material = ReadMaterial(node["material"]);
        float size = ReadFloat(node["size"], 0.01f, 10, "the scale of its body");
        float speed = ReadFloat(node["speed"], 0.1f, 200, "world units per second");
        std::string shape = "circle";
        if (auto named = node.Find("shape")) shape = named->OneOf(kShapeNames);
        if (controller == "UnitProjectile") {
            OnlyMembers(node, "an arrow", {"name", "controller", "material", "size", "speed", "shape"});
            // Captures copies of the locals it uses and nothing of the Reader, so the function
            // stays valid after loading.
            Add(name, UnitTemplateKind::Projectile, [=](GameObject& root) {
                root.AddComponent<game::UnitProjectile>().speed = speed;
                AddVisual(root, material, size, shape);
                root.AddComponent<game::FlightHeading>();  // an arrow points where it flies
            });
            return;
        }
        OnlyMembers(node, "a cannon ball",
                    {"name", "controller", "material", "size", "speed", "shape", "damageAmount", "splashArea",
                     "explosionFX"});
        int damage = ReadInt(node["damageAmount"], 0, 1000000, "damage to each enemy in the blast");
        int splash = ReadInt(node["splashArea"], 0, 100, "the blast radius in world units");
        TemplatePtr blast;
        // Optional: without it the ball carries a null effect template. Only an entry from the
        // effects section is accepted.
        if (auto fx = node.Find("explosionFX")) blast = Reference(*fx, {UnitTemplateKind::Effect}, "an effect");
        // Stored under a kind of its own, which keeps a cannon ball out of an archer's hands and
        // an arrow out of the canonBall role.
        Add(name, UnitTemplateKind::CanonBall, [=](GameObject& root) {
            auto& ball = root.AddComponent<game::CanonBallController>();
            ball.damageAmount = damage;
            ball.splashArea = splash;
            ball.speed = speed;
            ball.explosionFX = blast;
            AddVisual(root, material, size, shape);
        });
    }

    // The controller named at `node`, which must have the parameters (and state) the unit writes.
    std::shared_ptr<const engine::AnimatorController> ReadAnimator(const Node& node,
                                                                   std::initializer_list<const char*> parameters,
                                                                   const char* state) const {
        // Checks at load what the game code will later use by name, so a missing parameter stops
        // the load instead of surfacing during play. The first one missing is the one reported.
        std::string name = node.String(false);
        auto it = _animators.find(name);
        if (it == _animators.end())
            node.Fail(fmt::format("the name of a controller of animators.json (\"{}\" is not one)", name));
        const engine::AnimatorController& controller = *it->second;
        for (const char* parameter : parameters)
            if (controller.ParameterIndex(parameter) < 0)
                node.Fail(fmt::format("a controller with the parameter \"{}\" (\"{}\" has none)", parameter, name));
        // Bases pass a null state, as they have no attack state to look for.
        if (state && controller.StateIndex(state) < 0)
            node.Fail(fmt::format("a controller with the state \"{}\" (\"{}\" has none)", state, name));
        return it->second;
    }

    // Reads the members that bases and attackers share. It leaves the animator unset, and the
    // caller must fill it in before the definition is captured for building.
    UnitDef ReadUnitDef(const Node& node, const std::string& name, const std::string& controller) const {
        UnitDef spec;
        spec.name = name;
        spec.controller = controller;
        // The node is kept so that the failure below can point at this member. Only a lower bound
        // is set here: 0 is refused and 1 is accepted.
        const Node health = node["totalHealth"];
        spec.totalHealth = health.Int();
        if (spec.totalHealth < 1) health.Fail("a maximum health of at least 1 (the health bar divides by it)");
        spec.rewardEnemyKilled = ReadInt(node["rewardEnemyKilled"], 0, 1000000, "coins, not negative");
        spec.secondsToDisappear = ReadFloat(node["secondsToDisappear"], 0, 60, "seconds from death to vanishing");
        spec.material = ReadMaterial(node["material"]);
        spec.size = ReadFloat(node["size"], 0.01f, 20, "the scale of its body");
        if (auto offset = node.Find("healthBarOffset")) spec.healthBarOffset = ReadVector(*offset);
        if (auto barSize = node.Find("healthBarSize")) {
            std::vector<Node> parts = barSize->Items(2);
            // The exact count is tested before both parts are used, so a list of three numbers is
            // refused rather than cut short.
            if (parts.size() != 2) barSize->Fail("a size: 2 numbers (width, height)");
            spec.healthBarSize = {parts[0].Float(0.05f, 50), parts[1].Float(0.05f, 50)};
        }
        if (auto shape = node.Find("shape")) spec.shape = shape->OneOf(kShapeNames);
        if (auto smoke = node.Find("smoke")) spec.smoke = ReadEffectDef(*smoke);
        return spec;
    }

    // Reads one entry of the units section, either a base or one of the four attackers. The
    // controller is read first because it decides which members are allowed and which are needed.
    void ReadUnit(const Node& node) {
        std::string name = ReadName(node);
        // A copy, so that the base can be added to the choices without changing the list of
        // attackers.
        std::vector<std::string> controllers = kAttackerControllers;
        controllers.push_back("UBaseController");
        std::string controller = node["controller"].OneOf(controllers);

        if (controller == "UBaseController") {
            OnlyMembers(node, "a base",
                        {"name", "controller", "animator", "totalHealth", "rewardEnemyKilled", "secondsToDisappear",
                         "material", "size", "healthBarOffset", "healthBarSize", "shape", "smoke"});
            UnitDef spec = ReadUnitDef(node, name, controller);
            // Bases need just these two parameters; attackers are checked for a longer list
            // further down.
            spec.animator = ReadAnimator(node["animator"], {"Hit", "isDead"}, nullptr);
            Add(name, UnitTemplateKind::Base, [spec](GameObject& root) { BuildBase(root, spec); });
            return;
        }

        std::vector<std::string_view> known{"name", "controller", "animator", "totalHealth", "rewardEnemyKilled",
                                            "secondsToDisappear", "material", "size", "healthBarOffset", "healthBarSize",
                                            "shape", "smoke",
                                            "hitMaterial", "durationNormalToHit", "durationHitToNormal",
                                            "attackDamage", "attackRange", "attackSpeed", "movementSpeed",
                                            "agentRadius", "attackState", "attackLenght", "attackEventPos",
                                            "hitSound", "stateEffects"};
        // The variant's own members join the list only for the controller that reads them. A
        // "splashArea" on a warrior is therefore refused as unknown instead of being ignored.
        if (controller == "UArcherController") known.push_back("projectile");
        if (controller == "UGiantController") known.insert(known.end(), {"splashArea", "splashPourcentage", "aoeFx"});
        if (controller == "UBoss1Controller") known.push_back("splashArea");
        OnlyMembers(node, "a " + controller + " template", known);

        UnitDef spec = ReadUnitDef(node, name, controller);
        AttackerDef attack;
        attack.hitMaterial = ReadMaterial(node["hitMaterial"]);
        attack.durationNormalToHit = ReadFloat(node["durationNormalToHit"], 0, 10, "seconds of the blend to the hit look");
        attack.durationHitToNormal = ReadFloat(node["durationHitToNormal"], 0, 10, "seconds of the blend back");
        attack.attackDamage = ReadInt(node["attackDamage"], 0, 1000000, "damage of one blow, not negative");
        // The lower bound is the margin that BuildAttacker subtracts; at exactly that range the
        // stopping distance is 0.
        attack.attackRange = ReadFloat(node["attackRange"], game::UnitAttackerController::kStoppingMargin, 100,
                                       "reach of a blow; the unit stops 0.5 short of it");
        attack.attackSpeed = ReadFloat(node["attackSpeed"], 0.05f, 100, "seconds of one attack, more than 0");
        attack.movementSpeed = ReadFloat(node["movementSpeed"], 0, 50, "world units per second");
        attack.agentRadius = ReadFloat(node["agentRadius"], 0.05f, 5, "the size of its body on the field");
        // The fallbacks here and for attackEventPos and attackState repeat the defaults in
        // AttackerDef. These are the ones that take effect, so a change made only in the struct
        // does nothing for loaded units.
        attack.attackLenght = node.FloatOr("attackLenght", 1, 0.05f, 100);
        attack.attackEventPos = node.FloatOr("attackEventPos", 0.5f, 0, 1);
        attack.hitSound = node.StringOr("hitSound", "");
        // Has to be read before the animator, which is checked for this very state.
        attack.attackState = node.StringOr("attackState", "attack");
        spec.animator = ReadAnimator(node["animator"], {"IsAttacking", "isDead", "stuned", "unstuned", "attackDuration"},
                                     attack.attackState.c_str());

        // Needs spec.animator to be set already, since each state is looked up in it. The list is
        // optional, and without it the unit gets no effect children.
        if (auto effects = node.Find("stateEffects"))
            for (const Node& fx : effects->Items()) {
                StateEffectDef s;
                s.effect = ReadEffectDef(fx, {"state", "fxName"});
                s.state = fx["state"].String(false);
                if (spec.animator->StateIndex(s.state) < 0)
                    fx["state"].Fail(fmt::format("a state of the controller \"{}\"", spec.animator->name()));
                s.fxName = fx["fxName"].String(false);
                attack.stateEffects.push_back(std::move(s));
            }

        // Only an arrow will do, and it must be listed in the projectiles section, which has been
        // read by now.
        if (controller == "UArcherController")
            attack.projectile = Reference(node["projectile"], {UnitTemplateKind::Projectile}, "an arrow");
        if (controller == "UGiantController" || controller == "UBoss1Controller")
            attack.splashArea = ReadInt(node["splashArea"], 0, 100, "the splash radius in world units");
        if (controller == "UGiantController") {
            // Given as a fraction and not in percent, whatever the name suggests: 0.5 stands for
            // half, and 50 is out of range.
            attack.splashPourcentage = ReadFloat(node["splashPourcentage"], 0, 10, "a fraction of the damage, 0.5 is half");
            if (auto fx = node.Find("aoeFx")) attack.aoeFx = Reference(*fx, {UnitTemplateKind::Effect}, "an effect");
        }
        // The copies captured here share ownership of the animator, the projectile and the effect
        // templates, so those live as long as this template does.
        Add(name, UnitTemplateKind::Attacker,
            [controller, spec, attack](GameObject& root) { AddAttacker(root, controller, spec, attack); });
    }

    // Each role demands a kind, not a particular controller: warriorTemplate accepts any attacker,
    // a giant included, but no base.
    void ReadRoles(const Node& roles) {
        OnlyMembers(roles, "the roles",
                    {"baseTemplate", "enemyBaseTemplate", "warriorTemplate", "archerTemplate", "fxSpawnUnit", "canonBall"});
        _out.baseTemplate = Reference(roles["baseTemplate"], {UnitTemplateKind::Base}, "a base");
        _out.enemyBaseTemplate = Reference(roles["enemyBaseTemplate"], {UnitTemplateKind::Base}, "a base");
        _out.warriorTemplate = Reference(roles["warriorTemplate"], {UnitTemplateKind::Attacker}, "a unit");
        _out.archerTemplate = Reference(roles["archerTemplate"], {UnitTemplateKind::Attacker}, "a unit");
        _out.fxSpawnUnit = Reference(roles["fxSpawnUnit"], {UnitTemplateKind::Effect}, "an effect");
        _out.canonBall = Reference(roles["canonBall"], {UnitTemplateKind::CanonBall}, "a cannon ball");
    }

    UnitTemplates& _out;
    const AnimatorControllerLoader::Controllers& _animators;
};

}  // namespace

// Finds a template of any kind, and returns null for an unknown name.
std::shared_ptr<const Template> UnitTemplates::Find(std::string_view name) const {
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second.tmpl;
}

// Like Find, but limited to attackers: the name of a base, an effect or a projectile gives null,
// just as an unknown name does. The end test comes first, so the kind is read only from a real
// entry.
std::shared_ptr<const Template> UnitTemplates::FindUnit(std::string_view name) const {
    auto it = byName.find(name);
    return it == byName.end() || it->second.kind != UnitTemplateKind::Attacker ? nullptr : it->second.tmpl;
}

// The result is built in a local, so a failure on the way leaves the caller with no half-filled
// set.
UnitTemplates LoadUnitTemplates(const Node& root, const AnimatorControllerLoader::Controllers& animators) {
    UnitTemplates templates;
    Reader(templates, animators).Read(root);
    return templates;
}

// The controller table is a temporary that lasts until the inner call returns, which is long
// enough because the templates keep shared pointers to what they use. The order in which the two
// files are loaded is not fixed, so if both are bad, either may be the one reported.
UnitTemplates LoadUnitTemplates(const std::filesystem::path& folder) {
    return LoadUnitTemplates(Node::LoadFile(folder / "units.json"),
                             AnimatorControllerLoader::LoadFile(folder / "animators.json"));
}

}  // namespace content
