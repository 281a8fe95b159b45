/// The shop's button and drawer, and the placement bar.
#pragma once

class Object;
class UIMove;
class UiShop;

UiShop& BuildUiShop(Object& layer);
UIMove& BuildUIMove(Object& layer);
