// SPDX-License-Identifier: GPL-3.0-or-later
#include "handycalc/entries.h"

#include "common/numbers.h"
#include "handycalc/pads.h"
#include "handycalc/resonance.h"

namespace morvanex::handycalc {

// Works on a copy of the inputs, so a value that reads but leaves either pad without printable
// figures is refused with the stored inputs untouched. Both the attenuator and the convertor are
// checked, whichever box was typed into.
EntryCheck accept_entry(SheetInputs& inputs, PadBox box, std::string_view text) {
    const EntryReading reading = read_entry(text, true);
    if (reading.check != EntryCheck::Accepted) return reading.check;
    SheetInputs next = inputs;
    switch (box) {
        case PadBox::Z:
            next.z_att = reading.value;
            break;
        case PadBox::Att:
            next.att_db = reading.value;
            break;
        case PadBox::Conv1:
            next.z_conv1 = reading.value;
            break;
        case PadBox::Conv2:
            next.z_conv2 = reading.value;
            break;
    }
    if (!attenuator_printable(next.z_att, next.att_db) ||
        !converter_printable(next.z_conv1, next.z_conv2)) {
        return EntryCheck::OutOfRange;
    }
    inputs = next;
    return EntryCheck::Accepted;
}

// Only frequency and inductance are stored. A capacitance entry becomes the inductance that
// resonates with it at the current frequency, so the frequency stays and the inductance changes.
// Nothing is written back until resonance_printable accepts the new pair.
EntryCheck accept_entry(SheetInputs& inputs, ResonanceBox box, std::string_view text) {
    const EntryReading reading = read_entry(text, true);
    if (reading.check != EntryCheck::Accepted) return reading.check;
    double f_mhz = inputs.f_mhz;
    double l_nh = inputs.l_nh;
    switch (box) {
        case ResonanceBox::Frequency:
            f_mhz = reading.value;
            break;
        case ResonanceBox::Inductance:
            l_nh = reading.value;
            break;
        case ResonanceBox::Capacitance:
            l_nh = inductance_nh(f_mhz, reading.value);
            break;
    }
    if (!resonance_printable(f_mhz, l_nh)) return EntryCheck::OutOfRange;
    inputs.f_mhz = f_mhz;
    inputs.l_nh = l_nh;
    return EntryCheck::Accepted;
}

std::string inductance_box_text(double l_nh) {
    return format(l_nh, "###");
}

std::string capacitance_box_text(double c_pf) {
    return format(c_pf, "###.0");
}

// Whether 0 is refused depends on the box. The new levels are worked out from the typed value and
// the current microwatts, and an empty result leaves the levels as they were and gives OutOfRange.
EntryCheck accept_entry(Levels& levels, LevelBox box, std::string_view text) {
    const EntryReading reading = read_entry(text, level_zero_refused(box));
    if (reading.check != EntryCheck::Accepted) return reading.check;
    const auto next = levels_from_entry(box, reading.value, levels.micro_watts);
    if (!next) return EntryCheck::OutOfRange;
    levels = *next;
    return EntryCheck::Accepted;
}

}  // namespace morvanex::handycalc
