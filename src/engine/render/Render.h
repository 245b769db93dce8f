#pragma once
// The rendering module: how the game is seen.
//
// What it is for: the world's look (ShapeRenderer, WorldText, Renderer materials, ParticleEffect
// bursts), seen through the main Camera, with the interface canvases on top, drawn into the game's
// window or offscreen into a PNG file.
// How a frame is drawn: FrameDrawer turns the world into a DrawList (screen-pixel triangles and
// text runs, in drawing order); a RenderBackend (WindowBackend, OffscreenBackend) plays that list
// with SDL2. The app applies the screen's size to cameras and canvases (ScreenSize) and calls the
// drawer at frame step 6.
// Promises: drawing only reads the world; the same world at the same screen size always gives the
// same DrawList, and offscreen the same pixels. Errors a person can fix (no display, no font, a
// file that cannot be written) are RenderErrors that say what is missing and how to install it.
// Never: no game rules, no clock, no input dispatch (the window's events are only queued into the
// engine's input), and SDL never appears in a header.
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameDrawer.h"
#include "engine/render/Material.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/ScreenSize.h"
#include "engine/render/Shape.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteShapes.h"
#include "engine/render/WindowBackend.h"
#include "engine/render/WindowInput.h"
#include "engine/render/WorldText.h"
