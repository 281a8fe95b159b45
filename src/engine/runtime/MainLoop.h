/// Runs the engine in real time, in a window.
#pragma once

#include <functional>

class Engine;
class Window;

/// Runs `start`, which loads the first scene, and then the frames. The time that the start takes passes in the game
/// too, as on a clock on the wall: a splash that it shows counts towards a wait that begins with the scene.
///
/// Returns after the quit call, once a quit has been requested. No game time is lost to a stall or while minimised.
void RunMainLoop(Engine& engine, Window& window, const std::function<void()>& start);
