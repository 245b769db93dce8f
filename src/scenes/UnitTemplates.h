#pragma once
// UnitTemplates: the object templates of the units, projectiles and effects, built once per content
// load from the records of units.json. Each template's build function adds the components with
// their authored values: the unit component of its controller kind, the Animator with its
// controller, the NavAgent, the visual child with its outline, the health bar child, the smoke,
// the effects of animation states, the hit sound.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "content/PaletteLoader.h"
#include "content/UnitsLoader.h"
#include "engine/core/Template.h"

namespace scenes {

/// The built templates, shared and read-only while the game runs.
struct UnitTemplates {
    struct Entry {
        std::shared_ptr<const engine::Template> tmpl;
        content::UnitTemplateKind kind;
        /// The outline the template's body is drawn with (a spawn card's icon shows it).
        engine::ShapeDef shape;
    };
    std::map<std::string, Entry, std::less<>> byName;

    /// The templates the battle scene needs, by their role.
    std::shared_ptr<const engine::Template> baseTemplate, enemyBaseTemplate, warriorTemplate, archerTemplate;
    std::shared_ptr<const engine::Template> fxSpawnUnit, canonBall;

    /// The template named `name`, nullptr when there is none.
    std::shared_ptr<const engine::Template> Find(std::string_view name) const;
    /// The fighting unit named `name` (what a wave step or a spawn card may set out), else nullptr.
    std::shared_ptr<const engine::Template> FindUnit(std::string_view name) const;
    /// The body outline of the template named `name`; the default shape when there is none.
    engine::ShapeDef BodyShape(std::string_view name) const;
};

/// One template per record; a record's references to other templates (an archer's arrow, a
/// cannon ball's blast, a giant's effect, the roles) point at the templates built here.
/// The looks take their colours from `colors` (the palette's world colours).
UnitTemplates BuildUnitTemplates(const content::UnitsContent& units, const content::WorldColors& colors);

}  // namespace scenes
