/// The three kinds of trial. Each throws at the first fault that it finds.
#pragma once

class Trial;

constexpr int ActionsPerMonkeyTrial = 1000;
constexpr int KillsPerKillTrial = 5;

/// Random play over two launches, with a way out found after each stretch.
void MonkeyTrial(Trial& trial);
/// Kills in the midst of random play and in the first seconds of a start. The player must own afterwards what an
/// unbroken run would have left.
void KillTrial(Trial& trial);
/// A played save with wild entries or a damaged file must start, keep what is sound and be playable.
void DamageTrial(Trial& trial);
