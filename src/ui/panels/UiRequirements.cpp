/*
 * Fills a list with one row for each ingredient of a product, or with a single coin row for its
 * price. Both ways in go through `Begin`, which sets the title and recycles the old rows, so it
 * has to run before the first `AddRow`.
 */
#include "ui/panels/UiRequirements.h"

#include "data/DataManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/pool/ObjectPool.h"

void ItemShowRequirement::FillData(const Requirement& requirement) {
    const ProductData* product = DataManager::ProductAsset()->GetProductByName(requirement.name);
    if (!product) return ObjectPool::Recycle(*this);
    icon->sprite = product->icon;
    txtCount->SetText(fmt::format("{}/{}", product->total(), requirement.count));
    // Holding exactly the needed count is enough: 3/3 keeps the normal color, 2/3 turns to
    // `colorNot`.
    txtCount->color = product->total() < requirement.count ? colorNot : color;
}

void ItemShowRequirement::FillData(int coin) {
    icon->sprite = spCoin;
    txtCount->SetText(std::to_string(coin));
    // A pooled row may still wear `colorNot` from an earlier ingredient.
    txtCount->color = color;
}

void UiRequirements::Show(const ProductData& data) {
    Begin(data);
    for (const Requirement& requirement : data.requirements) AddRow().FillData(requirement);
}

void UiRequirements::ShowCoin(const ProductData& data) {
    Begin(data);
    AddRow().FillData(data.price);
}

void UiRequirements::Begin(const ProductData& data) {
    txtName->SetText(data.GetName());
    ObjectPool::CreatePool(itemShowRequirement);
    ObjectPool::RecycleChild(*content);
}

ItemShowRequirement& UiRequirements::AddRow() {
    return ObjectPool::Spawn<ItemShowRequirement>(itemShowRequirement, content);
}
