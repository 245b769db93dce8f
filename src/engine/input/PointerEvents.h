#pragma once
// Pointer events: what a pointer action tells the components it reaches, the handler interfaces
// they implement to hear it, and the two helpers every dispatcher uses to find and call them.
//
// A component hears an event by deriving from Component and from the handler interface, e.g.
//   class DieElement : public Component, public IPointerDownHandler, public IBeginDragHandler { ... };
// Events go to the nearest object, from the one hit up through its parents, that carries an active,
// enabled component implementing the handler; every such component on that object is called, in
// the order they were added.
#include <exception>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace engine {

enum class PointerAction { Down, Move, Up };

/// One queued pointer event, in screen pixels (origin bottom-left).
struct PointerEvent {
    PointerAction action = PointerAction::Move;
    Vector2 position;
};

/// What a handler learns about the pointer.
struct PointerEventData {
    /// Where the pointer is now, in screen pixels.
    Vector2 position;
    /// Where the current press began (the last press when none is held).
    Vector2 pressPosition;
    /// How far the pointer moved with this event.
    Vector2 delta;
};

// Interface elements (hit by the interface event system).
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};
/// Called once, when the pressed pointer first moves farther than the drag threshold.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};
/// Called with every move of a drag, the first one included.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};
/// Called on the pressed element when the press ends, wherever the pointer is then.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};
/// Called when a press and its release fall on the same element and no drag began in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

// Scene objects with colliders (hit by a ray from the main camera).
class IPointerEnterExitHandler {
public:
    virtual ~IPointerEnterExitHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& data) = 0;
    virtual void OnPointerExit(const PointerEventData& data) = 0;
};

/// Whether `c`'s class implements Handler, as a dynamic_cast answers; the answer depends only on
/// the class, so it is remembered by class (the hover test asks every frame).
template <class Handler>
bool Implements(const Component& c) {
    const std::type_info* type = &typeid(c);
    using Memo = CastMemo<Handler>;
    for (const auto& entry : Memo::entries)
        if (entry.type == type) return entry.isT;
    const bool is = dynamic_cast<const Handler*>(&c) != nullptr;
    Memo::entries[Memo::next] = {type, is};
    Memo::next = (Memo::next + 1) % Memo::kSize;
    return is;
}

/// Whether `object` carries an active, enabled component implementing Handler.
template <class Handler>
bool HasHandler(const GameObject& object) {
    for (const auto& c : object.components())
        if (Implements<Handler>(*c) && c->isActiveAndEnabled() && !object.markedForDestroy()) return true;
    return false;
}

/// The nearest object, from `from` up through its parents, that has a Handler; nullptr when none.
template <class Handler>
GameObject* FindHandlerUpward(GameObject* from) {
    for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent())
        if (HasHandler<Handler>(t->gameObject())) return &t->gameObject();
    return nullptr;
}

/// Calls `call(handler)` on every active, enabled Handler of `target` (none when it is null). A
/// handler that throws is logged as an error and the others still run.
template <class Handler, class Call>
void DeliverTo(GameObject* target, Call call) {
    if (!target) return;
    // A handler may add components or destroy things; walk a snapshot of live handles.
    std::vector<Ref<Component>> handlers;
    for (const auto& c : target->components())
        if (dynamic_cast<Handler*>(c.get())) handlers.emplace_back(c.get());
    for (const Ref<Component>& ref : handlers) {
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled() || c->gameObject().markedForDestroy()) continue;
        try {
            call(*dynamic_cast<Handler*>(c));
        } catch (const std::exception& e) {
            Log::Error(e.what());
        }
    }
}

}  // namespace engine
