// SPDX-License-Identifier: GPL-3.0-or-later
// One signal level in six units, always converted through the rms voltage in millivolts;
// the power units assume a 50-ohm load. dBu is decibels relative to 1 uV rms here.
#pragma once

#include <optional>
#include <string>

namespace morvanex::handycalc {

enum class LevelBox { MvPp, MvRms, Dbv, Dbu, Dbm, Power };

struct Levels {
    double mv_pp = 1000;
    double mv_rms = 0;
    double dbu = 0;
    double dbv = 0;
    double dbm = 0;
    double p_50 = 0;           // in mW, or in uW when micro_watts
    bool micro_watts = false;  // the power's label reads "uW/50"
};

// Whether the box refuses the value 0: 0 dBm and 0 dBV are levels, 0 dBu is refused all the
// same.
bool level_zero_refused(LevelBox box);

// The levels after Enter in `box` with `value`: the box keeps the typed number, every other
// unit is derived. A power is read in the unit its label names (`micro_watts`), and the
// label stays. No levels when the level is too low or too high for every unit to have a
// figure (a voltage that underflows to zero or a value that overflows).
std::optional<Levels> levels_from_entry(LevelBox box, double value, bool micro_watts);

// Every unit from the stored peak-to-peak voltage (the window's activation).
Levels levels_from_mv_pp(double mv_pp);

// The power box's unit label: "mW/50", or "uW/50" below a milliwatt.
std::string power_unit_text(const Levels& levels);

struct LevelTexts {
    std::string mv_pp, mv_rms, dbv, dbu, dbm, p_50;
};

// The boxes' texts: one decimal, the dBm box with `dbm_pattern` (two decimals when the
// window fills the boxes on activation).
LevelTexts level_texts(const Levels& levels, const char* dbm_pattern = "###.0");

}  // namespace morvanex::handycalc
