/// The layers of the base scene's main canvas, back to front. Each fills the screen; the overlay's layers, which
/// cover the mini-games' own UI too, lie above them all.
#pragma once

class Object;

struct UiLayers {
    Object& hud;
    /// Pickers, countdowns and bars that belong to something on the farm.
    Object& worldPanels;
    Object& shop;
    Object& popups;
    Object& levelUp;
    Object& tutorial;
    Object& wallet;
};
