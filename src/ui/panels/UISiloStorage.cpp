/*
 * Showing a store and filling its list are two steps joined by an event. The plain `Show` posts
 * `OnClickButtonTab` with the store's first tab, and the handler registered in `Enabled` fills the
 * list for it, so a tab pressed by hand can take the same path. Market mode runs the plain `Show`
 * first and then lays its own state on top. A tapped item only posts its product; what follows is
 * up to the listeners.
 */
#include "ui/panels/UISiloStorage.h"

#include "data/DataManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/EnumNames.h"
#include "framework/events/Messages.h"
#include "framework/pool/ObjectPool.h"
#include "ui/panels/InfoMarket.h"
#include "ui/shell/FillProgressBar.h"

void ItemProduct::FillData(ProductData& productData) {
    productData_ = &productData;
    icon->sprite = productData.icon;
    txtCount->SetText(std::to_string(productData.total()));
}

void ItemProduct::On_Item_Click() { PostEvent(EventID::OnItemStoreClick, productData_); }

void UISiloStorage::Enabled() { Listen(EventID::OnClickButtonTab, &UISiloStorage::OnClickButtonTabHandle); }

void UISiloStorage::Show(ObjectMouseDown objectMouseDown) {
    Panel::Show();
    buttUpgrade->SetActive(true);
    infoMarket->Owner().SetActive(false);
    // Market mode must set its slot after calling this method, because the slot is dropped here.
    dataMarket_ = nullptr;

    objectMouseDownCurrent_ = objectMouseDown;
    txtTitle->SetText(Translate(NameOf(objectMouseDown)));
    fillProgress->UpdateFillBar(objectMouseDown);

    const bool isSilo = objectMouseDown == ObjectMouseDown::Silo;
    // Any other value gets its title and bar, but leaves the tab buttons and the list as they
    // were.
    if (!isSilo && objectMouseDown != ObjectMouseDown::Storage) return;
    storeShown(objectMouseDown);
    buttonSilo->SetActive(isSilo);
    buttonStorage->SetActive(!isSilo);
    PostEvent(EventID::OnClickButtonTab, isSilo
                                             ? MessagerTab{.typeTab = TypeTab::TabSilo, .tabName = TabName::Crops}
                                             : MessagerTab{.typeTab = TypeTab::TabStorage, .tabName = TabName::Food});
}

void UISiloStorage::Show(ObjectMouseDown objectMouseDown, DataMarket& dataMarket) {
    Show(objectMouseDown);
    dataMarket_ = &dataMarket;
    buttUpgrade->SetActive(false);
    infoMarket->Owner().SetActive(true);
    infoMarket->Show(dataMarket);
}

void UISiloStorage::OnClickButtonTabHandle(const MessagerTab& tab) {
    // The market panel uses the same event, so the type of tab decides whether this list is meant.
    if (tab.typeTab == TypeTab::TabSilo || tab.typeTab == TypeTab::TabStorage) FillData(tab.tabName);
}

void UISiloStorage::FillData(TabName tabName) {
    ObjectPool::CreatePool(prItemProduct);
    ObjectPool::RecycleChild(*content);
    const auto productDatas = DataManager::ProductAsset()->Where(
        [tabName](const ProductData& product) { return product.tabName == tabName && product.total() > 0; });
    for (ProductData* product : productDatas) ObjectPool::Spawn<ItemProduct>(prItemProduct, content).FillData(*product);
    // Brings the list back to its start; the offset scrolled to in the last tab would otherwise
    // remain.
    UiRect::Of(*content).SetAnchoredPosition({});
    objEmpty->SetActive(productDatas.empty());
}

void UISiloStorage::Btn_NextStore_Click() {
    const ObjectMouseDown next =
        objectMouseDownCurrent_ == ObjectMouseDown::Storage ? ObjectMouseDown::Silo : ObjectMouseDown::Storage;
    // The slot is passed on again, since a plain `Show` would end market mode on switching stores.
    if (dataMarket_) {
        Show(next, *dataMarket_);
    } else {
        Show(next);
    }
}

void UISiloStorage::Btn_Upgrade_Click() {
    PostEvent(EventID::OnShowPopupUpgrade, objectMouseDownCurrent_);
    Hide();
}
