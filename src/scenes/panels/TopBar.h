/// Builds the top bar: the level and the experience on the left, the wallet and the gear on the right.
#pragma once

class Button;
class GameUIManager;
struct UiLayers;

/// Answers the gear, which is still to be bound.
Button& AddTopBar(GameUIManager& flow, const UiLayers& layers);
