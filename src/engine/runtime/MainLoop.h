/// Runs the engine in real time, in a window.
#pragma once

class Engine;
class Window;

/// Returns after the quit call, once a quit has been requested. No game time is lost to a stall or while minimised.
void RunMainLoop(Engine& engine, Window& window);
