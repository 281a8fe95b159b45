/// The tutorial's hands, masks and spotlight.
#pragma once

class GameUIManager;
class Object;

/// After the panels that it points into.
void AddTutorialOverlay(Object& layer, GameUIManager& flow);
