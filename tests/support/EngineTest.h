/// The fixture of tests that need a running engine: no window, a simulated clock, and no scene until the test loads
/// one. An error that the test logs and does not take fails it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/scene/World.h"

class EngineTest : public testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 60;

    explicit EngineTest(const EngineOptions& options = {});
    ~EngineTest() override;

    /// Builds an object as a template would: in the active scene or, without one, among the persistent objects.
    static Object& Build(const Template::Builder& builder, std::string name = "Object");

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);

    // The mouse, in screen pixels; each runs one frame.
    void Press(Vec2 position);
    void MoveTo(Vec2 position);
    void Release();
    void Tap(Vec2 position);

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors();

    std::unique_ptr<Engine> engine;

private:
    std::vector<std::string> errors_;
};
