/*
 * Decides whether goods fit before anyone adds them. `Admit` wraps the request in an event, and
 * the handler answers it through one of two callbacks.
 */
#include "farm/production/StoreManager.h"

#include "data/DataManager.h"
#include "framework/events/Messages.h"
#include "framework/helpers/Saturating.h"
#include "ui/shell/UIToast.h"

ObjectMouseDown StoreManager::GetTypeStore(const ProductData& product) {
    return product.IsInSilo() ? ObjectMouseDown::Silo : ObjectMouseDown::Storage;
}

bool StoreManager::HasRoom(const ProductData& product, int count) {
    const ObjectMouseDown store = GetTypeStore(product);
    // The limit itself still fits: with 48 of 50 stored, 2 more are admitted and 3 are not. The
    // saturating sum keeps a huge count from wrapping to a negative number that would seem to fit.
    return SaturatingAdd(DataManager::ProductAsset()->GetTotal(store), count) <= PlayerPrefSave::GetMaxStore(store);
}

void StoreManager::Admit(ProductData& product, int count, Action onDone) {
    const auto refuse = [] { UIToast::Show("The warehouse is full!"); };
    PostEvent(EventID::OnAddProduct, MessagerAddProduct{&product, count, std::move(onDone), refuse});
}

void StoreManager::OnAddProductHandle(const MessagerAddProduct& request) {
    if (!HasRoom(*request.data, request.cropYields)) {
        // Either callback may be empty. A refusal also opens the upgrade popup for the store that
        // was full.
        if (request.onFail) request.onFail();
        PostEvent(EventID::OnShowPopupUpgrade, GetTypeStore(*request.data));
    } else if (request.onDone) {
        request.onDone();
    }
}
