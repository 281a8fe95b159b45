/*
 * Executes play scripts line by line. Run splits a line into words, looks the command up in a
 * table that also holds its argument counts, and calls the method behind it. That method drives
 * the game, checks something or answers through outcome_, and a step that fails throws. Remembered
 * values, sounds, errors and the lines still to run live in the RunState passed in, not in the
 * interpreter. Quit, kill and relaunch merely report an ending for the caller to carry out. Errors
 * that the game logs are noted on the side and surface in CheckErrors.
 */
#include "playtest/Interpreter.h"

#include <algorithm>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/base/Json.h"
#include "engine/device/Analytics.h"
#include "engine/render/Graphics.h"
#include "engine/store/Files.h"
#include "engine/store/Prefs.h"
#include "playtest/Follower.h"
#include "playtest/Legibility.h"
#include "playtest/Monkey.h"
#include "playtest/StoreValue.h"

namespace {

/// Keeps every count of frames inside an int.
constexpr double LongestWaitSeconds = 3e7;
constexpr double LongestAbsenceSeconds = 3e9;
constexpr std::size_t AnyNumber = 1000;
constexpr std::size_t MostPendingLines = 100'000;

// Both bounds are allowed. Text that is no number throws, so callers can cast the result without a
// check of their own.
double NumberIn(const Word& word, double least, double most) {
    const std::optional<double> number = ParseNumber(word.text);
    if (!number || *number < least || *number > most) Fail("{} is not a number from {} to {}", word.text, least, most);
    return *number;
}

// The upper bound matters because seconds become frames: 3e7 seconds at 60 frames a second are
// 1.8e9, which still fits a 32-bit int with its 2147483647.
double SecondsAt(std::span<const Word> words, std::size_t index, double absent = 0) {
    return index < words.size() ? NumberIn(words[index], 0, LongestWaitSeconds) : absent;
}

std::string JsonList(const std::vector<std::string>& values) {
    std::string list;
    for (const std::string& value : values) list += (list.empty() ? "" : ", ") + value;
    return "[" + list + "]";
}

std::string JsonTexts(std::vector<std::string> texts) {
    for (std::string& text : texts) text = Json::Quote(text);
    return JsonList(texts);
}

std::string ToJson(const Sighting& seen) {
    const Object& object = *seen.object;
    const Box& box = seen.box;
    return fmt::format(R"({{"name": {}, "path": {}, "components": {}, "box": [{}, {}, {}, {}], "text": {}}})",
                       Json::Quote(object.name), Json::Quote(object.Path()), JsonTexts(ComponentNames(object)),
                       std::lround(box.min.x), std::lround(box.min.y), std::lround(box.Size().x),
                       std::lround(box.Size().y), Json::Quote(TextShownBy(object)));
}

void RequireAbsent(const Target& target) {
    if (const std::optional<Sighting> seen = target.Find()) {
        Fail("{} is visible: {} at {:.0f},{:.0f}", target.Text(), seen->object ? seen->object->Path() : "it is",
             seen->aim.x, seen->aim.y);
    }
}

}  // namespace

// One row of the command table. The counts leave out the command's own name, and a row with two
// equal counts takes exactly that many arguments.
struct Interpreter::Command {
    std::string_view name;
    std::string_view arguments;
    std::size_t fewest;
    std::size_t most;
    void (Interpreter::*run)(Words);
};

