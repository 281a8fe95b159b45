/// Plays the standard variant from wherever its save stands, as an attentive player who watches no videos. It reads the
/// game's state to decide, and acts only through the pointer.
#pragma once

#include "bot/Diary.h"
#include "bot/Hands.h"
#include "playtest/Interpreter.h"

struct Turn;

struct BotOptions {
    /// A play script that prepares the save; none when empty.
    std::string setUp;
    int level = 12;
    /// Plays on past that level until everything that it opens has been made.
    bool makesEverything = false;
    /// Prints each chore.
    bool isVerbose = false;
};

class Bot : public Tracked {
public:
    Bot(const LaunchOptions& launch, const BotOptions& options);

    /// Throws when the game logs an error, or when the bot is stuck.
    void Play();
    void SaveShot(const std::string& file) { Run("shot " + file); }
    const Diary& Findings() const { return diary_; }

private:
    struct Chore;

    bool IsDone() const;
    /// One command of a play script.
    void Run(const std::string& command);
    void AwaitScene();
    void PlayMiniGame();
    void PlayTutorial();
    void TakeLevelUp();
    /// Gives each chore its turn, until a level-up.
    void MakeRound();
    bool Attempt(const Chore& chore, const Turn& turn);

    BotOptions options_;
    Driver driver_;
    RunState scriptState_;
    Interpreter interpreter_;
    Hands hands_;
    Diary diary_;
    std::map<std::string, int> missesInARow_;  // By chore.
};
