/*
 * Mirrors an interface text into a world text on the same object, wrapping again only when the
 * words or the width differ from the cached ones.
 */
#include "game/util/WorldLabel.h"

#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Text.h"

namespace game {

// A positive width also collapses runs of blanks to one space and drops a final line break;
// lengths count bytes, not letters.
std::string WorldLabel::Wrap(const std::string& text, int maxLineChars) {
    if (maxLineChars <= 0) return text;
    std::string out;
    std::istringstream lines(text);
    std::string line;
    bool firstLine = true;
    while (std::getline(lines, line)) {
        if (!firstLine) out += '\n';
        firstLine = false;
        std::istringstream words(line);
        std::string word;
        size_t lineLength = 0;
        while (words >> word) {
            // The 1 is the joining space: at width 6, "aa bbb" fits (2+1+3), then "cc" would reach
            // 9 and starts a new line.
            if (lineLength > 0 && lineLength + 1 + word.size() > static_cast<size_t>(maxLineChars)) {
                out += '\n';
                lineLength = 0;
            } else if (lineLength > 0) {
                out += ' ';
                ++lineLength;
            }
            out += word;
            lineLength += word.size();
        }
    }
    return out;
}

void WorldLabel::OnLateUpdate() {
    auto* source = gameObject().GetComponent<engine::Text>();
    auto* shown = gameObject().GetComponent<engine::WorldText>();
    if (!source || !shown) return;
    if (!_hasWrap || _wrappedWidth != maxLineChars || _wrappedSource != source->text) {
        _wrapped = Wrap(source->text, maxLineChars);
        _wrappedSource = source->text;
        _wrappedWidth = maxLineChars;
        _hasWrap = true;
    }
    if (shown->text != _wrapped) shown->text = _wrapped;
    // Colour is not part of the cache check, so it is copied every frame.
    shown->color = source->color;
}

}  // namespace game
