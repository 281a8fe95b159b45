/*
 * Builds a tree under a dormant root, so that the builder and then `prepare` finish before any
 * component is called.
 */
#include "engine/scene/Template.h"

#include "engine/scene/Object.h"

Object& Template::Create(Object* parent, const Builder& prepare) const {
    if (!builder_) Fail("an empty template was used: wire it in the builder of the object that holds it");
    Object& root = (parent ? *parent : *Agenda::Get().activeScene).AddDormantChild(name_);
    try {
        builder_(root);
        if (prepare) prepare(root);
    } catch (const std::exception& error) {
        // The half-built tree is still dormant; it goes at the end of the frame.
        root.Destroy();
        Fail("building {}: {}", name_, error.what());
    }
    root.Wake();
    return root;
}

Object& Template::Create(Object* parent, Vec2 worldPosition) const {
    return Create(parent, [worldPosition](Object& root) { root.SetPosition(worldPosition); });
}
