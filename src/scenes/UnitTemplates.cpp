#include "scenes/UnitTemplates.h"

#include "scenes/Kit.h"

#include <functional>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/services/AudioSource.h"
#include "engine/ui/Text.h"
#include "game/units/AttackAnimBehaviour.h"
#include "game/units/CanonBallController.h"
#include "game/units/FlightHeading.h"
#include "game/units/HealthBarController.h"
#include "game/units/HealthBarLook.h"
#include "game/units/PlayFxAnimatorBahviour.h"
#include "game/units/UArcherController.h"
#include "game/units/UBaseController.h"
#include "game/units/UBoss1Controller.h"
#include "game/units/UGiantController.h"
#include "game/units/UWarriorController.h"
#include "game/units/UnitMotionLook.h"
#include "game/units/UnitProjectile.h"
#include "game/util/PlaySoundOnParticleEffect.h"

namespace scenes {

namespace {

/// The palette's colours of the units' looks, with the health bars' fill colours taken from them
/// once, for every bar to share.
struct Colors : content::WorldColors {
    explicit Colors(const content::WorldColors& palette)
        : content::WorldColors(palette),
          healthBar(std::make_shared<const game::HealthBarLook::Colors>(
              game::HealthBarLook::Colors{palette.healthFill, palette.healthHalf, palette.healthEmpty})) {}

