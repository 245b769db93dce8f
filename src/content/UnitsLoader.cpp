/*
 * Turns the parsed JSON of the unit templates into a UnitsContent in one pass, stopping at the
 * first problem with an error tied to the offending node. A Reader works through the effects, the
 * projectiles, the units and last the roles, and each entry that passes its checks goes both into
 * its own list and into the shared name-to-kind map. That map serves to refuse duplicate names and
 * to resolve references, so an entry can only refer to what was recorded before it. The code after
 * a failed check relies on Fail not returning.
 */
#include "content/UnitsLoader.h"

#include <algorithm>
#include <initializer_list>

#include <fmt/format.h>

#include "content/Values.h"

namespace content {

using engine::Vector3;

namespace {

// ---------------------------------------------------------------------------------------------
// Reading values

Vector3 ReadVector(const Node& node) { return ReadVector3(node, -100, 100); }

// A body's outline on the screen, by name: "circle", "triangle", "diamond", "hexagon", "octagon",
// "castle" (a rounded block), "arrow" or "ball".
const std::vector<std::string> kShapeNames{"circle", "triangle", "diamond", "hexagon", "octagon", "castle", "arrow", "ball"};

// Maps a name of kShapeNames to its outline. "circle" and "ball" have no line of their own and end
// at the final return, so a name added to the list without a case here would also be drawn as a
// circle.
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

// The optional "shape" of a body; a circle when left out.
engine::ShapeDef ReadShape(const Node& node) {
    // OneOf holds an authored name to kShapeNames, which keeps a misspelt shape from reaching the
    // circle fallback of ShapeNamed.
    auto named = node.Find("shape");
    return ShapeNamed(named ? named->OneOf(kShapeNames) : "circle");
}

// An effect's look; `extra` names the members that the caller reads itself.
EffectDef ReadEffectDef(const Node& node, std::initializer_list<std::string_view> extra = {}) {
    // OnlyMembers sees the effect's own members and the caller's together, so a caller that reads
    // more from the same object must list it in `extra`. An entry of "effects" passes "name", a
    // state effect passes "state" and "fxName", and a smoke passes nothing, so a "name" inside a
    // smoke is refused.
    std::vector<std::string_view> known{"color", "duration", "burst"};
    known.insert(known.end(), extra.begin(), extra.end());
    node.OnlyMembers(known, "an effect");
    EffectDef e;
    // The colour is required. Duration and burst keep the defaults of EffectDef when left out: 1
    // second and 20 particles.
    e.color = ReadColor(node["color"]);
    if (auto d = node.Find("duration")) e.duration = ReadFloat(*d, 0, 60, "seconds a play lasts, 0 until stopped");
    if (auto b = node.Find("burst")) e.burst = ReadInt(*b, 0, 1000, "particles per play");
    return e;
}

// The controller named at `node`, which must have the parameters (and state) the unit writes.
std::shared_ptr<const engine::AnimatorController> ReadUnitAnimator(const Node& node,
                                                                   const AnimatorControllerLoader::Controllers& animators,
                                                                   std::initializer_list<const char*> parameters,
                                                                   const char* state) {
    // The lookup by name comes first, then the checks of what the controller holds, so a unit is
    // refused while loading if its animator lacks something it needs. A negative index means that
    // the name is not there.
    auto controller = ReadAnimator(node, animators);
    for (const char* parameter : parameters)
        if (controller->ParameterIndex(parameter) < 0)
            node.Fail(fmt::format("a controller with the parameter \"{}\" (\"{}\" has none)", parameter,
                                  controller->name()));
    // A null `state` skips this check; bases pass null because they have no attack state.
    if (state && controller->StateIndex(state) < 0)
        node.Fail(fmt::format("a controller with the state \"{}\" (\"{}\" has none)", state, controller->name()));
    return controller;
}

// ---------------------------------------------------------------------------------------------
// Reading templates

// Health and damage beyond this are no battle's: at one blow a second the base would stand for hours.
constexpr int kMaxHealth = 100000;
// A unit slower to strike than this barely takes part in a battle.
constexpr float kMaxSecondsPerAttack = 10;

// The controllers whose units get an AttackerDef. ReadUnit accepts these plus "UBaseController",
// and treats whatever is not the base as a fighting unit. A new fighting controller has to be
// added here, and its own members to the list of known ones in ReadUnit.
const std::vector<std::string> kAttackerControllers{"UWarriorController", "UArcherController", "UGiantController",
                                                    "UBoss1Controller"};

// Fills one UnitsContent from one root node. It keeps references to the output and to the
// controllers, so both must outlive it; LoadUnits uses it as a temporary for a single Read.
class Reader {
public:
    Reader(UnitsContent& out, const AnimatorControllerLoader::Controllers& animators)
        : _out(out), _animators(animators) {}

