/// The slots of the factory panel: the product in production, and those that wait. They show only the chosen factory.
#pragma once

#include "framework/GameComponent.h"
#include "framework/events/Messages.h"

class Image;
class Label;

/// A slot that a recipe can be dropped on. Its object needs a trigger collider.
class FactorySlot : public GameComponent {
public:
    void TriggerBegin(Collider& other) override;

protected:
    enum class State { Locked, Empty, Filled };

    State state_ = State::Empty;
};

/// The product in production, with its time and its speed-ups.
class MainProduct : public FactorySlot {
public:
    Handle<Label> txtTime;
    Handle<Label> txtEmpty;
    Handle<Image> imgIcon;
    Handle<Image> imgIconSpeedUp;
    /// Holds both speed-up buttons.
    Handle<Object> btnTime;
    Handle<Label> txtDiamond;
    /// Says that one feed serves a whole pen.
    Handle<Object> txtX6FeedPet;

    void OnShowUIFactoryHandle(const MessageFactory& message);
    void Btn_Diamond_Click();
    void Btn_SpeedUp_Click();

private:
    void Enabled() override;
    void OnSendTimeFactoryHandle(int seconds);
    /// The speed-ups are offered, and taken, only while this holds.
    bool CanSpeedUp() const { return state_ == State::Filled && secondsLeft_ > 0; }

    std::string key_;
    int diamond_ = 0;
    /// At 0 there is nothing left to pay for, though the product takes one more second: both speed-ups hide.
    int secondsLeft_ = 0;
};

/// A waiting slot, which may still have to be bought.
class SmallProduct : public FactorySlot {
public:
    /// Its place in the queue, from 1.
    int id = 0;
    Handle<Label> emptyText;
    Handle<Image> iconProduct;
    Handle<Object> unlockBtn;
    Handle<Label> txtDiamond;

    void FillData(const MessageFactory& message);
    void Unlock();

private:
    void Enabled() override;
    void OnSendTimeFactoryHandle(int seconds) { factory_.time = seconds; }

    MessageFactory factory_;
};
