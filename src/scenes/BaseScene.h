/// The scene that stays for the whole run: the managers, the cameras and the UI.
///
/// It is built in two steps, so that the splash can be on the screen while the panels are made: the scene's own
/// builder makes the managers, the cameras and the overlay that holds the splash, and `AddMainCanvas` then adds the
/// main canvas with the top bar and every panel. Both come before the first frame.
#pragma once

class Object;
struct GameOptions;

void BuildBaseScene(Object& scene, const GameOptions& options);
void AddMainCanvas(Object& scene);
