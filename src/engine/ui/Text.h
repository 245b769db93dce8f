#pragma once
// Text: a label on the interface. Labels do not take the pointer unless asked (raycastTarget):
// a caption over the battlefield, such as a wave banner, must not hide the cards from the finger.
#include <string>

#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }
    explicit Text(std::string initial) : Text() { text = std::move(initial); }

    std::string text;
    /// In canvas pixels.
    int fontSize = 32;
    Alignment alignment = Alignment::MiddleCenter;
};

}  // namespace engine
