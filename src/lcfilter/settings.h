// SPDX-License-Identifier: GPL-3.0-or-later
// The LC filter window's design settings as plain values, the rules for accepting an entry
// and the checks RUN makes before it draws. The window owns one Settings, feeds it from its
// controls, turns each refusal into its message box and draws with draw_design.
#pragma once

#include <string_view>

#include "lcfilter/prototypes.h"

namespace morvanex::lcfilter {

enum class FilterType { Lowpass = 1, Highpass = 2, Bandpass = 3 };

// Defaults are the window's start design: a 5-pole Chebyshev 0.10 dB bandpass at 3600 kHz,
// 800 kHz wide, for 500 ohms, without an impedance change.
struct Settings {
    FilterType filter_type = FilterType::Bandpass;
    Method method = Method::Cheby010;
    int poles = 5;           // 3, 5, 7 or 9
    double f_band = 800;     // cutoff (lowpass, highpass) or passband width (bandpass), kHz
    double f_center = 3600;  // bandpass centre, kHz; 0 when not given
    double z_circuit = 500;  // ohms, the same at input and output
    double z_change = 0;     // ohms at the bandpass taps; 0 = no impedance change

    // The bandpass end capacitors are split into dividers exactly when a change is given.
    bool tap_on() const { return z_change != 0; }
};

// Choosing lowpass or highpass forgets the bandpass-only values (the centre frequency and
// the impedance change, which the window also empties from their boxes); choosing bandpass
// changes nothing else.
void choose_filter_type(Settings& s, FilterType type);

// The four entry boxes of the window.
enum class Entry {
    CenterFrequency,  // f_center
    Band,             // f_band
    Impedance,        // z_circuit
    ImpedanceChange,  // z_change
};

enum class EntryResult {
    // The value is stored; the window shows the box's "OK" mark.
    Stored,
    // Empty box, or a text that does not read as a plain non-negative number (two points, a
    // lone point): the window shows its "nothing entered" message (title " 空白注意") and
    // nothing is stored.
    Empty,
    // A centre frequency for a lowpass or highpass: the window shows the "this goes a little
    // further down" message (title "    First Love!") and empties the box; f_center is 0.
    CenterNotForThisType,
    // An impedance change for a lowpass or highpass: the window shows the "this service is
    // only for bandpass filters" message (title "　なんでやー？") and empties the box;
    // z_change is 0.
    ChangeNotForThisType,
};

// Enter in an entry box holding `text`.
EntryResult accept_entry(Settings& s, Entry box, std::string_view text);

// A click on an entry box empties it; only the impedance-change box also forgets its value.
void clear_entry(Settings& s, Entry box);

// Why RUN refuses to draw, in the order the checks are made; the first that applies wins.
// After a refusal RUN ends with nothing drawn: the last sheet stays.
enum class Refusal {
    None,
    // A bandpass without a centre frequency: the "a bandpass needs a centre frequency, or
    // Enter was forgotten" message (title " Be serious ! ").
    NoCenterFrequency,
    // No cutoff or passband width: the "cutoff or bandwidth missing, or Enter was forgotten"
    // message (title " 操作注意　！").
    NoBand,
    // A bandpass whose width is not below its centre: the "no such filter can be built"
    // message (title " 乞う再考"); the window also empties the width box but keeps the
    // stored width and its "OK" mark.
    BandNotBelowCenter,
    // No circuit impedance: the "enter the circuit impedance, or Enter was forgotten" message
    // (title "　最後のお願い").
    NoImpedance,
    // The impedance change, rounded to a whole number, is not below the circuit impedance
    // rounded: the "invalid in/out impedance change" message (title " 警告"); the window also
    // empties the impedance-change box, sets z_change to 0 and hides that box's "OK" mark.
    // For lowpass and highpass z_change is 0, so this fires only when z_circuit rounds to 0.
    BadImpedanceChange,
};

Refusal check(const Settings& s);

}  // namespace morvanex::lcfilter
