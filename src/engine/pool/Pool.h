#pragma once
// Pool: recycles copies of templates, so that objects that come and go all battle long (units) are
// made once and reused.
//
// How it lives: the pool is a component on an object of the running scene ("Pool"). Pool::Current()
// finds the scene's pool, and makes one when the scene has none; nothing about it is static. The
// objects handed back are kept, inactive, as children of the pool's object, so a scene load destroys
// them with the pool, and every entry of the pool is a Ref<GameObject>, so nothing it holds can
// outlive its object.
//
// What it promises:
// - Spawn reuses an instance of the same template that was handed back (templates are told apart by
//   name), else makes a new copy with Instantiate. A reused object is not rebuilt: its components,
//   fields and transform values are those of its previous life; it is only moved under the new
//   parent (keeping its local values) and activated, which runs its OnEnable hooks again.
// - Despawn hands an object back now or after a delay in game time: it is deactivated (OnDisable,
//   its routines stop) and moved under the pool's object. A delayed return of an object that is
//   destroyed meanwhile, or that was already handed back and taken again since, does nothing.
// - Reuse order is deterministic: the instance handed back last is taken first.
//
// What it never does: it never destroys or resets a healthy object, and never hands out an object
// that is still in use.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace engine {

class Pool : public Component {
public:
    /// The running scene's pool; made on an object named "Pool" when the scene has none.
    static Pool& Current();

    /// An instance of `tmpl` under `parent` (the root when null): a handed-back one, else a new copy.
    GameObject& Spawn(const Template& tmpl, Transform* parent = nullptr);
    /// Hands `object` back after `delay` seconds of game time (at once when 0 or less).
    void Despawn(GameObject& object, float delay = 0.0f);

    /// How many handed-back instances of the template named `templateName` wait for reuse.
    int available(const std::string& templateName) const;

private:
    struct Entry {
        Ref<GameObject> object;
        int life = 0;         // how many times the pool has handed it out
        bool inPool = false;  // handed back and not yet taken again
    };
    Entry& EntryFor(GameObject& object);
    void ReturnNow(GameObject& object);
    void PruneDeadEntries();

    std::unordered_map<const GameObject*, Entry> _entries;          // looked up only, never walked in order
    std::unordered_map<std::string, std::vector<Ref<GameObject>>> _free;  // by template name, last back at the end
    size_t _pruneAt = 64;
};

}  // namespace engine