    // The order of these steps is what makes references work: projectiles and giants name effects,
    // archers name arrows, and the roles name entries of all three lists. The sections are fetched
    // by name, so their order in the JSON text does not matter, but within a list the entries are
    // read from first to last.
    void Read(const Node& root) {
        root.OnlyMembers({"description", "roles", "effects", "projectiles", "units"}, "a unit templates file");
        if (auto description = root.Find("description")) description->String();  // notes for whoever edits the file
        if (auto effects = root.Find("effects"))
            for (const Node& node : effects->Items()) ReadEffect(node);
        if (auto projectiles = root.Find("projectiles"))
            for (const Node& node : projectiles->Items()) ReadProjectile(node);
        // Unlike effects and projectiles, which may be left out, the units are required and need
        // at least one entry.
        for (const Node& node : root["units"].Items(1)) ReadUnit(node);
        ReadRoles(root["roles"]);
    }

private:
    // A new template name, unique across the file.
    std::string ReadName(const Node& node) const {
        // The map covers all three lists, so an effect and a unit cannot share a name either.
        // Since emplace leaves an existing key alone, a duplicate let through here would be added
        // to its list while the map kept the first one's kind.
        std::string name = node["name"].String(false);
        if (_out.kinds.contains(name))
            node["name"].Fail(fmt::format("a template name used once in the file (\"{}\" is already taken)", name));
        return name;
    }

    // A reference to a template of one of `kinds`, read earlier in the file.
    std::string Reference(const Node& node, std::initializer_list<UnitTemplateKind> kinds, const char* what) const {
        // A name that is unknown, or not read yet, and a name of the wrong kind fail with the same
        // message. For example, an archer naming a cannon ball is refused because only Projectile
        // is in `kinds`.
        std::string name = node.String(false);
        const std::optional<UnitTemplateKind> kind = _out.KindOf(name);
        if (!kind || std::find(kinds.begin(), kinds.end(), *kind) == kinds.end())
            node.Fail(fmt::format("the name of {} listed earlier in the file (\"{}\" is not one)", what, name));
        return name;
    }

    void ReadEffect(const Node& node) {
        std::string name = ReadName(node);
        EffectDef effect = ReadEffectDef(node, {"name"});
        // The name is copied into the record before the next line moves it into the map.
        effect.name = name;
        _out.kinds.emplace(std::move(name), UnitTemplateKind::Effect);
        _out.effects.push_back(std::move(effect));
    }

