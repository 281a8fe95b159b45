/// The scene that stays for the whole run: the managers, the cameras and the UI.
///
/// It is built in two steps, so that the splash can be on the screen while the rest is made: the scene's own builder
/// makes the managers, the cameras and the overlay canvas with the splash alone, and `AddRestOfUi` then adds the main
/// canvas with the top bar and every panel, and the overlay's dialogs, toast and loading screen. Both come before the
/// first frame.
#pragma once

class Object;
struct GameOptions;

void BuildBaseScene(Object& scene, const GameOptions& options);
void AddRestOfUi(Object& scene);
