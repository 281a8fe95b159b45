/// What a player could see at this moment. Places are pixels from the top left of the screen, y down.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"

class Object;

/// An active object that has a collider, a UI rectangle or a renderer, or has such a descendant. It holds until the
/// next frame.
struct Sighting {
    Object* object = nullptr;
    Box box;
    /// Where a gesture aims: the centre, or the centre of the visible part when the true one is cut off.
    Vec2 aim;
    /// On the screen, and neither faded out nor clipped away.
    bool isVisible = false;
};

/// In scene order, parents first.
std::vector<Sighting> Survey();
std::vector<Sighting> SurveyVisible();

/// The text that the object itself shows; empty when it shows none.
std::string TextShownBy(const Object& object);
std::vector<std::string> ComponentNames(const Object& object);
/// Whether one of the object's components is of that class, or of one derived from it.
bool HasComponentNamed(const Object& object, const std::string& name);
/// Whether a press on the object is meant to do something.
bool IsInteractive(const Object& object);
/// Whether a press at its aim meets no widget but the object's own.
bool IsExposed(const Sighting& seen);

/// Between these pixels and the engine's screen positions, either way.
Vec2 FlipY(Vec2 position);
Vec2 WorldToPixel(Vec2 position);
Vec2 PixelToWorld(Vec2 pixel);
