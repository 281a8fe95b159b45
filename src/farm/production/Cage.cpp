/*
 * Switches an animal's clip and its two effects to match its state; each clip starts at a random
 * pace, so that animals in one pen do not move in step.
 */
#include "farm/production/Cage.h"

#include "engine/animation/Rig.h"
#include "engine/scene/Object.h"
#include "framework/helpers/Pace.h"

void Cage::An() {
    // A hen pecks in its idle clip.
    Play(Owner().name.find("Chicken") != std::string::npos ? "idle" : "an");
    EffectSleep->SetActive(false);
}

void Cage::ChoAn() {
    An();
    // Without this, a second feeding after 2 seconds would lose its effect 1 second later, when
    // the first routine ends.
    StopTask(feeding_);
    feeding_ = StartRoutine(ShowFeeding());
}

void Cage::Idle() {
    Play("idle");
    EffectSleep->SetActive(false);
}

void Cage::Doi() {
    Play("doi");
    EffectSleep->SetActive(true);
}

void Cage::ReloadOrder(SortingLayer layer, int order) {
    anim->sortingLayer = layer;
    anim->sortingOrder = order;
}

void Cage::Play(std::string_view clip) {
    anim->Play(clip);
    anim->SetSpeed(RandomPace());
}

Routine Cage::ShowFeeding() {
    constexpr float FeedingSeconds = 3;
    EffectChoAn->SetActive(true);
    co_await Seconds(FeedingSeconds);
    EffectChoAn->SetActive(false);
}
