#include "activefilter/response.h"

#include <cmath>
#include <numbers>

namespace morvanex::activefilter {

namespace {

using Complex = std::complex<double>;

// kOhm times nF is a microsecond.
constexpr double kSecondsPerKohmNf = 1e-6;

Complex stage_response(DesignType type, const StageDesign& s, Complex p) {
    const auto tau = [](double kohm, double nf) { return kohm * nf * kSecondsPerKohmNf; };
    if (type == DesignType::HighpassUnity) {
        const double C = s.series.value;
        if (s.first_order) {
            const Complex x = p * tau(s.to_ground.value, C);
            return x / (1.0 + x);
        }
        // C - M - C - P with R1 = R_fb from M to O and R2 = R_gnd from P to ground.
        const double R1 = s.feedback.value;
        const double R2 = s.to_ground.value;
        const Complex p2 = p * p * tau(R1, C) * tau(R2, C);
        return p2 / (p2 + p * (2.0 * tau(R1, C)) + 1.0);
    }
    const double R = s.series.value;
    if (s.first_order) return 1.0 / (1.0 + p * tau(R, s.to_ground.value));
    // R - M - R - P with C1 from M to O, C2 from P to ground and a gain K from P to O:
    // H = K / (p^2 R^2 C1 C2 + p (2 R C2 + R C1 (1 - K)) + 1).
    const double C1 = s.feedback.value;
    const double C2 = s.to_ground.value;
    const double K = s.gain;
    const Complex denominator =
        p * p * tau(R, C1) * tau(R, C2) + p * (2.0 * tau(R, C2) + tau(R, C1) * (1.0 - K)) + 1.0;
    return K / denominator;
}

}  // namespace

Complex response(const FilterDesign& design, double f_hz) {
    const Complex p{0.0, 2 * std::numbers::pi * f_hz};
    Complex h = 1.0;
    for (int k = 0; k < design.stage_count; ++k) {
        h *= stage_response(design.type, design.stages[k], p);
    }
    return h;
}

double response_db(const FilterDesign& design, double f_hz) {
    return 20 * std::log10(std::abs(response(design, f_hz)));
}

}  // namespace morvanex::activefilter
