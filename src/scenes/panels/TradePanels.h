/// The panels in which goods turn into coins: the order board's, the harbor's and the market's.
#pragma once

#include "scenes/theme/Theme.h"

class InfoMarket;
class UiHarbor;
class UiMarket;
class UiOrder;

// OrderPanels.cpp
UiOrder& BuildUiOrder(Object& layer);
UiHarbor& BuildUiHarbor(Object& layer);

// MarketPanels.cpp
UiMarket& BuildUiMarket(Object& layer);
/// For the store's panel.
InfoMarket& BuildInfoMarket(Object& window, const Theme::Spot& spot);