const Interpreter::Command& Interpreter::FindCommand(const std::string& name) {
    static constexpr Command Commands[] = {
        {"wait", "SECONDS", 1, 1, &Interpreter::Wait},
        {"until", "TARGET [SECONDS]", 1, 2, &Interpreter::Until},
        {"gone", "TARGET [SECONDS]", 1, 2, &Interpreter::Gone},
        {"tap", "TARGET", 1, 1, &Interpreter::Tap},
        {"press", "TARGET", 1, 1, &Interpreter::Press},
        {"move", "TARGET [SECONDS]", 1, 2, &Interpreter::Move},
        {"release", "", 0, 0, &Interpreter::Release},
        {"drag", "TARGET TARGET...", 2, AnyNumber, &Interpreter::Drag},
        {"pinch", "FACTOR", 1, 1, &Interpreter::Pinch},
        {"key", "NAME", 1, 1, &Interpreter::Key},
        {"look", "TARGET", 1, 1, &Interpreter::Look},
        {"monkey", "N", 1, 1, &Interpreter::Monkey},
        {"follow", "[STEP SUBSTEP]", 0, 2, &Interpreter::Follow},
        {"stray", "TARGET", 1, 1, &Interpreter::Stray},
        {"set", "KEY VALUE", 2, 2, &Interpreter::Set},
        {"get", "KEY", 1, 1, &Interpreter::Get},
        {"expect", "KEY OP VALUE", 3, 3, &Interpreter::Expect},
        {"remember", "KEY", 1, 1, &Interpreter::Remember},
        {"changed", "KEY DELTA", 2, 2, &Interpreter::Changed},
        {"see", "", 0, 0, &Interpreter::See},
        {"absent", "TARGET", 1, 1, &Interpreter::Absent},
        {"shows", "TARGET TEXT", 2, 2, &Interpreter::Shows},
        {"apart", "TARGET TARGET...", 2, AnyNumber, &Interpreter::Apart},
        {"centred", "TARGET TARGET", 2, 2, &Interpreter::Centred},
        {"legible", "", 0, 0, &Interpreter::Legible},
        {"shot", "FILE.png", 1, 1, &Interpreter::Shot},
        {"heard", "", 0, 0, &Interpreter::Heard},
        {"sounded", "NAME", 1, 1, &Interpreter::Sounded},
        {"allow", "TEXT", 1, 1, &Interpreter::Allow},
        {"include", "FILE", 1, 1, &Interpreter::Include},
        {"pause", "", 0, 0, &Interpreter::Pause},
        {"resume", "", 0, 0, &Interpreter::Resume},
        {"quit", "", 0, 0, &Interpreter::Quit},
        {"kill", "", 0, 0, &Interpreter::Kill},
        {"relaunch", "SECONDS [kill]", 1, 2, &Interpreter::Relaunch},
    };
    const auto* command = std::ranges::find(Commands, name, &Command::name);
    if (command == std::end(Commands)) Fail("there is no command {}: see docs/playtest.md", name);
    return *command;
}

// The monkey's seed shifts with the count of relaunches, so a new launch does not repeat the
// gestures of the last, yet a run with the same seed can be repeated.
Interpreter::Interpreter(Driver& driver, RunState& state, std::uint64_t seed)
    : driver_(driver), state_(state), monkeyRandom_(~seed + static_cast<std::uint64_t>(state.relaunches)) {
    // The sink captures this, so the destructor has to put the previous one back. Until then
    // nothing is passed on to the previous one, and lines below the error level are dropped.
    previousSink_ = Log::SetSink([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) OnError(line);
    });
    Audio::Get().played.Connect(this, [this](const std::string& name) { state_.sounds.push_back(name); });
    Analytics::Get().sent.Connect(this, [this](const std::string& name, const AnalyticsData& data) {
        state_.analytics.push_back(
            fmt::format(R"({{"name": {}, "data": {}}})", Json::Quote(name), Analytics::ToJson(data)));
    });
}

Interpreter::~Interpreter() { Log::SetSink(std::move(previousSink_)); }

// A line without words gives no outcome. The arguments are a view into the local words, so a
// command must copy what it keeps.
std::optional<Outcome> Interpreter::Run(const ScriptLine& line) {
    const std::vector<Word> words = SplitWords(line.text);
    if (words.empty()) return {};
    const Command& command = FindCommand(words.front().text);
    const Words arguments = Words(words).subspan(1);
    if (arguments.size() < command.fewest || arguments.size() > command.most) {
        Fail("usage: {} {}", command.name, command.arguments);
    }
    // Kept for Include, which looks for files beside the script that the line came from.
    file_ = line.file;
    // Cleared before each command, or the answer of the last one would be given again.
    outcome_ = {};
    (this->*command.run)(arguments);
    return outcome_;
}

// Records the error for Heard, but holds on to just the first one that contains no allowed text.
// The list is read as the error arrives, so allowing it afterwards does not help.
void Interpreter::OnError(std::string_view error) {
    state_.errors.emplace_back(error);
    const auto allows = [error](const std::string& part) { return error.find(part) != std::string_view::npos; };
    if (!unallowedError_ && std::ranges::none_of(state_.allowedErrors, allows)) unallowedError_ = error;
}

void Interpreter::CheckErrors() const {
    if (unallowedError_) Fail("the game logged an error: {}", *unallowedError_);
}

// ---- Time and gestures

