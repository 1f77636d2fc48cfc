// SPDX-License-Identifier: GPL-3.0-or-later
#include "handycalc/measurement.h"

#include <cmath>
#include <vector>

#include "common/numbers.h"
#include "handycalc/entry_reading.h"

namespace morvanex::handycalc {

double Measurement::z_out() const {
    // A source of impedance Zout and open voltage Vo gives Vl = Vo * R / (Zout + R) across R.
    return r_loaded * (v_open - v_loaded) / v_loaded;
}

double Measurement::z_in() const {
    // Vo = E * Zin / (Zs + Zin) and Vl = E * Zin / (Zs + R + Zin) give
    // Zin = Vl * R / (Vo - Vl) - Zs.
    return (v_loaded * r_loaded - (v_open - v_loaded) * z_source) / (v_open - v_loaded);
}

bool input_impedance_realistic(double z_in) {
    return std::isfinite(z_in) && z_in > 0;
}

namespace {

// The readings are compared as whole numbers, halves to the even neighbour, as the user
// reads them off a meter: 300.4 and 300.5 are both 300.
double whole(const std::string& text) {
    return std::nearbyint(parse_number(text).value_or(0));
}

bool loaded_not_below_open(const MeasureTexts& t) {
    return whole(t.loaded_volt) >= whole(t.open_volt);
}

// The presence checks of each box, in its order; the first blank box answers.
MeasureRefusal first_blank(MeasureBox box, const MeasureTexts& t) {
    struct Presence {
        const std::string* text;
        MeasureRefusal refusal;
    };
    const Presence own_r{&t.loaded_r, MeasureRefusal::OwnEmpty};
    const Presence own_open{&t.open_volt, MeasureRefusal::OwnEmpty};
    const Presence own_loaded{&t.loaded_volt, MeasureRefusal::OwnEmpty};
    const Presence r{&t.loaded_r, MeasureRefusal::LoadedREmpty};
    const Presence open{&t.open_volt, MeasureRefusal::OpenVoltEmpty};
    const Presence loaded{&t.loaded_volt, MeasureRefusal::LoadedVoltEmpty};
    const Presence own_source{&t.source, MeasureRefusal::OwnEmpty};

    std::vector<Presence> order;
    switch (box) {
        case MeasureBox::LoadedR:
            order = {own_r, loaded, open};
            break;
        case MeasureBox::OpenVolt:
            order = {own_open, loaded, r};
            break;
        case MeasureBox::LoadedVolt:
            order = {own_loaded, r, open};
            break;
        case MeasureBox::Source:
            order = {own_source};
            break;
    }
    for (const Presence& p : order) {
        if (is_blank(*p.text)) return p.refusal;
    }
    return MeasureRefusal::None;
}

}  // namespace

MeasureEntry accept_entry(MeasureBox box, const MeasureTexts& texts, const Measurement& stored) {
    MeasureEntry entry{MeasureRefusal::None, stored};
    if (const MeasureRefusal blank = first_blank(box, texts); blank != MeasureRefusal::None) {
        entry.refusal = blank;
        return entry;
    }
    const bool voltage = box == MeasureBox::OpenVolt || box == MeasureBox::LoadedVolt;
    if (voltage && loaded_not_below_open(texts)) {
        entry.refusal = MeasureRefusal::NotBelow;
        return entry;
    }
    switch (box) {
        case MeasureBox::LoadedR:
            entry.accepted.r_loaded = *parse_number(texts.loaded_r);
            break;
        case MeasureBox::OpenVolt:
            entry.accepted.v_open = *parse_number(texts.open_volt);
            break;
        case MeasureBox::LoadedVolt:
            entry.accepted.v_loaded = *parse_number(texts.loaded_volt);
            break;
        case MeasureBox::Source:
            entry.accepted.z_source = *parse_number(texts.source);
            break;
    }
    const bool zero = (box == MeasureBox::OpenVolt && entry.accepted.v_open == 0) ||
                      (box == MeasureBox::LoadedVolt && entry.accepted.v_loaded == 0) ||
                      (box == MeasureBox::Source && entry.accepted.z_source == 0);
    if (zero) {
        entry.refusal = MeasureRefusal::Zero;
    } else if (!std::isfinite(entry.accepted.z_out())) {
        entry.refusal = MeasureRefusal::OutOfRange;
    }
    if (entry.refusal != MeasureRefusal::None) entry.accepted = stored;
    return entry;
}

}  // namespace morvanex::handycalc