    std::shared_ptr<const game::HealthBarLook::Colors> healthBar;
};

using content::UnitTemplateKind;
using engine::GameObject;
using engine::Template;
using engine::Vector3;
using TemplatePtr = std::shared_ptr<const Template>;
using FlashPtr = std::shared_ptr<const game::UnitFlashLook>;

// The look of the units. Bodies lie over the ground and the cards' shadows, under the health bars.
constexpr int kBodyOrder = 30;
constexpr int kHealthBarOrder = 40;
// The dark edge around a body, as a share of its size.
constexpr float kOutlineShare = 1.18f;
// How much wider and higher than the fill the bar's back is, in world units.
constexpr float kHealthBarBackMargin = 0.12f;
// A hit's spark and its floating damage number (over the health bar).
constexpr float kSparkSeconds = 0.25f;
constexpr int kSparkBurst = 8;
constexpr float kDamageNumberSize = 1.3f;
constexpr float kDamageNumberAboveBar = 0.5f;
// A base's health number, as a share of its bar's height.
constexpr float kBaseNumberShare = 2.4f;

// The reader refuses attack ranges under its own margin: it must be the one the units stop short by.
static_assert(content::kUnitStoppingMargin == game::UnitAttackerController::kStoppingMargin);

// ---------------------------------------------------------------------------------------------
// Building objects

engine::ParticleEffect& AddEffect(GameObject& object, const content::EffectDef& authored, bool playOnStart) {
    auto& fx = object.AddComponent<engine::ParticleEffect>();
    fx.playOnStart = playOnStart;
    fx.duration = authored.duration;
    fx.color = authored.color;
    fx.burst = authored.burst;
    return fx;
}

/// The body: the material's colour (which the hit flash and the death tint) on the shape, over a
/// dark edge of the same shape on the same object.
engine::Renderer& AddVisual(GameObject& root, const engine::Material& material, float size, const engine::ShapeDef& shape,
                            const Colors& colors) {
    GameObject& visual = Child(root, "Visual");
    visual.transform().SetLocalScale(Vector3::One() * size);
    AddOutlinedShape(visual, shape, kOutlineShare, colors.unitOutline, kBodyOrder);
    return visual.AddComponent<engine::Renderer>(material);
}

/// The world look of the health bar: a dark back and the fill in front of it.
game::HealthBarLook& AddHealthBarLook(GameObject& bar, game::HealthBarController& controller, engine::Vector2 size,
                                      const Colors& colors) {
    AddShape(bar,
             engine::ShapeDef{.kind = engine::ShapeKind::Rectangle,
                              .size = {size.x + kHealthBarBackMargin, size.y + kHealthBarBackMargin}},
             kHealthBarOrder)
        .color = colors.healthBarBack;
    auto& fill = AddShape(bar, engine::ShapeDef{.kind = engine::ShapeKind::Rectangle, .size = size}, kHealthBarOrder + 1);
    fill.shifted = true;
    auto& look = bar.AddComponent<game::HealthBarLook>();
    look.size = size;
    look.bar = controller;
    look.fill = fill;
    look.colors = colors.healthBar;
    return look;
}

// The parts every unit object has, and the authored values of UnitController; answers the health
// bar's look.
game::HealthBarLook& BuildUnitParts(GameObject& root, game::UnitController& unit, const content::UnitDef& authored,
                                    const FlashPtr& flash, const Colors& colors) {
    unit._totalHealth = authored.totalHealth;
    unit.rewardEnemyKilled = authored.rewardEnemyKilled;
    unit.secondsToDisappear = authored.secondsToDisappear;

    engine::Renderer& renderer = AddVisual(root, authored.material, authored.size, authored.shape, colors);
    unit.visual = renderer.gameObject();
    unit.skinnedMeshRenderer = renderer;
    unit.flashLook = flash;

    GameObject& bar = Child(root, "HealthBar");
    bar.transform().SetLocalPosition(authored.healthBarOffset);
    auto& healthBar = bar.AddComponent<game::HealthBarController>();
    // The bar keeps the fill and the health number itself. A base shows its number
    // (UBaseController), so a base's label has an object it can show apart from the bar.
    if (!authored.attacker) healthBar.hpText = Child(bar, "HpText").AddComponent<engine::Text>();
    game::HealthBarLook& look = AddHealthBarLook(bar, healthBar, authored.healthBarSize, colors);
    unit.healthBarImage = healthBar;

    // Like the spark, the smoke puffs where the unit stands and is never shown or moved apart from
    // it, so it plays from the unit's own object.
    if (authored.smoke) unit.smokeFX = AddEffect(root, *authored.smoke, false);
    return look;
}

/// The body's bob, lunge, hit spark and floating damage number (UnitMotionLook.h).
void AddMotionLook(GameObject& root, game::UnitAttackerController& unit, const content::UnitDef& authored,
                   const Colors& colors) {
    auto& look = root.AddComponent<game::UnitMotionLook>();
    look.unit = unit;
    look.visual = unit.visual;
    content::EffectDef spark;
    spark.color = colors.healthHalf;
    spark.duration = kSparkSeconds;
    spark.burst = kSparkBurst;
    // The spark bursts where the unit stands and is never shown or moved apart from it, so it
    // plays from the unit's own object rather than from one of its own.
    look.spark = AddEffect(root, spark, false);
    // Like the spark, the number needs no object of its own: it floats in the unit's own space.
    auto& text = root.AddComponent<engine::WorldText>();
    text.size = kDamageNumberSize;
    text.color = colors.spotLabel;
    text.sortingOrder = kHealthBarOrder + 3;
    text.shifted = true;
    text.SetEnabled(false);
    look.number = text;
    look.numberStart = authored.healthBarOffset + Vector3{0.0f, 0.0f, kDamageNumberAboveBar};
}

/// What every copy of a fighting unit shares: the templates its variant points at, found by name
/// when its template is made, and its kind's flash look.
struct AttackerLinks {
    TemplatePtr projectile;  // archer
    TemplatePtr aoeFx;       // giant
    FlashPtr flash;
};

/// The kind's shared flash look, made once with its template.
FlashPtr MakeFlashLook(const content::UnitDef& authored) {
    game::UnitFlashLook flash;
    flash.originalMaterial = authored.material;
    if (authored.attacker) {
        flash.hitMaterial = authored.attacker->hitMaterial;
        flash.durationNormalToHit = authored.attacker->durationNormalToHit;
        flash.durationHitToNormal = authored.attacker->durationHitToNormal;
    }
    return std::make_shared<const game::UnitFlashLook>(std::move(flash));
}

template <class Variant>
void BuildAttacker(GameObject& root, const content::UnitDef& authored, const FlashPtr& flash, Variant& unit,
                   const Colors& colors) {
    const content::AttackerDef& attack = *authored.attacker;
    BuildUnitParts(root, unit, authored, flash, colors);
    unit._attackDamage = attack.attackDamage;
    unit._attackRange = attack.attackRange;
    unit._attackSpeed = attack.attackSpeed;
    unit._movementSpeed = attack.movementSpeed;

    // Added after the unit, so the unit's frame (which sets the parameters) runs before the animator's.
    auto& animator = root.AddComponent<engine::Animator>(authored.animator);
    auto& behaviour = animator.AddBehaviour<game::AttackAnimBehaviour>(attack.attackState);
    behaviour.attackLenght = attack.attackLenght;
    behaviour.attackEventPos = attack.attackEventPos;
    unit.animator = animator;

    auto& agent = root.AddComponent<engine::NavAgent>();
    agent.radius = attack.agentRadius;
    agent.speed = attack.movementSpeed;
    agent.stoppingDistance = attack.attackRange - game::UnitAttackerController::kStoppingMargin;
    unit.agent = agent;

    if (!attack.hitSound.empty()) unit.hitSound = root.AddComponent<engine::AudioSource>(attack.hitSound);
    AddMotionLook(root, unit, authored, colors);

    for (const content::StateEffectDef& fx : attack.stateEffects) {
        GameObject& child = Child(root, fx.fxName);
        auto& effect = AddEffect(child, fx.effect, false);
        // The state's effect plays with a sound of the same name.
        auto& withSound = child.AddComponent<game::PlaySoundOnParticleEffect>();
        withSound.particleSystem = engine::Ref<engine::ParticleEffect>(&effect);
        withSound.audioSource = engine::Ref<engine::AudioSource>(&child.AddComponent<engine::AudioSource>(fx.fxName));
        animator.AddBehaviour<game::PlayFxAnimatorBahviour>(fx.state).fxName = fx.fxName;
    }
}

// Adds the unit component of the unit's controller (a fighting unit's) with its variant's values.
void AddAttacker(GameObject& root, const content::UnitDef& authored, const AttackerLinks& links, const Colors& colors) {
    const content::AttackerDef& attack = *authored.attacker;
    if (authored.controller == "UWarriorController") {
        BuildAttacker(root, authored, links.flash, root.AddComponent<game::UWarriorController>(), colors);
    } else if (authored.controller == "UArcherController") {
        auto& archer = root.AddComponent<game::UArcherController>();
        archer.projectileTemplate = links.projectile;
        BuildAttacker(root, authored, links.flash, archer, colors);
    } else if (authored.controller == "UGiantController") {
        auto& giant = root.AddComponent<game::UGiantController>();
        giant.splashArea = attack.splashArea;
        giant.splashPourcentage = attack.splashPourcentage;
        giant.aoeFx = links.aoeFx;
        BuildAttacker(root, authored, links.flash, giant, colors);
    } else if (authored.controller == "UBoss1Controller") {
        auto& boss = root.AddComponent<game::UBoss1Controller>();
        boss.splashArea = attack.splashArea;
        BuildAttacker(root, authored, links.flash, boss, colors);
    }
}

void BuildBase(GameObject& root, const content::UnitDef& authored, const FlashPtr& flash, const Colors& colors) {
    auto& base = root.AddComponent<game::UBaseController>();
    game::HealthBarLook& look = BuildUnitParts(root, base, authored, flash, colors);
    // A base's health reads as a number over its bar: how long it holds is the battle's question.
    auto& number = Child(look.gameObject(), "HpNumber").AddComponent<engine::WorldText>();
    number.size = authored.healthBarSize.y * kBaseNumberShare;
    number.sortingOrder = kHealthBarOrder + 2;
    look.number = number;
    base.animator = root.AddComponent<engine::Animator>(authored.animator);
}

void BuildProjectile(GameObject& root, const content::ProjectileDef& authored, const TemplatePtr& blast, const Colors& colors) {
    if (authored.kind == UnitTemplateKind::Projectile) {
        root.AddComponent<game::UnitProjectile>().speed = authored.speed;
        AddVisual(root, authored.material, authored.size, authored.shape, colors);
        root.AddComponent<game::FlightHeading>();  // an arrow points where it flies
        return;
    }
    auto& ball = root.AddComponent<game::CanonBallController>();
    ball.damageAmount = authored.damageAmount;
    ball.splashArea = authored.splashArea;
    ball.speed = authored.speed;
    ball.explosionFX = blast;
    AddVisual(root, authored.material, authored.size, authored.shape, colors);
}

// ---------------------------------------------------------------------------------------------
// Making the templates, in file order: a record only points at templates listed before it.

class Builder {
public:
    explicit Builder(const content::WorldColors& colors) : _colors(colors) {}

