/// What the levels of all three games are made of: pictures, colliders, the backdrop, the cage, hints and effects.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/render/SpriteRenderer.h"

class Collider;
class Object;
class ParticleSystem;
struct ParticleSettings;
struct Shape;

/// A child that shows one sprite.
SpriteRenderer& AddPicture(Object& parent, std::string name, const std::string& sprite, Vec2 at, int order);
/// Slices or tiles the picture to a size in world units; to a `length` it keeps its own height.
void Spread(SpriteRenderer& picture, SpriteRenderer::Mode mode, Vec2 size);
void Lengthen(SpriteRenderer& picture, SpriteRenderer::Mode mode, float length);

// Colliders that let the pointer through, so that nothing which falls in front of a control shields it.
Collider& AddSolid(Object& object, Shape shape);
Collider& AddSensor(Object& object, Shape shape);

/// Sky, sun, clouds, mountains, farmland and a tree line that stands on `horizon`, on the background layer. It fills
/// any view wherever the camera goes. The light is "dawn", "noon" or "evening".
Object& AddBackdrop(Object& parent, float horizon, const std::string& light = "noon");
/// Turf over deep soil from `left` to `right`, with its walking surface at `top`. It is only a picture.
Object& AddGround(Object& parent, float left, float right, float top, int order);

/// The cage's outer size; its pivot is the middle of its base.
constexpr Vec2 CageSize{1.6f, 1.75f};
/// Draws a cage on `cage` with a "chicken", "pig", "sheep" or "cow" inside, at `order` and the next two. The bars are
/// the child "bars".
void DressCage(Object& cage, const std::string& animal, int order);
/// The bars of a dressed cage fly off, and the animal hops for joy.
void OpenCage(Object& cage);

/// A hand that taps one point, or drags through several along a dotted trail. It starts shown.
Object& AddHint(Object& parent, std::string name, std::vector<Vec2> points);
/// A sentence in a speech bubble `width` wide, in the player's language, at `order` and the next.
void AddCaption(Object& parent, const std::string& english, Vec2 at, float width, int order);

// Effects. Each starts switched off, and plays when its object is switched on.

/// Hearts that keep rising.
ParticleSystem& AddHearts(Object& parent, std::string name, Vec2 at);
constexpr Color DustColor = Color::Hex(0xf3e3bd);
/// One burst of smoke, about two units wide.
ParticleSystem& AddPuff(Object& parent, std::string name, Vec2 at, Color color = {});
/// One burst of stars.
ParticleSystem& AddStarBurst(Object& parent, std::string name, Vec2 at);
