/// Carries out the commands of play scripts, which docs/playtest.md lists.
#pragma once

#include <optional>
#include <span>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "playtest/Driver.h"
#include "playtest/RunState.h"

/// How a command wants the process to end.
struct Ending {
    bool isKill = false;
    /// None when nothing follows.
    std::optional<double> relaunchAfterSeconds;
};

struct Outcome {
    /// What the answer holds besides "ok", as the members of a JSON object.
    std::string members;
    std::optional<Ending> ending;
};

class Interpreter : public Tracked {
public:
    /// Listens to the game's sounds, analytics and log for as long as it lives.
    Interpreter(Driver& driver, RunState& state, std::uint64_t seed);
    ~Interpreter() override;

    /// Throws when the command fails; answers none for a line without a command.
    std::optional<Outcome> Run(const ScriptLine& line);
    /// Throws when the game has logged an error that the script did not allow.
    void CheckErrors() const;

private:
    using Words = std::span<const Word>;
    struct Command;

    static const Command& FindCommand(const std::string& name);
    void OnError(std::string_view error);

    void Wait(Words words);
    void Until(Words words);
    void Gone(Words words);
    void Tap(Words words);
    void Press(Words words);
    void Move(Words words);
    void Release(Words words);
    void Drag(Words words);
    void Pinch(Words words);
    void Key(Words words);
    void Look(Words words);
    void Monkey(Words words);
    void Follow(Words words);
    void Stray(Words words);

    void Set(Words words);
    void Get(Words words);
    void Expect(Words words);
    void Remember(Words words);
    void Changed(Words words);

    void See(Words words);
    void Absent(Words words);
    void Shows(Words words);
    void Apart(Words words);
    void Centred(Words words);
    void Legible(Words words);
    void Shot(Words words);
    void Heard(Words words);
    void Sounded(Words words);
    void Allow(Words words);

    void Include(Words words);
    void Pause(Words words);
    void Resume(Words words);
    void Quit(Words words);
    void Kill(Words words);
    void Relaunch(Words words);

    Driver& driver_;
    RunState& state_;
    Random monkeyRandom_;
    Log::Sink previousSink_;
    std::string file_;  // Of the line being run.
    Outcome outcome_;
    std::optional<std::string> unallowedError_;
};
