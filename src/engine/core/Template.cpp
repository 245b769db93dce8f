/*
 * Builds object trees from templates in the current engine's world, while destruction and
 * persistence requests go to the world that owns the object.
 */
#include "engine/core/Template.h"

#include "engine/core/Engine.h"

namespace engine {

GameObject& Instantiate(const Template& tmpl, Transform* parent) {
    World& world = Engine::Current().world();
    World::ConstructionScope scope(world);
    GameObject& object = world.CreateObject(tmpl.name, parent);
    object.templateName = tmpl.name;
    // A template without a build function yields a bare named object; calling an empty
    // std::function would throw.
    if (tmpl.build) tmpl.build(object);
    world.Settle(object);
    return object;
}

GameObject& Instantiate(const Template& tmpl, Vector3 position, Quaternion rotation, Transform* parent) {
    World& world = Engine::Current().world();
    World::ConstructionScope scope(world);
    GameObject& object = Instantiate(tmpl, parent);
    // Placement follows the build, so it replaces the root position and rotation the template set.
    object.transform().SetPosition(position);
    object.transform().SetRotation(rotation);
    return object;
}

void Destroy(GameObject& object) { object.world().Destroy(object); }
void Destroy(Component& component) { component.gameObject().world().Destroy(component); }
void DontDestroyOnLoad(GameObject& object) { object.world().DontDestroyOnLoad(object); }

}  // namespace engine
