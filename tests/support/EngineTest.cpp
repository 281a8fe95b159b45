/*
 * Steps one engine by hand at a fixed frame time, and follows each mouse event with a frame. A log
 * sink gathers errors meanwhile, and the destructor turns those not taken into test failures.
 */
#include "support/EngineTest.h"

#include "engine/input/Input.h"

EngineTest::EngineTest(const EngineOptions& options) {
    Log::SetConsoleLevel(LogLevel::Warning);
    // Set before the engine is made, so errors from its start are gathered too.
    Log::SetSink([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors_.emplace_back(line);
    });
    engine = std::make_unique<Engine>(options);
}

EngineTest::~EngineTest() {
    // The engine goes first, while the sink still gathers what its shutdown logs; the sink holds
    // `this` and must go next.
    engine.reset();
    Log::SetSink({});
    for (const std::string& error : errors_) ADD_FAILURE() << "logged: " << error;
}

Object& EngineTest::Build(const Template::Builder& builder, std::string name) {
    return Template(std::move(name), builder).Create();
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) engine->RunFrame(FrameSeconds);
}

void EngineTest::RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / FrameSeconds))); }

void EngineTest::Press(Vec2 position) {
    Input::Get().OnDown(Input::Mouse, position);
    RunFrames();
}

void EngineTest::MoveTo(Vec2 position) {
    Input::Get().OnMove(Input::Mouse, position);
    RunFrames();
}

void EngineTest::Release() {
    Input::Get().OnUp(Input::Mouse, Input::Pointer());
    RunFrames();
}

void EngineTest::Tap(Vec2 position) {
    Press(position);
    Release();
}

std::vector<std::string> EngineTest::TakeErrors() { return std::exchange(errors_, {}); }
