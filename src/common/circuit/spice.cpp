// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/circuit/spice.h"

#include <algorithm>
#include <cctype>
#include <complex>
#include <numbers>
#include <set>
#include <type_traits>
#include <vector>

#include "common/numbers.h"

namespace morvanex::circuit {
namespace {

// Characters that end or split a name in a SPICE line.
bool usable_name(std::string_view name) {
    // An empty name, or one containing any of these characters, fails the check and is later
    // replaced with a generated one.
    return !name.empty() && name.find_first_of(" \t\r\n=(),;*") == std::string_view::npos;
}

std::string lower(std::string_view s) {
    std::string out(s);
    // The cast through unsigned char keeps tolower defined for bytes above 127.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::vector<std::string> node_names(const Netlist& netlist) {
    std::vector<std::string> names(netlist.node_count());
    // Seeding "0" keeps every node other than ground from being written as ground.
    std::set<std::string> taken{"0"};
    // Named nodes keep their names; a repeat is renamed, the first keeps it.
    std::vector<bool> named(names.size(), false);
    for (int n = 1; n < netlist.node_count(); ++n) {
        const std::string& name = netlist.node_names[n];
        // Names are compared in lower case because SPICE ignores case. In index order the first of
        // a repeated name keeps it, and later repeats fall through to numbering.
        if (usable_name(name) && taken.insert(lower(name)).second) {
            names[n] = name;
            named[n] = true;
        }
    }
    names[0] = "0";
    for (int n = 1; n < netlist.node_count(); ++n) {
        if (named[n]) continue;
        // Starting at k = n tries "n5" first for node 5, then "n6" and so on. A user node named
        // "N5" is stored as "n5", so it blocks that candidate too.
        for (int k = n;; ++k) {
            const std::string candidate = "n" + std::to_string(k);
            if (taken.insert(candidate).second) {
                names[n] = candidate;
                break;
            }
        }
    }
    return names;
}

char letter_of(const Element& e) {
    return std::visit(
        [](const auto& part) {
            using T = std::decay_t<decltype(part)>;
            if constexpr (std::is_same_v<T, Resistor>) return 'R';
            if constexpr (std::is_same_v<T, Capacitor>) return 'C';
            if constexpr (std::is_same_v<T, Inductor>) return 'L';
            if constexpr (std::is_same_v<T, VoltageSource>) return 'V';
            if constexpr (std::is_same_v<T, CurrentSource>) return 'I';
            if constexpr (std::is_same_v<T, CoupledInductors>) return 'K';
            // Both op-amp kinds are written with a voltage-controlled source, so anything not
            // matched above gets 'E'.
            return 'E';
        },
        e);
}

std::vector<std::string> element_names(const Netlist& netlist) {
    const std::size_t count = netlist.elements.size();
    std::vector<std::string> names(count);
    std::set<std::string> taken;  // SPICE names ignore case
    for (std::size_t i = 0; i < count; ++i) {
        const Element& e = netlist.elements[i];
        const std::string& given = name_of(e);
        if (!usable_name(given)) continue;
        const char letter = letter_of(e);
        // The letter is compared in either case: a resistor named "r1" is kept as it is, one named
        // "load" becomes "Rload". given[0] exists because usable_name refused empty names.
        const bool has_letter = std::toupper(static_cast<unsigned char>(given[0])) == letter;
        std::string name = has_letter ? given : std::string(1, letter) + given;
        // A name already taken in any case leaves this slot empty for the numbering pass below.
        if (taken.insert(lower(name)).second) names[i] = std::move(name);
    }
    // Counters are indexed by the letter's character code, so each letter gets its own sequence.
    std::vector<int> counter(128, 0);
    for (std::size_t i = 0; i < count; ++i) {
        if (!names[i].empty()) continue;
        const char letter = letter_of(netlist.elements[i]);
        for (;;) {
            // The counter keeps growing across elements. If the user already took "R1", the first
            // unnamed resistor tries R1, finds it taken and gets R2.
            std::string candidate = std::string(1, letter) + std::to_string(++counter[letter]);
            if (taken.insert(lower(candidate)).second) {
                names[i] = std::move(candidate);
                break;
            }
        }
    }
    return names;
}

// "DC 0 AC 1", with the phase in degrees when the amplitude has one.
std::string ac_source(std::complex<double> amplitude) {
    std::string text = "DC 0 AC " + decimal_text(std::abs(amplitude));
    const double phase = std::arg(amplitude);
    // The argument is converted from radians to degrees: an amplitude of j gives 90. A real
    // positive amplitude writes no phase.
    if (phase != 0) text += " " + decimal_text(phase / std::numbers::pi * 180);
    return text;
}

// A unit step at t = 0. A rise time of 0 makes the simulator rise over its first time step,
// as the engine's first (backward-Euler) step does.
std::string step_source(const SpiceTransient& t) {
    // The arguments are the initial value, pulsed value, delay, rise, fall and width. A width of
    // twice the stop time keeps the pulse from falling back within the run.
    return " PULSE(0 1 0 0 0 " + decimal_text(2 * t.stop) + ")";
}

std::string one_line(std::string_view text) {
    std::string out(text);
    std::replace_if(
        out.begin(), out.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return out;
}

}  // namespace

std::string spice_text(const Netlist& netlist, std::string_view title, const SpiceAc& ac,
                       const std::optional<SpiceTransient>& transient) {
    const std::vector<std::string> nodes = node_names(netlist);
    const std::vector<std::string> names = element_names(netlist);
    const auto node = [&](Node n) -> const std::string& {
        static const std::string kMissing = "0";
        // An index outside the node table is written as ground. The static string keeps the
        // returned reference valid after the lambda returns.
        return n >= 0 && n < static_cast<Node>(nodes.size()) ? nodes[n] : kMissing;
    };
    std::string out = one_line(title);
    out += '\n';
    for (std::size_t i = 0; i < netlist.elements.size(); ++i) {
        // Only the element whose index matches the transient's source gets a PULSE. Every other
        // source keeps DC 0 and so stays at 0 in the transient.
        const bool steps = transient && transient->source == static_cast<int>(i);
        // Coupled windings start with their own L lines, so their K name is not written in front.
        if (!std::holds_alternative<CoupledInductors>(netlist.elements[i])) out += names[i];
        std::visit(
            [&](const auto& e) {
                using T = std::decay_t<decltype(e)>;
                const auto two = [&](Node a, Node b, double value) {
                    out += " " + node(a) + " " + node(b) + " " + decimal_text(value);
                };
                if constexpr (std::is_same_v<T, Resistor>) {
                    two(e.a, e.b, e.ohms);
                } else if constexpr (std::is_same_v<T, Capacitor>) {
                    two(e.a, e.b, e.farads);
                } else if constexpr (std::is_same_v<T, Inductor>) {
                    two(e.a, e.b, e.henries);
                } else if constexpr (std::is_same_v<T, VoltageSource>) {
                    out += " " + node(e.plus) + " " + node(e.minus) + " " + ac_source(e.volts);
                    if (steps) out += step_source(*transient);
                } else if constexpr (std::is_same_v<T, CurrentSource>) {
                    // SPICE's current flows from the first node through the source to the second.
                    out += " " + node(e.from) + " " + node(e.to) + " " + ac_source(e.amps);
                    if (steps) out += step_source(*transient);
                } else if constexpr (std::is_same_v<T, CoupledInductors>) {
                    // Two windings and their coupling; the dots on their first nodes.
                    const std::string& k = names[i];
                    // The windings take their names from the K element's name: K1 gives LK1a and
                    // LK1b.
                    const std::string first = "L" + k + "a";
                    const std::string second = "L" + k + "b";
                    out += first;
                    two(e.a, e.b, e.henries1);
                    out += "\n" + second;
                    two(e.c, e.d, e.henries2);
                    // A coupling of zero or below writes no K line, leaving two independent
                    // inductors.
                    if (e.coupling > 0) {
                        out +=
                            "\n" + k + " " + first + " " + second + " " + decimal_text(e.coupling);
                    }
                } else if constexpr (std::is_same_v<T, OpAmp>) {
                    // The pole as a transconductance into 1 ohm and C = 1 / wp on a node of
                    // its own, buffered to the output.
                    const std::string& e_name = names[i];
                    const std::string pole = e_name + "_pole";
                    // For example, a GBW of 1 MHz with A0 = 1e5 puts the pole at 10 Hz: wp is
                    // about 62.8 rad/s and C = 1/wp is about 15.9 mF.
                    const double wp = 2 * std::numbers::pi * e.gain_bandwidth_hz / e.dc_gain;
                    // A unity-gain E copies the pole node to the output, so the load does not
                    // disturb the pole.
                    out += " " + node(e.out) + " 0 " + pole + " 0 1";
                    // The G source drives A0 (v+ - v-) into the pole node. Across the 1 ohm
                    // resistor this gives that voltage at DC, rolling off above wp because of the
                    // capacitor.
                    out += "\nG" + e_name + " 0 " + pole + " " + node(e.plus) + " " +
                           node(e.minus) + " " + decimal_text(e.dc_gain);
                    out += "\nR" + e_name + "_pole " + pole + " 0 1";
                    out += "\nC" + e_name + "_pole " + pole + " 0 " + decimal_text(1 / wp);
                } else {
                    out += " " + node(e.out) + " 0 " + node(e.plus) + " " + node(e.minus) + " ";
                    out += kSpiceOpAmpGain;
                }
            },
            netlist.elements[i]);
        out += '\n';
    }
    // The point count is an integer, while the frequencies go through decimal_text like every
    // other value.
    out += ".ac dec " + std::to_string(ac.points_per_decade) + " " + decimal_text(ac.start_hz) +
           " " + decimal_text(ac.stop_hz) + "\n";
    if (transient) {
        out +=
            ".tran " + decimal_text(transient->step) + " " + decimal_text(transient->stop) + "\n";
    }
    out += ".end\n";
    return out;
}

}  // namespace morvanex::circuit
