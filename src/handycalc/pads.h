// SPDX-License-Identifier: GPL-3.0-or-later
// Resistive pads: the pi and T attenuators for one impedance and an attenuation in dB, and
// the minimum-loss pad that matches two different impedances. All values in ohms.
#pragma once

#include <optional>

namespace morvanex::handycalc {

struct AttenuatorValues {
    double r_pi_series = 0;
    double r_pi_shunt = 0;  // both shunt arms
    double r_t_series = 0;  // both series arms
    double r_t_shunt = 0;
};

AttenuatorValues calc_attenuator(double z_att, double att_db);

// Whether the pads of this impedance and attenuation can be shown: an attenuation so small
// that the voltage ratio comes out as exactly 1 would divide by zero, and one so large (or an
// impedance so large) that a value overflows has nothing printable.
bool attenuator_printable(double z_att, double att_db);

struct ConverterValues {
    double k_conv = 0;   // the power loss ratio, a pure number
    double r_conv1 = 0;  // series arm on the z_conv1 side
    double r_conv2 = 0;  // series arm on the z_conv2 side
    double r_conv3 = 0;  // shunt arm
};

// No values when the two impedances are equal: there is nothing to convert.
std::optional<ConverterValues> calc_converter(double z_conv1, double z_conv2);

// Whether the convertor values of these impedances can be shown (none of them overflows).
bool converter_printable(double z_conv1, double z_conv2);

}  // namespace morvanex::handycalc
