/*
 * Hands out the slot and generation pairs by which a `Handle` tells whether its target still
 * lives.
 */
#include "engine/base/Handle.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/base/Log.h"

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

Tracked::Tracked() {
    if (freeSlots_.empty()) {
        freeSlots_.push_back(static_cast<std::uint32_t>(generations_.size()));
        // Starts at 1, because generation 0 marks an empty handle.
        generations_.push_back(1);
    }
    life_ = {freeSlots_.back(), generations_[freeSlots_.back()]};
    freeSlots_.pop_back();
}

Tracked::~Tracked() {
    // Outdates the handles to this object before the slot is reused: those holding generation 1
    // now find 2, which the next tenant gets.
    ++generations_[life_.slot];
    freeSlots_.push_back(life_.slot);
}

void FailOnEmptyHandle(const std::type_info& pointerType) {
    Fail("an empty handle was used as a {}: wire it, or test it first if its target can be destroyed",
         TypeName(pointerType));
}
