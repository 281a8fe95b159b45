/// The pens with their animals, the plants, the factories and the gold mine.
#pragma once

#include <vector>

#include "engine/scene/Template.h"

struct MapFixture;

/// Each is named as in the shop table.
std::vector<Template> ProducerTemplates();

void AddGoldMine(Object& scene, const MapFixture& fixture);
