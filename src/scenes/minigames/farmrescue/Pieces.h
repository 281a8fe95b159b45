/// The beasts, hazards and props that a farm-rescue level places on its stage. docs/levels.md lists the kinds.
#pragma once

#include "engine/base/Json.h"
#include "engine/scene/Object.h"

namespace FarmRescue {

/// Builds one entry of a level file, and answers its moving part: of a gate its leaf, of a pen its bars.
Object& AddPiece(Object& stage, const Json& piece);
std::vector<std::string> PieceKinds();

}  // namespace FarmRescue
