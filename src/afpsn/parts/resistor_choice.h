// SPDX-License-Identifier: GPL-3.0-or-later
// A resistor made to a value: one E96 part, or two in series (E96 + E96, or E24 + E24 for
// those who stock E24), whichever comes closest.
#pragma once

namespace morvanex::afpsn {

enum class ResistorMake { E96, E96Pair, E24Pair };

// Parts are bought from 10 ohms up: below that a wire's resistance is of the same order.
inline constexpr double kSmallestResistorOhm = 10;

struct BuiltResistor {
    double first_ohm = 0;
    double second_ohm = 0;  // 0: a single part
    double ohms() const { return first_ohm + second_ohm; }
    bool operator==(const BuiltResistor&) const = default;
};

// The parts of the make that come nearest to `target_ohm` by ratio; a pair may be a single
// part when that is nearest. A target that is not a positive finite number gives no parts.
BuiltResistor choose_resistor(double target_ohm, ResistorMake make);

}  // namespace morvanex::afpsn
