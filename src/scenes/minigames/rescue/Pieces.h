/// Builds what lives, falls or fires in a rescue level.
#pragma once

#include "engine/base/Json.h"

class MNG2_Player;
class Object;

namespace Rescue {

/// She starts off to the left, so that her entrance ends at the given place.
MNG2_Player& AddHero(Object& root, const Json& hero);
void AddCage(Object& root, const Json& cage);
/// One entry of a level's "pieces", as an object that is named after its kind.
void AddPiece(Object& root, const Json& piece);
std::vector<std::string> PieceKinds();

}  // namespace Rescue
