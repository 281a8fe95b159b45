/// A named function that builds a tree of objects and wires it. Nothing in the tree is called until all of it stands.
#pragma once

#include <functional>
#include <string>

#include "engine/base/Math.h"

class Object;

class Template {
public:
    using Builder = std::function<void(Object& root)>;

    Template() = default;
    /// The name is what identifies a template, and what its copies are called.
    Template(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}

    const std::string& Name() const { return name_; }
    explicit operator bool() const { return static_cast<bool>(builder_); }
    bool operator==(const Template& other) const { return name_ == other.name_; }

    /// Builds a copy below `parent`, or in the active scene when there is none. `prepare` runs last, still before any
    /// call: it can place the copy or switch it off.
    Object& Create(Object* parent = nullptr, const Builder& prepare = {}) const;
    Object& Create(Object* parent, Vec2 worldPosition) const;

private:
    std::string name_;
    Builder builder_;
};