    void ReadProjectile(const Node& node) {
        ProjectileDef projectile;
        projectile.name = ReadName(node);
        // The controller is read first because it decides which members are allowed. The values
        // shared by both kinds are read before that check, so a misspelt required member is
        // reported as the missing one.
        std::string controller = node["controller"].OneOf({"UnitProjectile", "CanonBallController"});
        projectile.material = ReadMaterial(node["material"]);
        projectile.size = ReadFloat(node["size"], 0.01f, 10, "the scale of its body");
        projectile.speed = ReadFloat(node["speed"], 0.1f, 200, "world units per second");
        projectile.shape = ReadShape(node);
        if (controller == "UnitProjectile") {
            node.OnlyMembers({"name", "controller", "material", "size", "speed", "shape"}, "an arrow");
            projectile.kind = UnitTemplateKind::Projectile;
        } else {
            node.OnlyMembers({"name", "controller", "material", "size", "speed", "shape", "damageAmount", "splashArea",
                              "explosionFX"},
                             "a cannon ball");
            projectile.kind = UnitTemplateKind::CanonBall;
            projectile.damageAmount = ReadInt(node["damageAmount"], 0, 1000000, "damage to each enemy in the blast");
            projectile.splashArea = ReadInt(node["splashArea"], 0, 100, "the blast radius in world units");
            // Without this member explosionFX stays empty, which means no effect. When given, it
            // must name an entry of "effects", already recorded by now.
            if (auto fx = node.Find("explosionFX"))
                projectile.explosionFX = Reference(*fx, {UnitTemplateKind::Effect}, "an effect");
        }
        // The map takes a copy of the name, so this has to come before the record is moved into
        // the list.
        _out.kinds.emplace(projectile.name, projectile.kind);
        _out.projectiles.push_back(std::move(projectile));
    }

    // Reads the part that bases and fighting units share. The caller has already checked the
    // members and the name, and afterwards sets the animator, whose required parameters differ
    // between the two; `attacker` stays empty here, as a base needs it.
    UnitDef ReadUnitDef(const Node& node, const std::string& name, const std::string& controller) const {
        UnitDef authored;
        authored.name = name;
        authored.controller = controller;
        authored.totalHealth = ReadInt(node["totalHealth"], 1, kMaxHealth,
                                   "a maximum health of at least 1, as the health bar divides by it, and at most "
                                   "100000, so that a battle's blows can wear it down");
        authored.rewardEnemyKilled = ReadInt(node["rewardEnemyKilled"], 0, 1000000, "coins, not negative");
        authored.secondsToDisappear = ReadFloat(node["secondsToDisappear"], 0, 60, "seconds from death to vanishing");
        authored.material = ReadMaterial(node["material"]);
        authored.size = ReadFloat(node["size"], 0.01f, 20, "the scale of its body");
        if (auto offset = node.Find("healthBarOffset")) authored.healthBarOffset = ReadVector(*offset);
        if (auto barSize = node.Find("healthBarSize")) {
            // Items(2) asks for at least two entries and the size check refuses more, so [1.4,
            // 0.25] passes and a third number fails.
            std::vector<Node> parts = barSize->Items(2);
            if (parts.size() != 2) barSize->Fail("a size: 2 numbers (width, height)");
            authored.healthBarSize = {parts[0].Float(0.05f, 50), parts[1].Float(0.05f, 50)};
        }
        authored.shape = ReadShape(node);
        if (auto smoke = node.Find("smoke")) authored.smoke = ReadEffectDef(*smoke);
        return authored;
    }

