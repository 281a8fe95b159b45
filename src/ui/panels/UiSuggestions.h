/// The action picker: it offers what can be dragged onto the tapped object, be it seeds, feed, recipes or a tool.
#pragma once

#include "framework/events/Messages.h"
#include "ui/panels/ObjectPanel.h"

class Image;
class ItemDrag;
class UiRequirements;

/// The picker's page dots and its next-page button.
class ToggleSuggestions : public Component {
public:
    static constexpr int PageSize = 5;

    std::vector<Handle<Image>> toggles;
    Handle<Object> btnNext;
    Sprite spOn;
    Sprite spOff;

    /// For a list of `count` products.
    void FillData(int count);
    void SelectToggle(int index);
    void Btn_Next_Click();

private:
    void Enabled() override { SelectToggle(0); }

    int tempIndex_ = 0;
    int tempCount_ = 0;  // Of pages.
};

class UiSuggestions : public ObjectPanel {
public:
    /// The icon that follows the finger.
    Template objFollows;
    std::vector<Handle<ItemDrag>> itemDrags;
    Handle<ToggleSuggestions> do_list;
    Sprite spBasket;
    Sprite spSickle;

    /// Holds the entries, and is as wide as those that are shown.
    Handle<UiRect> bubble;
    float entryWidth = 0;
    float bubbleMargin = 0;
    /// The bubble's height on the screen: over a plot or a pen, and over something tall.
    float lowY = 0;
    float highY = 0;

    Handle<UiRequirements> uiRequirements;
    Handle<UiRect> bgRequiment;
    /// The width for two requirements, and for each further one.
    float minWith = 0;
    float currentWith = 0;

    void Show(const MessageObject& msg);
    void Hide() override;
    /// Open with something to drag. A tap on what has nothing to offer opens the picker empty.
    bool IsOffering() const { return IsOpen() && !tempList_.empty(); }
    void LoadToggleSuggestion(int index);
    /// The picture of an entry without a product; empty for a kind that has none.
    Sprite GetIconHarvest(ObjectMouseDown kind) const;

private:
    void Enabled() override;
    void OnDragItemHandle(const MessagerDragItem& message);
    void OnShowRequirementsHandle(const ProductData& product);

    /// No product stands for the harvest.
    std::vector<ProductData*> Offers(const MessageObject& msg) const;

    std::vector<ProductData*> tempList_;
    ObjectMouseDown objectMouseDown_ = ObjectMouseDown::None;
};
