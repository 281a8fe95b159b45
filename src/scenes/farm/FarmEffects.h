/// The farm's `EffectManager` and the templates of its effects.
#pragma once

class Object;

void AddFarmEffects(Object& scene);
