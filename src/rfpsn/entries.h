// SPDX-License-Identifier: GPL-3.0-or-later
// What Enter in each of the worksheet's eight boxes does to the networks: the checks in their
// order, and the values stored and recomputed. A box whose text is no number counts as empty.
// On a refusal the network keeps every value it had.
#pragma once

#include <string>
#include <string_view>

#include "rfpsn/design.h"

namespace morvanex::rfpsn {

// The RC network's boxes: Text5, Text3, Text4, Text1, Text2.
enum class RcBox { Frequency, Resistor1, Resistor2, Capacitor1, Capacitor2 };

enum class RcRefusal {
    None,
    Empty,
    Zero,
    // The entry would make a value infinite or zero (extreme entries only).
    OutOfRange
};

// A new frequency keeps the resistors and moves the capacitors; a resistor moves both
// capacitors; a capacitor moves both resistors.
RcRefusal accept_entry(RcNetwork& net, RcBox box, std::string_view text);

// The high-frequency network's boxes: Text6, Text7, Text9.
enum class HfBox { Frequency, Inductance, Impedance };

enum class HfRefusal {
    None,
    FrequencyMissing,
    InductanceMissing,
    ImpedanceMissing,
    Zero,
    OutOfRange
};

// The texts of the three boxes; only the entered box's value is read, the others take part
// in the checks for missing values. The formulas use the stored values.
struct HfTexts {
    std::string_view frequency;
    std::string_view inductance;
    std::string_view impedance;
};

// A frequency or an impedance recomputes the inductance; an inductance recomputes the
// impedance.
HfRefusal accept_entry(HfNetwork& net, HfBox box, const HfTexts& texts);

// The texts the RC network's boxes show. An activation writes every value with "###.0"; an
// accepted entry rewrites the resistors and capacitors with "####.#" (1000. with its point)
// and leaves the frequency box as typed.
struct RcBoxTexts {
    std::string frequency;
    std::string resistor1;
    std::string resistor2;
    std::string capacitor1;
    std::string capacitor2;
};
RcBoxTexts rc_box_texts(const RcNetwork& net, bool after_entry);

// The inductance box's text: "44.8".
std::string inductance_box_text(double l_hf);

}  // namespace morvanex::rfpsn
