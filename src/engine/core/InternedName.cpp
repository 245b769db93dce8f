#include "engine/core/InternedName.h"

#include <mutex>
#include <ostream>
#include <unordered_set>

namespace engine {

namespace {

// Every name interned so far. A node set: its strings never move, so the pointers stay good. Engines
// may run on several threads, hence the lock; names are interned when objects are made from
// templates, never in a frame's hot loops.
struct Names {
    std::mutex lock;
    std::unordered_set<std::string> texts;
};

Names& AllNames() {
    static Names* names = new Names;  // never destroyed: objects may outlive static teardown
    return *names;
}

}  // namespace

const std::string& InternedName::Empty() {
    static const std::string empty;
    return empty;
}

InternedName::InternedName(std::string_view name) {
    if (name.empty()) return;
    Names& names = AllNames();
    std::lock_guard<std::mutex> held(names.lock);
    std::string text(name);
    auto found = names.texts.find(text);
    _text = &*(found != names.texts.end() ? found : names.texts.insert(std::move(text)).first);
}

std::ostream& operator<<(std::ostream& out, const InternedName& name) { return out << name.str(); }

}  // namespace engine
