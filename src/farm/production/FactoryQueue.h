/// A factory's queue as the save holds it. Slot 0 is in production; the others wait.
#pragma once

#include <vector>

struct ProductData;

namespace FactoryQueue {

constexpr int MaxSlots = 7;

/// The slots that the factory has: two, and those that were bought.
int Capacity(int idFactory);
void AddSlot(int idFactory);

/// None for an empty slot.
ProductData* At(int idFactory, int slot);
/// The occupied slots in order. A product that the table lacks is logged and left out.
std::vector<ProductData*> Read(int idFactory);
/// Empties the slots after the last product.
void Write(int idFactory, const std::vector<ProductData*>& products);

}  // namespace FactoryQueue