    // Reads one base or fighting unit. The controller picks the allowed members, the animator
    // parameters and the extra fields, and the record is added only once everything in it has
    // passed.
    void ReadUnit(const Node& node) {
        std::string name = ReadName(node);
        std::vector<std::string> controllers = kAttackerControllers;
        controllers.push_back("UBaseController");
        std::string controller = node["controller"].OneOf(controllers);

        if (controller == "UBaseController") {
            node.OnlyMembers({"name", "controller", "animator", "totalHealth", "rewardEnemyKilled", "secondsToDisappear",
                              "material", "size", "healthBarOffset", "healthBarSize", "shape", "smoke"},
                             "a base");
            UnitDef authored = ReadUnitDef(node, name, controller);
            // A base needs only these two parameters, and no particular state.
            authored.animator = ReadUnitAnimator(node["animator"], _animators, {"Hit", "isDead"}, nullptr);
            Add(std::move(authored), UnitTemplateKind::Base);
            return;
        }

        std::vector<std::string_view> known{"name", "controller", "animator", "totalHealth", "rewardEnemyKilled",
                                            "secondsToDisappear", "material", "size", "healthBarOffset", "healthBarSize",
                                            "shape", "smoke",
                                            "hitMaterial", "durationNormalToHit", "durationHitToNormal",
                                            "attackDamage", "attackRange", "attackSpeed", "movementSpeed",
                                            "agentRadius", "attackState", "attackLenght", "attackEventPos",
                                            "hitSound", "stateEffects"};
        // Each variant's members are allowed for its own controller only, so a "projectile" on a
        // giant is refused rather than ignored. The boss takes a splash area but neither the
        // fraction nor the effect of the giant.
        if (controller == "UArcherController") known.push_back("projectile");
        if (controller == "UGiantController") known.insert(known.end(), {"splashArea", "splashPourcentage", "aoeFx"});
        if (controller == "UBoss1Controller") known.push_back("splashArea");
        node.OnlyMembers(known, "a " + controller + " template");

        UnitDef authored = ReadUnitDef(node, name, controller);
        // The reference points into the optional inside `authored`, so it may be used only until
        // `authored` is moved into Add at the end.
        AttackerDef& attack = authored.attacker.emplace();
        attack.hitMaterial = ReadMaterial(node["hitMaterial"]);
        attack.durationNormalToHit = ReadFloat(node["durationNormalToHit"], 0, 10, "seconds of the blend to the hit look");
        attack.durationHitToNormal = ReadFloat(node["durationHitToNormal"], 0, 10, "seconds of the blend back");
        attack.attackDamage = ReadInt(node["attackDamage"], 1, kMaxHealth,
                                      "damage of one blow: at least 1, or the unit never kills anything");
        // The lower limit keeps the stopping distance from going negative: a range of 0.5 stops
        // the unit at 0, and one of 0.3 would give -0.2.
        attack.attackRange = ReadFloat(node["attackRange"], kUnitStoppingMargin, 100,
                                       "reach of a blow; the unit stops 0.5 short of it");
        attack.attackSpeed = ReadFloat(node["attackSpeed"], 0.05f, kMaxSecondsPerAttack,
                                       "seconds of one attack, more than 0 and at most 10, so that the unit hits "
                                       "while the battle lasts");
        attack.movementSpeed = ReadFloat(node["movementSpeed"], 0.1f, 50,
                                         "world units per second: at least 0.1, or the unit never reaches anything");
        attack.agentRadius = ReadFloat(node["agentRadius"], 0.05f, 5, "the size of its body on the field");
        if (auto length = node.Find("attackLenght")) {
            // Both factors can be in range while their product is not: an attackSpeed of 8 with an
            // attackLenght of 1.5 makes 12 seconds and is refused, while 1.25 makes exactly 10 and
            // passes. When the member is left out the share is 1, and the limit on attackSpeed
            // already covers it.
            attack.attackLenght = ReadFloat(*length, 0.05f, 10, "the attack's length as a share of attackSpeed");
            // One attack takes attackLenght x attackSpeed seconds (see the "unit" controller).
            if (attack.attackLenght * attack.attackSpeed > kMaxSecondsPerAttack)
                length->Fail(fmt::format("an attack of at most {} seconds: attackLenght x attackSpeed is {} s",
                                         kMaxSecondsPerAttack, attack.attackLenght * attack.attackSpeed));
        }
        attack.attackEventPos = node.FloatOr("attackEventPos", 0.5f, 0, 1);
        attack.hitSound = node.StringOr("hitSound", "");
        attack.attackState = node.StringOr("attackState", "attack");
        // The attack state has to be known before this call, which checks that the controller has
        // it; the index looked up next is therefore a real one. If that state has no way out, the
        // error points at "attackState" when the file sets it, and otherwise at "animator", as the
        // default name was used.
        authored.animator = ReadUnitAnimator(node["animator"], _animators,
                                         {"IsAttacking", "isDead", "stuned", "unstuned", "attackDuration"},
                                         attack.attackState.c_str());
        // The unit walks on once its target falls; an attack state that only restarts itself would
        // keep it striking the air for good.
        if (!HasWayOut(*authored.animator, authored.animator->StateIndex(attack.attackState)))
            node[node.Has("attackState") ? "attackState" : "animator"].Fail(fmt::format(
                "an attack state with a transition to another state (\"{}\" of \"{}\" only restarts itself, so the "
                "unit could never walk on)",
                attack.attackState, authored.animator->name()));

        // Comes after the animator is set, because each effect must name a state of that same
        // controller.
        if (auto effects = node.Find("stateEffects"))
            for (const Node& fx : effects->Items()) {
                StateEffectDef s;
                s.effect = ReadEffectDef(fx, {"state", "fxName"});
                s.state = fx["state"].String(false);
                if (authored.animator->StateIndex(s.state) < 0)
                    fx["state"].Fail(fmt::format("a state of the controller \"{}\"", authored.animator->name()));
                s.fxName = fx["fxName"].String(false);
                attack.stateEffects.push_back(std::move(s));
            }

        // The projectile is required for an archer and must be an arrow. For the other controllers
        // the field stays empty.
        if (controller == "UArcherController")
            attack.projectile = Reference(node["projectile"], {UnitTemplateKind::Projectile}, "an arrow");
        if (controller == "UGiantController" || controller == "UBoss1Controller")
            attack.splashArea = ReadInt(node["splashArea"], 0, 100, "the splash radius in world units");
        if (controller == "UGiantController") {
            attack.splashPourcentage = ReadFloat(node["splashPourcentage"], 0, 10, "a fraction of the damage, 0.5 is half");
            if (auto fx = node.Find("aoeFx")) attack.aoeFx = Reference(*fx, {UnitTemplateKind::Effect}, "an effect");
        }
        Add(std::move(authored), UnitTemplateKind::Attacker);
    }

