/// The switches of a build, which the launch options can override.
#pragma once

#include "framework/BuildMarketing.h"

struct GameOptions {
    BuildMarketing variant = BuildMarketing::AllGame;
    bool isTest = false;
};
