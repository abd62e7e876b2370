// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

// What the user is told while a clone runs and when it is stopped by hand.
namespace CloneStopText {

// The line under the progress bar for the frame driver's work mode: what the clone is doing
// or waiting for ("" when it is idle).
std::string Activity(std::int16_t workMode);

// Asked before a write is stopped: the radio is then left partly written.
std::string StopWriteQuestion();
// Reported after a write was stopped.
std::string WriteStoppedText();
// What a stopped write left when it had not yet begun to send the image.
std::string NothingSentText();

} // namespace CloneStopText
