/// Admits harvests to the silo and the storage while they fit. It adds nothing itself: the asker's `onDone` does.
#pragma once

#include "framework/Enums.h"
#include "framework/GameComponent.h"

struct MessagerAddProduct;
struct ProductData;

class StoreManager : public GameComponent {
public:
    static ObjectMouseDown GetTypeStore(const ProductData& product);
    /// Whether the silo or the storage that `product` goes to has room for `count` more units.
    static bool HasRoom(const ProductData& product, int count);
    /// Asks for room for `count` units. `onDone` runs before this returns, or else the player is told that there is
    /// none.
    static void Admit(ProductData& product, int count, Action onDone);

private:
    void Enabled() override { Listen(EventID::OnAddProduct, &StoreManager::OnAddProductHandle); }
    void OnAddProductHandle(const MessagerAddProduct& request);
};
