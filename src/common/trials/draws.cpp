// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/trials/draws.h"

#include <cmath>

#include "common/numbers.h"

namespace morvanex::trials {
namespace {

// splitmix64's finaliser.
std::uint64_t mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

constexpr double kGaussianTruncation = 3;

}  // namespace

Generator trial_generator(std::uint64_t seed, int trial) {
    return Generator(mix(seed ^ mix(static_cast<std::uint64_t>(trial))));
}

double uniform_unit(Generator& g) {
    return static_cast<double>(g() >> 11) * 0x1.0p-53;
}

double standard_normal(Generator& g) {
    const double u1 = 1 - uniform_unit(g);  // (0, 1]: the logarithm stays finite
    const double u2 = uniform_unit(g);
    // PAI, the program's pi to ten digits, is what every published figure was drawn with.
    return std::sqrt(-2 * std::log(u1)) * std::cos(2 * PAI * u2);
}

double PartSpread::offset(Generator& g) const {
    if (spread == Spread::Uniform) return half_width * (2 * uniform_unit(g) - 1);
    double z = standard_normal(g);
    while (std::abs(z) > kGaussianTruncation) z = standard_normal(g);
    return half_width / kGaussianTruncation * z;
}

}  // namespace morvanex::trials