void Interpreter::Wait(Words words) { driver_.Wait(SecondsAt(words, 0)); }

void Interpreter::Until(Words words) {
    const Target target(words[0].text);
    // The answer is dropped because Get throws if the target did not turn up.
    driver_.RunUntil([&target] { return target.Find().has_value(); },
                     SecondsAt(words, 1, Driver::DefaultPatienceSeconds));
    target.Get();
}

void Interpreter::Gone(Words words) {
    const Target target(words[0].text);
    driver_.RunUntil([&target] { return !target.Find(); }, SecondsAt(words, 1, Driver::DefaultPatienceSeconds));
    RequireAbsent(target);
}

void Interpreter::Tap(Words words) { driver_.Tap(driver_.Aim(Target(words[0].text))); }

void Interpreter::Press(Words words) { driver_.Press(driver_.Aim(Target(words[0].text))); }

void Interpreter::Move(Words words) {
    driver_.MoveTo(driver_.Aim(Target(words[0].text)), SecondsAt(words, 1, Driver::DefaultMoveSeconds));
}

void Interpreter::Release(Words) { driver_.Release(); }

void Interpreter::Drag(Words words) {
    Press(words);
    try {
        // Each leg is aimed at when its turn comes, since a target may have moved while the finger
        // was down. A leg that fails still lifts the finger before the error goes on, or the next
        // press would throw.
        for (const Word& leg : words.subspan(1)) driver_.MoveTo(driver_.Aim(Target(leg.text)));
    } catch (const std::exception&) {
        driver_.Release();
        throw;
    }
    driver_.Release();
}

void Interpreter::Pinch(Words words) { driver_.Pinch(static_cast<float>(NumberIn(words[0], 0.01, 100))); }

void Interpreter::Key(Words words) { driver_.Key(words[0].text); }

void Interpreter::Look(Words words) { driver_.Look(Target(words[0].text)); }

void Interpreter::Monkey(Words words) {
    for (auto left = static_cast<int>(NumberIn(words[0], 0, 1e9)); left > 0; --left)
        MonkeyAround(driver_, monkeyRandom_);
}

void Interpreter::Follow(Words words) {
    if (words.empty()) return Follower(driver_).Finish();
    // The table allows zero to two arguments, so a lone step number has to be refused here.
    if (words.size() != 2) Fail("usage: follow [STEP SUBSTEP]");
    Follower(driver_).FollowTo(static_cast<int>(NumberIn(words[0], 0, 9)), static_cast<int>(NumberIn(words[1], 0, 9)));
}

void Interpreter::Stray(Words words) { Follower(driver_).Stray(driver_.Aim(Target(words[0].text))); }

// ---- The store

void Interpreter::Set(Words words) {
    // A word that parses to no value deletes the key. Neither way starts the game, so a script can
    // prepare the save first.
    if (const StoreValue value = ParseStoreValue(words[1])) {
        Prefs::Set(words[0].text, *value);
    } else {
        Prefs::Delete(words[0].text);
    }
    Prefs::Get().Commit();
}

void Interpreter::Get(Words words) { outcome_.members = R"("value": )" + ToJson(Stored(words[0].text)); }

void Interpreter::Expect(Words words) {
    const StoreValue value = Stored(words[0].text);
    if (!Holds(value, words[1].text, ParseStoreValue(words[2]))) Fail("{} is {}", words[0].text, ToJson(value));
}

void Interpreter::Remember(Words words) { state_.remembered[words[0].text] = StoredNumber(words[0].text); }

void Interpreter::Changed(Words words) {
    constexpr double Tolerance = 1e-4;
    const std::string& key = words[0].text;
    const auto before = state_.remembered.find(key);
    if (before == state_.remembered.end()) Fail("{} was not remembered", key);
    const double now = StoredNumber(key);
    // A value remembered as 100 that is now 85 passes with a delta of -15; the tolerance absorbs
    // rounding.
    if (std::abs(now - before->second - NumberIn(words[1], -1e18, 1e18)) > Tolerance) {
        Fail("{} changed by {}, from {} to {}", key, now - before->second, before->second, now);
    }
}

// ---- Eyes and ears

void Interpreter::See(Words) {
    // No gesture comes first to start the game, so the command does it itself, as do the checks of
    // the screen below.
    driver_.Start();
    std::vector<std::string> objects;
    for (const Sighting& seen : SurveyVisible()) objects.push_back(ToJson(seen));
    outcome_.members = R"("objects": )" + JsonList(objects);
}

