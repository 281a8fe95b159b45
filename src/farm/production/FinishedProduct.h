/// A factory's tray, where finished goods wait until the player collects them. It is stored at every change.
#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "framework/GameComponent.h"

class SpriteRenderer;
struct ProductData;

/// The picture of a waiting product in the world. With a collider, a press on it collects its factory's goods.
class ItemProductComplite : public Component {
public:
    Handle<SpriteRenderer> sprIcon;
    int idFactory = 0;

    /// Also shows it.
    void FillData(Sprite icon, int factory);
    void PointerDown() override;
};

class FinishedProduct : public GameComponent {
public:
    /// One for each kind of product that waits; inactive at first.
    std::vector<Handle<ItemProductComplite>> itemComplite;

    bool HasGoods() const { return !listData_.empty(); }
    const std::vector<ProductData*>& Goods() const { return listData_; }

    /// Reads the stored goods now, and shows them a little later.
    void StartLoadProductComplite(int id);
    void ShowProductComplite(ProductData& product, int idFactory);
    /// Redraws the icons.
    void LoadProductComplite();
    void DisableAllItem();
    /// Collects unit by unit, while the store takes them.
    void Hartvest();

private:
    void Enabled() override { Listen(EventID::OnThuHoachFactory, &FinishedProduct::OnThuHoachFactoryHandle); }
    void OnThuHoachFactoryHandle(int idFactory);

    void CollectFirst();
    void Save() const;
    std::string SaveKey() const { return "listComplite" + std::to_string(idFactory_); }

    /// In the order in which they were finished.
    std::vector<ProductData*> listData_;
    int idFactory_ = 0;
};
