/// The settings, with the debug panel that hides in them, and the exit question.
#pragma once

class Object;
class UiExit;
class UiSetting;

/// Also wires the switches to the audio managers and the UI root, which must be in `scene` already.
UiSetting& BuildUiSetting(Object& layer, Object& scene);
UiExit& BuildUiExit(Object& layer);
