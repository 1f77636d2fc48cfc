#include "afpsn/network/response.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <string>

#include "common/circuit/ac_solve.h"
#include "common/numbers.h"

namespace morvanex::afpsn {
namespace {

using Complex = std::complex<double>;

constexpr double kOhmsPerKohm = 1e3;
constexpr double kFaradsPerNf = 1e-9;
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

// w R C of a section with R in kOhm and C in nF.
double omega_rc(const Section& s, double w) {
    return w * (s.r_kohm * kOhmsPerKohm) * (s.c_nf * kFaradsPerNf);
}

// Numerator and denominator products of a line, kept apart so that one division serves.
struct LineProduct {
    Complex num{1, 0};
    Complex den{1, 0};
};

LineProduct line_product(const std::vector<Section>& line, double w) {
    LineProduct p;
    for (const Section& s : line) {
        const double x = omega_rc(s, w);
        const double g = s.r_fb_kohm / s.r_in_kohm;
        p.num *= Complex(1, -g * x);
        p.den *= Complex(1, x);
    }
    return p;
}

// Sum of the sections' phases: continuous in f, unlike the argument of the product.
double line_phase(const std::vector<Section>& line, double w) {
    double phase = 0;
    for (const Section& s : line) {
        const double x = omega_rc(s, w);
        const double g = s.r_fb_kohm / s.r_in_kohm;
        phase = phase + (std::atan2(-g * x, 1.0) - std::atan(x));
    }
    return phase;
}

// The program's quarter turn, PAI / 2, exceeds the true one by this much; the suppression
// formula subtracts the program's, like every printed figure of the design.
const double kQuarterTurnExcess = (PAI - std::numbers::pi) / 2;
const double kCosExcess = std::cos(kQuarterTurnExcess);
const double kSinExcess = std::sin(kQuarterTurnExcess);

// Suppression from the ratio r = H_upper / H_lower = a e^(j d), without an arctangent:
// a cos(d - PAI/2) = Im(r) cos(x) - Re(r) sin(x), x = PAI/2 - pi/2.
double suppression_of_ratio(Complex r) {
    const double a2 = std::norm(r);
    const double a_cos = r.imag() * kCosExcess - r.real() * kSinExcess;
    return 10 * morvanex::log10((1 + a2 - 2 * a_cos) / (1 + a2 + 2 * a_cos));
}

}  // namespace

double cascade_suppression(const Network& n, double f) {
    const double w = circuit::angular_frequency(f);
    const LineProduct u = line_product(n.upper, w);
    const LineProduct l = line_product(n.lower, w);
    return suppression_of_ratio((u.num * l.den) / (u.den * l.num));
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

NetworkCircuit network_circuit(const Network& network) {
    NetworkCircuit c;
    circuit::Netlist& n = c.netlist;
    const circuit::Node in = n.add_node("in");
    c.input = in;
    c.source = n.add(circuit::VoltageSource{in, circuit::kGround, 1});
    const auto build_line = [&](const std::vector<Section>& line, const std::string& prefix) {
        circuit::Node from = in;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const Section& s = line[i];
            const std::string name = prefix + std::to_string(i + 1);
            const circuit::Node minus = n.add_node(name + "m");
            const circuit::Node plus = n.add_node(name + "p");
            const circuit::Node out = n.add_node(name + "o");
            n.add(circuit::Resistor{from, minus, s.r_in_kohm * kOhmsPerKohm});
            n.add(circuit::Resistor{minus, out, s.r_fb_kohm * kOhmsPerKohm});
            n.add(circuit::Resistor{from, plus, s.r_kohm * kOhmsPerKohm});
            n.add(circuit::Capacitor{plus, circuit::kGround, s.c_nf * kFaradsPerNf});
            n.add(circuit::IdealOpAmp{plus, minus, out});
            from = out;
        }
        return from;
    };
    c.upper_out = build_line(network.upper, "u");
    c.lower_out = build_line(network.lower, "l");
    return c;
}

double suppression_db(double phase_difference_deg, double amplitude_ratio) {
    const double e = (phase_difference_deg - 90) * PAI / 180;
    const double a = amplitude_ratio;
    return 10 *
           morvanex::log10((1 + a * a - 2 * a * std::cos(e)) / (1 + a * a + 2 * a * std::cos(e)));
}

ResponsePoint cascade_response(const Network& network, double f) {
    const double w = circuit::angular_frequency(f);
    const LineProduct u = line_product(network.upper, w);
    const LineProduct l = line_product(network.lower, w);
    const Complex r = (u.num * l.den) / (u.den * l.num);
    ResponsePoint p;
    p.frequency = f;
    p.phase_upper_deg = degrees(line_phase(network.upper, w));
    p.phase_lower_deg = degrees(line_phase(network.lower, w));
    p.phase_difference_deg = p.phase_upper_deg - p.phase_lower_deg;
    p.amplitude_ratio = std::abs(r);
    p.suppression_db = suppression_of_ratio(r);
    return p;
}

std::optional<ResponsePoint> circuit_response(const Network& network, double f) {
    const NetworkCircuit c = network_circuit(network);
    const auto v = circuit::ac_solve(c.netlist, f);
    if (!v) return std::nullopt;
    const Complex in = (*v)[c.input];
    const Complex hu = (*v)[c.upper_out] / in;
    const Complex hl = (*v)[c.lower_out] / in;
    const Complex r = hu / hl;
    ResponsePoint p;
    p.frequency = f;
    p.phase_upper_deg = degrees(std::arg(hu));
    p.phase_lower_deg = degrees(std::arg(hl));
    p.phase_difference_deg = degrees(std::arg(r));
    p.amplitude_ratio = std::abs(r);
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
    std::vector<ResponsePoint> out;
    out.reserve(frequencies.size());
    for (double f : frequencies) out.push_back(cascade_response(network, f));
    return out;
}

WorstSuppression worst_suppression(const Network& network, double low, double high) {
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
