/// What a run has shown of the game's pace.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

class Diary {
public:
    /// Call once the save is as the run will find it.
    void Begin();
    /// Call at the end of every frame. Prints a line for each new level.
    void NoteFrame();
    void NoteTutorialDone();
    void NoteChore(const std::string& name);
    /// The bot has found nothing worth doing.
    void NoteIdle();
    /// Every product's stock, for `NoteYield`.
    static std::vector<int> Stocks();
    /// Counts as made whatever has risen since.
    void NoteYield(const std::vector<int>& stocksBefore);

    /// Of play.
    double Seconds() const;
    double SecondsSinceProgress() const { return Seconds() - lastProgress_; }
    const std::set<std::string>& Made() const { return made_; }
    /// Of the products that are open at `level`.
    std::vector<std::string> NotMade(int level) const;

    void PrintSummary() const;
    /// Each way in which the run has strayed from the pace that the game promises.
    std::vector<std::string> PaceFaults() const;

private:
    void NoteLevel(int level);

    long frames_ = 0;
    int firstLevel_ = 1;
    int level_ = 1;
    int experience_ = 0;
    double lastProgress_ = 0;
    double lastChore_ = 0;
    double longestEarlyIdle_ = 0;
    std::map<int, double> reachedAt_;
    /// The levels that came with the one before.
    std::vector<int> doubleLevels_;
    std::map<std::string, int> chores_;
    std::set<std::string> made_;
};

/// As h:mm:ss.
std::string ClockText(double seconds);
