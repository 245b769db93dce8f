#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string objectName) : name(std::move(objectName)), _world(&world) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &_transform; t; t = t->parent())
        if (!t->gameObject()._activeSelf) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (active == _activeSelf) return;
    bool wasActive = activeInHierarchy();
    _activeSelf = active;
    _world->OnActiveChanged(*this, wasActive);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->_gameObject = this;
    Component& c = *component;
    _components.push_back(std::move(component));
    _world->OnComponentAttached(c);
}

}  // namespace engine
