// SPDX-License-Identifier: GPL-3.0-or-later
#include "handycalc/pads.h"

#include <algorithm>
#include <cmath>

namespace morvanex::handycalc {

AttenuatorValues calc_attenuator(double z_att, double att_db) {
    // k is the voltage ratio. With 3 dB on 50 ohms, k ≈ 1.413: the pi pad is 17.6 series and 292.4
    // shunt, the T pad 8.55 series and 141.9 shunt.
    const double k = std::pow(10.0, att_db / 20);
    AttenuatorValues v;
    v.r_pi_series = z_att * (k * k - 1) / (2 * k);
    v.r_pi_shunt = z_att * (k + 1) / (k - 1);
    v.r_t_series = z_att * (k - 1) / (k + 1);
    v.r_t_shunt = 2 * z_att * k / (k * k - 1);
    return v;
}

bool attenuator_printable(double z_att, double att_db) {
    const double k = std::pow(10.0, att_db / 20);
    // With 0 dB, k is exactly 1 and both k - 1 and k² - 1 are zero. A huge attenuation overflows
    // k².
    if (k == 1 || !std::isfinite(k * k)) return false;
    const AttenuatorValues v = calc_attenuator(z_att, att_db);
    return std::isfinite(v.r_pi_series) && std::isfinite(v.r_pi_shunt) &&
           std::isfinite(v.r_t_series) && std::isfinite(v.r_t_shunt);
}

std::optional<ConverterValues> calc_converter(double z_conv1, double z_conv2) {
    if (z_conv1 == z_conv2) return std::nullopt;
    // n is at least 1, whichever side is the larger impedance.
    const double n = std::max(z_conv1, z_conv2) / std::min(z_conv1, z_conv2);
    ConverterValues v;
    // The square of the minimum voltage loss ratio sqrt(N) + sqrt(N - 1).
    v.k_conv = 2 * n - 1 + 2 * std::sqrt(n * (n - 1));
    // For 75 and 50 ohms, n = 1.5 and k_conv ≈ 3.732. The arms come out near 43.3 ohms on the 75
    // side, 0 on the 50 side and 86.6 shunt, so the lower side's series arm vanishes.
    const double s = std::sqrt(z_conv2 * z_conv1 * v.k_conv);
    v.r_conv1 = ((1 + v.k_conv) * z_conv1 - 2 * s) / (v.k_conv - 1);
    v.r_conv2 = ((1 + v.k_conv) * z_conv2 - 2 * s) / (v.k_conv - 1);
    v.r_conv3 = 2 * s / (v.k_conv - 1);
    return v;
}

bool converter_printable(double z_conv1, double z_conv2) {
    const auto v = calc_converter(z_conv1, z_conv2);
    if (!v) return true;  // nothing is printed
    return std::isfinite(v->r_conv1) && std::isfinite(v->r_conv2) && std::isfinite(v->r_conv3);
}

}  // namespace morvanex::handycalc
