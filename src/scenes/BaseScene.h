/// The scene that stays for the whole run: the managers, the cameras and the UI.
#pragma once

class Object;
struct GameOptions;

void BuildBaseScene(Object& scene, const GameOptions& options);
