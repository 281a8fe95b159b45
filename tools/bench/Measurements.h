/// The sections of the report; docs/performance.md says what each figure means. All but the first need a display.
#pragma once

// On the game inside this program, with a simulated clock.
void MeasureFrames();
void MeasureDrawing();
void MeasureTour();
void MeasureTrips();

// On the game's own program, in real time.
void MeasureStart();
void MeasurePlaying();