    UnitTemplates Build(const content::UnitsContent& units) {
        for (const content::EffectDef& fx : units.effects)
            Add(fx.name, UnitTemplateKind::Effect, [fx](GameObject& root) { AddEffect(root, fx, true); });
        for (const content::ProjectileDef& projectile : units.projectiles)
            Add(projectile.name, projectile.kind,
                [projectile, blast = _out.Find(projectile.explosionFX), colors = _colors](GameObject& root) {
                    BuildProjectile(root, projectile, blast, colors);
                });
        for (const content::UnitDef& unit : units.units) {
            if (!unit.attacker) {
                Add(unit.name, UnitTemplateKind::Base,
                    [unit, flash = MakeFlashLook(unit), colors = _colors](GameObject& root) {
                        BuildBase(root, unit, flash, colors);
                    },
                    unit.shape);
                continue;
            }
            const AttackerLinks links{_out.Find(unit.attacker->projectile), _out.Find(unit.attacker->aoeFx),
                                      MakeFlashLook(unit)};
            Add(unit.name, UnitTemplateKind::Attacker,
                [unit, links, colors = _colors](GameObject& root) { AddAttacker(root, unit, links, colors); }, unit.shape);
        }
        _out.baseTemplate = _out.Find(units.baseTemplate);
        _out.enemyBaseTemplate = _out.Find(units.enemyBaseTemplate);
        _out.warriorTemplate = _out.Find(units.warriorTemplate);
        _out.archerTemplate = _out.Find(units.archerTemplate);
        _out.fxSpawnUnit = _out.Find(units.fxSpawnUnit);
        _out.canonBall = _out.Find(units.canonBall);
        return std::move(_out);
    }

private:
    void Add(const std::string& name, UnitTemplateKind kind, std::function<void(GameObject&)> build,
             engine::ShapeDef shape = {}) {
        auto tmpl = std::make_shared<const Template>(Template{name, std::move(build)});
        _out.byName.emplace(name, UnitTemplates::Entry{std::move(tmpl), kind, shape});
    }

    Colors _colors;
    UnitTemplates _out;
};

}  // namespace

engine::ShapeDef UnitTemplates::BodyShape(std::string_view name) const {
    auto it = byName.find(name);
    return it == byName.end() ? engine::ShapeDef{} : it->second.shape;
}

std::shared_ptr<const Template> UnitTemplates::Find(std::string_view name) const {
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second.tmpl;
}

std::shared_ptr<const Template> UnitTemplates::FindUnit(std::string_view name) const {
    auto it = byName.find(name);
    return it == byName.end() || it->second.kind != UnitTemplateKind::Attacker ? nullptr : it->second.tmpl;
}

UnitTemplates BuildUnitTemplates(const content::UnitsContent& units, const content::WorldColors& colors) {
    return Builder(colors).Build(units);
}

}  // namespace scenes