void Interpreter::Absent(Words words) {
    driver_.Start();
    RequireAbsent(Target(words[0].text));
}

void Interpreter::Shows(Words words) {
    driver_.Start();
    const Object* object = Target(words[0].text).Get().object;
    if (!object) Fail("{} is a place, not an object", words[0].text);
    const std::vector<std::string> texts = VisibleTexts(object);
    // One of the visible texts must match in full; a part of one is not enough.
    if (std::ranges::count(texts, words[1].text) == 0) Fail("{} shows {}", object->Path(), Listed(texts));
}

void Interpreter::Apart(Words words) {
    driver_.Start();
    const Sighting first = Target(words[0].text).Get();
    // Compares the first target with each of the others, not the others among themselves: with
    // targets A, B and C, an overlap of B and C goes unreported.
    for (const Word& word : words.subspan(1)) {
        const Sighting other = Target(word.text).Get();
        if (first.box.Overlaps(other.box)) Fail("{} overlaps {}", words[0].text, word.text);
    }
}

void Interpreter::Centred(Words words) {
    constexpr float Slack = 2;  // In pixels.
    driver_.Start();
    const Box inner = Target(words[0].text).Get().box;
    const Box outer = Target(words[1].text).Get().box;
    // Just the horizontal offset counts, and exactly 2 pixels still pass.
    const float offset = inner.Centre().x - outer.Centre().x;
    if (std::abs(offset) > Slack)
        Fail("{} stands {:.0f} pixels off the middle of {}", words[0].text, offset, words[1].text);
}

void Interpreter::Legible(Words) {
    driver_.Start();
    if (const std::vector<std::string> faults = LegibilityFaults(); !faults.empty()) Fail("{}", Listed(faults));
}

void Interpreter::Shot(Words words) {
    driver_.Start();
    Files::Write(words[0].text, Graphics::CaptureScreen().EncodePng());
}

// Empties the three lists as it reports them, so the next call gives just what came since. An
// error that was not allowed still fails CheckErrors, as it is kept apart from the list.
void Interpreter::Heard(Words) {
    outcome_.members =
        fmt::format(R"("sounds": {}, "analytics": {}, "errors": {})", JsonTexts(std::exchange(state_.sounds, {})),
                    JsonList(std::exchange(state_.analytics, {})), JsonTexts(std::exchange(state_.errors, {})));
}

void Interpreter::Sounded(Words words) {
    // Removes all entries of that name, so a second call for the same sound needs it to play
    // again.
    if (std::erase(state_.sounds, words[0].text) == 0)
        Fail("{} did not sound; {} did", words[0].text, Listed(state_.sounds));
}

void Interpreter::Allow(Words words) { state_.allowedErrors.push_back(words[0].text); }

// ---- The run

void Interpreter::Include(Words words) {
    // From plays/farm/a.txt the folder is plays/farm/. A path without a slash gives an empty
    // folder, since rfind then answers npos and adding 1 wraps to 0.
    const std::string folder = file_.substr(0, file_.rfind('/') + 1);
    const std::string path = Files::Join(folder, words[0].text);
    // A script that includes itself directly is caught by its path; a circle through other files
    // is stopped once it has piled up more than 100,000 pending lines.
    if (path == file_ || state_.pending.size() > MostPendingLines) Fail("{} includes itself", path);
    const std::vector<ScriptLine> lines = ReadScript(path);
    // Put at the front, in order, so that the included lines run before the rest of the script
    // that asked for them.
    state_.pending.insert(state_.pending.begin(), lines.begin(), lines.end());
}

void Interpreter::Pause(Words) { driver_.SetPaused(true); }

void Interpreter::Resume(Words) { driver_.SetPaused(false); }

void Interpreter::Quit(Words) { outcome_.ending = Ending{}; }

void Interpreter::Kill(Words) { outcome_.ending = Ending{.isKill = true}; }

void Interpreter::Relaunch(Words words) {
    if (words.size() > 1 && words[1].text != "kill") Fail("usage: relaunch SECONDS [kill]");
    // The absence may be negative, down to -3e9 seconds. A second word, which can only be kill by
    // now, makes the ending a kill.
    outcome_.ending = Ending{words.size() > 1, NumberIn(words[0], -LongestAbsenceSeconds, LongestAbsenceSeconds)};
}
