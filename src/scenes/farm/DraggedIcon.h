/// The icon that is dragged out of the action picker.
#pragma once

#include "engine/scene/Template.h"

Template ObjFollowTemplate();
