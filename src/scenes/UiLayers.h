/// The layers of the base scene's UI, back to front. Each fills the screen.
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
    // From here on they cover the mini-games' own UI too.
    /// The exit question and the message box.
    Object& dialogs;
    Object& toast;
    Object& splash;
    Object& loading;
};
