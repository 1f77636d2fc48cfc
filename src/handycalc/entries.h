// SPDX-License-Identifier: GPL-3.0-or-later
// What Enter in the pad, level and resonance boxes of the handy calculator does to the stored
// inputs: the box's checks, then the value stored. On a refusal nothing changes.
#pragma once

#include <string>
#include <string_view>

#include "handycalc/entry_reading.h"
#include "handycalc/handy_sheet.h"
#include "handycalc/levels.h"

namespace morvanex::handycalc {

// The attenuator's impedance and attenuation, the convertor's two impedances.
enum class PadBox { Z, Att, Conv1, Conv2 };
// A value whose pad has no printable figures is refused as OutOfRange.
EntryCheck accept_entry(SheetInputs& inputs, PadBox box, std::string_view text);

// Frequency (MHz), inductance (nH), capacitance (pF). The inductance is the value held: a
// capacitance is turned into one. Values whose capacitance or "Z=" figure would underflow or
// overflow are refused as OutOfRange.
enum class ResonanceBox { Frequency, Inductance, Capacitance };
EntryCheck accept_entry(SheetInputs& inputs, ResonanceBox box, std::string_view text);
// The inductance box after a capacitance was entered: whole nanohenries ("1256").
std::string inductance_box_text(double l_nh);
// The capacitance box: "89.7".
std::string capacitance_box_text(double c_pf);

// A level typed into one of the six boxes; a level too low or too high for every unit to
// have a figure is refused as OutOfRange.
EntryCheck accept_entry(Levels& levels, LevelBox box, std::string_view text);

}  // namespace morvanex::handycalc
