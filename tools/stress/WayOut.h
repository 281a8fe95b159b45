/// Proves that the player is not stuck.
#pragma once

class WatchedGame;

/// By gestures alone: plays a mini-game's level to its end and goes on from there, follows the tutorial to its end,
/// and closes whatever is open on the farm, whose camera must then pan and whose shop must open. Throws otherwise.
void FindWayOut(WatchedGame& game);
