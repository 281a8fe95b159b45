/// The idle scene, "Level_1": a mini-game host with its screen and its levels.
#pragma once

class Object;

void BuildIdleScene(Object& scene);
