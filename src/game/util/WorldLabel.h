#pragma once
// WorldLabel: shows an interface Text that lives in the world (a card's explanation, a spot's
// constraint, a die's value) as a WorldText on the same object, since world objects have no canvas
// to draw a Text. The game keeps writing the Text; each frame, after every update, the label copies
// its words and colour, broken into lines of at most `maxLineChars` characters (whole words; a
// word longer than that keeps its own line).
// Never: writes the Text, or shows anything when the object has no Text or no WorldText.
#include <string>

#include "engine/core/Component.h"

namespace game {

class WorldLabel : public engine::Component {
public:
    /// 0 keeps the text on the lines it has.
    int maxLineChars = 0;

    /// `text` broken at spaces into lines of at most `maxLineChars` characters (existing line
    /// breaks kept).
    static std::string Wrap(const std::string& text, int maxLineChars);

    void OnLateUpdate() override;

private:
    // The last wrap, kept while the Text's words and the width stay the same: the label runs
    // every frame, and its words seldom change.
    std::string _wrappedSource;
    int _wrappedWidth = 0;
    bool _hasWrap = false;
    std::string _wrapped;
};

}  // namespace game
