#pragma once
// The interface toolkit: rectangles laid out in canvas pixels, pictures, labels, buttons, canvas
// groups and horizontal layout, drawn over the world on screen-sized canvases.
//
// What it is for: the battle screen, the dice bar, the menus and end screens are built from these
// components by the scene builders; the renderer draws them and the input module routes the
// pointer to them.
// Promises: every rectangle is derived from its anchors, pivot and size up to its canvas on
// demand, so it is right the moment it is read; positions live in the transforms, so tweens move
// interface elements like any object, and on a canvas an element's world position is in screen
// pixels (origin bottom-left). The hit test (UiEventSystem) follows the drawing order exactly.
// Never: no drawing (the renderer reads these components), no text measuring, no reading of the
// screen or the device (the app hands the canvas its screen size), no clock.
#include "engine/ui/Alignment.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"
