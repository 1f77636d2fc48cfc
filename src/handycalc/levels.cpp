// SPDX-License-Identifier: GPL-3.0-or-later
#include "handycalc/levels.h"

#include <cmath>

#include "common/numbers.h"

namespace morvanex::handycalc {

namespace {

// A sine's peak-to-peak voltage is 2√2 times its rms, so 1000 mV p-p gives about 353.6 mV rms.
double two_root_two() {
    return 2 * std::sqrt(2.0);
}

// Every unit but the typed one from the rms voltage.
void derive(Levels& l, LevelBox typed) {
    if (typed != LevelBox::MvPp) l.mv_pp = two_root_two() * l.mv_rms;
    // The millivolts times 1000 are microvolts, so 1000 mV rms is 1e6 µV, which is 120 dBu.
    if (typed != LevelBox::Dbu) l.dbu = 20 * log10(l.mv_rms * 1000);
    if (typed != LevelBox::Dbv) l.dbv = 20 * log10(l.mv_rms / 1000);
    // V² over 50 ohms in watts is 20 V² in milliwatts, so 1000 mV rms is 20 mW, about 13.0 dBm.
    if (typed != LevelBox::Dbm) l.dbm = 10 * log10(20 * ((l.mv_rms / 1000) * (l.mv_rms / 1000)));
    if (typed != LevelBox::Power) {
        const double p_mw = 20 * ((l.mv_rms / 1000) * (l.mv_rms / 1000));
        // The unit follows the level: 100 mV rms is 0.2 mW and is kept as 200 in µW/50. A typed
        // power skips this branch, so the label the user chose stays.
        l.micro_watts = p_mw < 1;
        l.p_50 = l.micro_watts ? p_mw * 1000 : p_mw;
    }
}

bool has_every_figure(const Levels& l) {
    // A tiny but positive mv_rms can square to 0. That would leave p_50 a finite zero, so the
    // power test refuses such a level.
    const double p_mw = 20 * ((l.mv_rms / 1000) * (l.mv_rms / 1000));
    return l.mv_rms > 0 && p_mw > 0 && std::isfinite(l.mv_pp) && std::isfinite(l.mv_rms) &&
           std::isfinite(l.dbu) && std::isfinite(l.dbv) && std::isfinite(l.dbm) &&
           std::isfinite(l.p_50);
}

}  // namespace

// Only dBm and dBV take 0 as a level; the two voltage boxes, dBu and the power box refuse it.
bool level_zero_refused(LevelBox box) {
    return box != LevelBox::Dbm && box != LevelBox::Dbv;
}

std::optional<Levels> levels_from_entry(LevelBox box, double value, bool micro_watts) {
    Levels l;
    // This is set before derive so that a typed power keeps its unit; for every other box derive
    // overwrites it.
    l.micro_watts = micro_watts;
    switch (box) {
        case LevelBox::MvPp:
            l.mv_pp = value;
            l.mv_rms = value / two_root_two();
            break;
        case LevelBox::MvRms:
            l.mv_rms = value;
            break;
        case LevelBox::Dbu:
            l.dbu = value;
            // dBu counts from 1 µV: 120 dBu is 1e6 µV, 1000 mV.
            l.mv_rms = std::pow(10.0, value / 20) / 1000;
            break;
        case LevelBox::Dbm:
            l.dbm = value;
            // This inverts P = 20 V² mW: 13 dBm is about 20 mW, 1 V, 1000 mV.
            l.mv_rms = 1000 * std::sqrt(std::pow(10.0, value / 10) / 20);
            break;
        case LevelBox::Power:
            l.p_50 = value;
            l.mv_rms =
                micro_watts ? 1000 * std::sqrt(value / 1000 / 20) : 1000 * std::sqrt(value / 20);
            break;
        case LevelBox::Dbv:
            l.dbv = value;
            l.mv_rms = 1000 * std::pow(10.0, value / 20);
            break;
    }
    derive(l, box);
    // The window's activation refills the boxes from the peak-to-peak voltage alone; at the
    // very edge of the range that round trip must still give every figure.
    if (!has_every_figure(l) || !has_every_figure(levels_from_mv_pp(l.mv_pp))) {
        return std::nullopt;
    }
    return l;
}

// Every other unit, micro_watts included, comes from derive; no range check is made here.
Levels levels_from_mv_pp(double mv_pp) {
    Levels l;
    l.mv_pp = mv_pp;
    l.mv_rms = mv_pp / two_root_two();
    derive(l, LevelBox::MvPp);
    return l;
}

std::string power_unit_text(const Levels& levels) {
    return levels.micro_watts ? "uW/50" : "mW/50";
}

LevelTexts level_texts(const Levels& l, const char* dbm_pattern) {
    return {format(l.mv_pp, "###.0"), format(l.mv_rms, "###.0"),  format(l.dbv, "###.0"),
            format(l.dbu, "###.0"),   format(l.dbm, dbm_pattern), format(l.p_50, "###.0")};
}

}  // namespace morvanex::handycalc
