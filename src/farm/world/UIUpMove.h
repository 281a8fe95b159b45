/// The pooled button over a long-pressed building, which lifts it for a move. A press anywhere else dismisses it.
#pragma once

#include "framework/GameComponent.h"
#include "framework/events/Messages.h"

class UIUpMove : public GameComponent {
public:
    void Init(const MessagerUpMove& msg);
    void EventStartMove();

private:
    void Update() override;

    MessagerUpMove msg_;
};
