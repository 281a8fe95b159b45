/// The queue of the chosen factory, shown beside the action picker. An event opens it, so its own object stays active.
#pragma once

#include <vector>

#include "ui/shell/Panel.h"

class MainProduct;
class SmallProduct;
struct MessagerUiFactory;

class UIFactory : public Panel {
public:
    Handle<MainProduct> mainProduct;
    std::vector<Handle<SmallProduct>> listSmallProduct;

    /// Closes the picker too.
    void ButtonHideHandle();
    void Hide() override;

private:
    void Enabled() override { Listen(EventID::OnShowUIFactory, &UIFactory::OnShowUIFactoryHandle); }
    void OnShowUIFactoryHandle(const MessagerUiFactory& message);
};
