/// Puts every feature panel into the base scene.
#pragma once

class Button;
class GameUIManager;
struct UiLayers;

/// `settingsButton` is the top bar's gear.
void AddPanels(GameUIManager& flow, const UiLayers& layers, Button& settingsButton);