    // Records the name and kind before the move, which would leave `unit.name` unusable as the
    // key.
    void Add(UnitDef unit, UnitTemplateKind kind) {
        _out.kinds.emplace(unit.name, kind);
        _out.units.push_back(std::move(unit));
    }

    // Runs last, when every name is recorded. All six roles are required, and each is checked by
    // kind rather than by controller, so "warriorTemplate" accepts any fighting unit.
    void ReadRoles(const Node& roles) {
        roles.OnlyMembers({"baseTemplate", "enemyBaseTemplate", "warriorTemplate", "archerTemplate", "fxSpawnUnit",
                           "canonBall"},
                          "the roles");
        _out.baseTemplate = Reference(roles["baseTemplate"], {UnitTemplateKind::Base}, "a base");
        _out.enemyBaseTemplate = Reference(roles["enemyBaseTemplate"], {UnitTemplateKind::Base}, "a base");
        _out.warriorTemplate = Reference(roles["warriorTemplate"], {UnitTemplateKind::Attacker}, "a unit");
        _out.archerTemplate = Reference(roles["archerTemplate"], {UnitTemplateKind::Attacker}, "a unit");
        _out.fxSpawnUnit = Reference(roles["fxSpawnUnit"], {UnitTemplateKind::Effect}, "an effect");
        _out.canonBall = Reference(roles["canonBall"], {UnitTemplateKind::CanonBall}, "a cannon ball");
    }

    UnitsContent& _out;
    const AnimatorControllerLoader::Controllers& _animators;
};

}  // namespace

// The map's transparent comparison lets it search by string_view without building a string.
std::optional<UnitTemplateKind> UnitsContent::KindOf(std::string_view name) const {
    auto it = kinds.find(name);
    if (it == kinds.end()) return std::nullopt;
    return it->second;
}

// The separator is put before each name except the first, so "Archer" and "Warrior" give "Archer,
// Warrior"; the result is empty when there are no fighting units. The order comes from the sorted
// map, not from the file.
std::string FightingUnitNames(const UnitsContent& units) {
    std::string names;
    for (const auto& [name, kind] : units.kinds)
        if (kind == UnitTemplateKind::Attacker) names += (names.empty() ? "" : ", ") + name;
    return names;
}

// The content is built in a local, so when an error is thrown the caller gets no half-filled
// result.
UnitsContent LoadUnits(const Node& root, const AnimatorControllerLoader::Controllers& animators) {
    UnitsContent units;
    Reader(units, animators).Read(root);
    return units;
}

}  // namespace content
