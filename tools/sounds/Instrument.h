/// Turns a note into samples. An instrument is a list of layers, each a source through filters and an envelope;
/// docs/sound.md lists their settings.
#pragma once

#include "Dsp.h"
#include "engine/base/Random.h"

/// The note, held for `seconds`, and its release.
Samples RenderNote(const Json& instrument, float pitch, float seconds, Random& random);
