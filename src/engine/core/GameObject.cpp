#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string objectName) : name(std::move(objectName)), _world(&world) {}

GameObject::~GameObject() = default;

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform().parent();
    const bool now = _activeSelf && (!parent || parent->gameObject()._activeInHierarchy);
    if (now == _activeInHierarchy) return;  // nor can any descendant's have changed
    _activeInHierarchy = now;
    for (auto& c : _components) _world->OnRunStateChanged(*c);
    for (Transform* child : transform().children()) child->gameObject().RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (active == _activeSelf) return;
    bool wasActive = _activeInHierarchy;
    _activeSelf = active;
    // Before any hook runs, so that the hooks see the tree as it now is.
    RefreshActiveInHierarchy();
    _world->OnActiveChanged(*this, wasActive);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->_gameObject = this;
    Component& c = *component;
    _components.push_back(std::move(component));
    _world->OnComponentAttached(c);
}

}  // namespace engine
