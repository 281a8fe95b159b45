/// The crop plot.
#pragma once

#include "engine/scene/Template.h"

Template LandTemplate();
