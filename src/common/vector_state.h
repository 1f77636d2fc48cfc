// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace morvanex {

// Puts the upper halves of the processor's 256-bit vector registers back in their clean
// state, on processors that have them; does nothing elsewhere.
//
// Qt leaves those halves in use on the thread that calls it: its graphical start-up
// (QGuiApplication's constructor) does, and so do some of its string and painting routines
// later. While they are, every plain SSE instruction of ours (all the double arithmetic of the
// designs, the circuit engine and Eigen) waits on a merge with them: the AF PSN start-up
// graph's phase sweep measured 5.0 ms instead of 0.4 ms. So it is called where our own
// arithmetic starts: after the application object is made, before a tool designs, and at the
// start of every thread we start (a thread inherits its parent's registers).
void clear_upper_vector_state();

}  // namespace morvanex
