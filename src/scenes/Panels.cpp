#include "scenes/Panels.h"

#include "scenes/UiLayers.h"
#include "scenes/panels/ShopPanels.h"
#include "ui/flow/GameUIManager.h"
#include "ui/panels/UIMove.h"
#include "ui/panels/UiShop.h"

// Within a layer, a later panel covers an earlier one.
void AddPanels(GameUIManager& flow, const UiLayers& layers, [[maybe_unused]] Button& settingsButton) {
    // Building.
    flow.uIMove = BuildUIMove(layers.worldPanels);
    flow.uiShop = BuildUiShop(layers.shop);

    // Growing and clearing.

    // Pens and factories.

    // Orders, harbor and market.

    // Stores, rewards and settings.

    // The tutorial.
}
