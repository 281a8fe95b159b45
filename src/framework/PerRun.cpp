/*
 * Takes the world's persistent object as the marker by which `PerRun` notices a new run.
 */
#include "framework/PerRun.h"

#include "engine/scene/World.h"

const Tracked& CurrentRun() { return World::Persistent(); }
