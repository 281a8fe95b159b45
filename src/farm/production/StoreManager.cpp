#include "farm/production/StoreManager.h"

#include "data/DataManager.h"
#include "framework/events/Messages.h"
#include "framework/helpers/Saturating.h"
#include "ui/shell/UIToast.h"

ObjectMouseDown StoreManager::GetTypeStore(const ProductData& product) {
    return product.IsInSilo() ? ObjectMouseDown::Silo : ObjectMouseDown::Storage;
}

void StoreManager::Admit(ProductData& product, int count, Action onDone) {
    const auto refuse = [] { UIToast::Show("The warehouse is full!"); };
    PostEvent(EventID::OnAddProduct, MessagerAddProduct{&product, count, std::move(onDone), refuse});
}

void StoreManager::OnAddProductHandle(const MessagerAddProduct& request) {
    const ObjectMouseDown store = GetTypeStore(*request.data);
    const int fill = DataManager::ProductAsset()->GetTotal(store);
    if (SaturatingAdd(fill, request.cropYields) > PlayerPrefSave::GetMaxStore(store)) {
        if (request.onFail) request.onFail();
        PostEvent(EventID::OnShowPopupUpgrade, store);
    } else if (request.onDone) {
        request.onDone();
    }
}
