// SPDX-License-Identifier: GPL-3.0-or-later
#include "afpsn/network/response.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "afpsn/network/network_circuit.h"
#include "common/circuit/ac_solve.h"
#include "common/numbers.h"

namespace morvanex::afpsn {
namespace {

// Log-spaced points per band that bracket the suppression's maxima before refinement; the
// ripple of a ten-stage network has well under a tenth of that many maxima in a decade.
constexpr int kBracketPoints = 128;
// Golden-section search stops when the bracket is this narrow in ln(f).
constexpr double kRefineWidth = 1e-9;

bool usable(double v) {
    return v > 0 && std::isfinite(v);
}

double degrees(double radians) {
    return 180 * radians / PAI;
}

// The program's quarter turn, PAI / 2, exceeds the true one by this much; the suppression
// formula subtracts the program's, like every printed figure of the design.
const double kQuarterTurnExcess = (PAI - std::numbers::pi) / 2;
const double kCosExcess = std::cos(kQuarterTurnExcess);
const double kSinExcess = std::sin(kQuarterTurnExcess);

// Suppression from the ratio r = H_upper / H_lower = a e^(j d), without an arctangent. With
// q = r e^(-j PAI/2), 1 + a^2 -+ 2 a cos(d - PAI/2) = |1 -+ q|^2, and
//   Re q = Im(r) cos(x) - Re(r) sin(x),  Im q = -(Re(r) cos(x) + Im(r) sin(x)),
// x = PAI/2 - pi/2. Squaring the parts of 1 - q directly keeps the digits that 1 + a^2 - 2 a cos
// loses: near -100 dB that difference of numbers near 2 keeps only four of them.
double suppression_of_ratio(circuit::CascadeValue r) {
    const double re_q = r.imag * kCosExcess - r.real * kSinExcess;
    const double im_q = -(r.real * kCosExcess + r.imag * kSinExcess);
    const double below = (1 - re_q) * (1 - re_q) + im_q * im_q;
    const double above = (1 + re_q) * (1 + re_q) + im_q * im_q;
    return 10 * morvanex::log10(below / above);
}

}  // namespace

double cascade_suppression(const NetworkStages& n, double f) {
    return suppression_of_ratio(circuit::cascade_ratio(n.upper, n.lower, f));
}

double cascade_suppression(const Network& n, double f) {
    return cascade_suppression(network_stages(n), f);
}

namespace {

Section design_section(double f_pole) {
    Section s;
    s.r_kohm = 10;
    s.c_nf = 1000000 / (2 * PAI * f_pole * s.r_kohm);
    return s;
}

}  // namespace

TableRefusal check_table(const RcTable& table) {
    if (table.stages <= 0) return TableRefusal::NoStages;
    const int s = std::min(table.stages, kMaxStages);
    for (int k = 0; k < s; ++k) {
        if (!usable(table.RU_tab[k]) || !usable(table.CU_tab[k]) || !usable(table.RL_tab[k]) ||
            !usable(table.CL_tab[k])) {
            return TableRefusal::MissingValue;
        }
    }
    return TableRefusal::None;
}

Network network_from_table(const RcTable& table) {
    Network n;
    const int s = std::clamp(table.stages, 0, kMaxStages);
    for (int k = 0; k < s; ++k) {
        n.upper.push_back(Section{table.RU_tab[k], table.CU_tab[k]});
        n.lower.push_back(Section{table.RL_tab[k], table.CL_tab[k]});
    }
    return n;
}

Network network_from_design(const Design& design) {
    Network n;
    const int s = std::clamp(design.stages(), 0, kMaxStages);
    for (int k = 0; k < s; ++k) {
        n.upper.push_back(design_section(design.f_up[k]));
        n.lower.push_back(design_section(design.f_low[k]));
    }
    return n;
}

double suppression_db(double phase_difference_deg, double amplitude_ratio) {
    const double e = (phase_difference_deg - 90) * PAI / 180;
    const double a = amplitude_ratio;
    return 10 *
           morvanex::log10((1 + a * a - 2 * a * std::cos(e)) / (1 + a * a + 2 * a * std::cos(e)));
}

ResponsePoint cascade_response(const NetworkStages& stages, double f) {
    const circuit::CascadeValue r = circuit::cascade_ratio(stages.upper, stages.lower, f);
    ResponsePoint p;
    p.frequency = f;
    p.phase_upper_deg = degrees(circuit::cascade_phase(stages.upper, f));
    p.phase_lower_deg = degrees(circuit::cascade_phase(stages.lower, f));
    p.phase_difference_deg = p.phase_upper_deg - p.phase_lower_deg;
    p.amplitude_ratio = std::hypot(r.real, r.imag);
    p.suppression_db = suppression_of_ratio(r);
    return p;
}

ResponsePoint cascade_response(const Network& network, double f) {
    return cascade_response(network_stages(network), f);
}

std::optional<ResponsePoint> circuit_response(const Network& network, double f) {
    const NetworkCircuit c = network_circuit(network);
    const auto ratios = circuit::voltage_ratios(
        c.netlist, f, {{c.upper_out, c.input}, {c.lower_out, c.input}, {c.upper_out, c.lower_out}});
    if (!ratios) return std::nullopt;
    const circuit::Polar& upper = (*ratios)[0];
    const circuit::Polar& lower = (*ratios)[1];
    const circuit::Polar& ratio = (*ratios)[2];
    ResponsePoint p;
    p.frequency = f;
    p.phase_upper_deg = degrees(upper.phase);
    p.phase_lower_deg = degrees(lower.phase);
    p.phase_difference_deg = degrees(ratio.phase);
    p.amplitude_ratio = ratio.magnitude;
    p.suppression_db = suppression_db(p.phase_difference_deg, p.amplitude_ratio);
    return p;
}

std::vector<double> log_frequencies(double low, double high, int count) {
    std::vector<double> f;
    if (count <= 0) return f;
    if (count == 1) return {low};
    const double step = std::log(high / low) / (count - 1);
    f.reserve(count);
    for (int i = 0; i < count; ++i) f.push_back(low * std::exp(step * i));
    f.back() = high;
    return f;
}

std::vector<ResponsePoint> sweep(const Network& network, const std::vector<double>& frequencies) {
    const NetworkStages stages = network_stages(network);
    std::vector<ResponsePoint> out;
    out.reserve(frequencies.size());
    for (double f : frequencies) out.push_back(cascade_response(stages, f));
    return out;
}

WorstSuppression worst_suppression(const Network& network, double low, double high) {
    return worst_suppression(network_stages(network), low, high);
}

WorstSuppression worst_suppression(const NetworkStages& network, double low, double high) {
    if (!(low > 0) || !(high > low) || !std::isfinite(high)) return {low, NAN};
    const double x_low = std::log(low);
    const double x_high = std::log(high);
    const int n = kBracketPoints;
    std::vector<double> x(n);
    std::vector<double> s(n);
    for (int i = 0; i < n; ++i) {
        x[i] = i == n - 1 ? x_high : x_low + (x_high - x_low) * i / (n - 1);
        s[i] = cascade_suppression(network, std::exp(x[i]));
    }
    const auto at = [&](double xi) { return cascade_suppression(network, std::exp(xi)); };
    WorstSuppression worst{low, s[0]};
    const auto keep = [&](double xi, double si) {
        if (si > worst.suppression_db || std::isnan(worst.suppression_db)) {
            worst = {std::exp(xi), si};
        }
    };
    keep(x_low, s[0]);
    keep(x_high, s[n - 1]);
    static const double kInvPhi = (std::sqrt(5.0) - 1) / 2;
    for (int i = 0; i < n; ++i) {
        const bool rises = i == 0 || s[i] >= s[i - 1];
        const bool falls = i == n - 1 || s[i] >= s[i + 1];
        if (!rises || !falls) continue;
        // Golden-section search for the maximum inside the neighbours' bracket.
        double a = x[std::max(i - 1, 0)];
        double b = x[std::min(i + 1, n - 1)];
        double c = b - kInvPhi * (b - a);
        double d = a + kInvPhi * (b - a);
        double sc = at(c);
        double sd = at(d);
        while (b - a > kRefineWidth) {
            if (sc > sd) {
                b = d;
                d = c;
                sd = sc;
                c = b - kInvPhi * (b - a);
                sc = at(c);
            } else {
                a = c;
                c = d;
                sc = sd;
                d = a + kInvPhi * (b - a);
                sd = at(d);
            }
        }
        keep(x[i], s[i]);
        keep(c, sc);
        keep(d, sd);
    }
    return worst;
}

}  // namespace morvanex::afpsn
