// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/circuit/touchstone.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <sstream>

#include "common/circuit/two_port.h"
#include "common/numbers.h"

namespace morvanex::circuit {

namespace touchstone {

// A copy of the filter driven from the other side.
FilterCircuit reversed(const FilterCircuit& f) {
    // Swapping the two nodes and the two terminations together makes the old load the new source,
    // so a sweep of this copy drives the filter from its output; s_parameters takes S12 and S22
    // from it.
    FilterCircuit r = f;
    std::swap(r.in, r.out);
    r.terminations = {f.terminations.load_ohms, f.terminations.source_ohms};
    return r;
}

// The magnitude comes first, then the phase converted to degrees, separated by one space, which is
// the pair order of the MA format that touchstone_text declares.
std::string pair_text(const Polar& p) {
    return decimal_text(p.magnitude) + " " + decimal_text(p.phase_degrees());
}

// Spaces and tabs go from both ends, but a carriage return only from the end: getline leaves the
// '\r' of a CRLF line in place, and this removes it.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

std::string upper(std::string_view s) {
    std::string u(s);
    // The cast to unsigned char keeps bytes above 0x7F from reaching toupper as negative values,
    // which it does not accept.
    for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

// Reads a line of numbers separated by spaces or tabs, e.g. "50 75" gives {50, 75}; one token that
// from_chars cannot read whole, such as "50ohm" or "1,2", empties the result so that every
// caller's size check refuses the line.
std::vector<double> numbers_in(std::string_view line) {
    std::vector<double> v;
    while (true) {
        line = trimmed(line);
        if (line.empty()) return v;
        double x = 0;
        const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), x);
        if (error != std::errc()) return {};
        v.push_back(x);
        // `end` points just past the number read, so dropping up to it leaves the rest of the line
        // for the next pass.
        line.remove_prefix(static_cast<std::size_t>(end - line.data()));
    }
}

// Angles are stored in radians. DB turns decibels into a magnitude, e.g. -6 dB gives 10^-0.3,
// about 0.501; RI turns real and imaginary parts into magnitude and angle. An empty format, as
// before any option line names one, yields none.
std::optional<Polar> polar_of(double a, double b, const std::string& format) {
    constexpr double kDegree = std::numbers::pi / 180;
    if (format == "MA") return Polar{a, b * kDegree};
    if (format == "DB") return Polar{std::pow(10.0, a / 20), b * kDegree};
    if (format == "RI") return Polar{std::hypot(a, b), std::atan2(b, a)};
    return std::nullopt;
}

}  // namespace touchstone

std::optional<TwoPortData> s_parameters(const FilterCircuit& filter,
                                        const std::vector<double>& frequencies,
                                        TouchstoneVersion version) {
    const Terminations& t = filter.terminations;
    // Written as !(x > 0) so that a NaN source is refused as well; S11 and S21 need a positive
    // source and a finite load as reference impedances.
    if (!(t.source_ohms > 0) || !std::isfinite(t.load_ohms)) return std::nullopt;
    // Each port starts referred to its own termination, the version 2.0 form; the branch below
    // changes that for version 1.
    TwoPortData data{t.source_ohms, t.load_ohms, std::nullopt, {}};
    FilterCircuit measured = filter;
    // Between equal terminations nothing changes, and the file is the same in both versions.
    if (version == TouchstoneVersion::One && t.load_ohms != t.source_ohms) {
        // Both ports referred to the source's termination: the filter as an analyser of that
        // impedance sees it, its load replaced by the analyser's port.
        measured.terminations.load_ohms = t.source_ohms;
        data.port2_ohms = t.source_ohms;
        data.designed_load_ohms = t.load_ohms;
    }
    const auto forward = two_port_sweep(measured, frequencies);
    // Driven from the output, the reversed sweep's S11 is the filter's S22 and its S21 is the
    // filter's S12.
    const auto backward = two_port_sweep(touchstone::reversed(measured), frequencies);
    if (!forward || !backward) return std::nullopt;
    for (std::size_t i = 0; i < frequencies.size(); ++i) {
        const TwoPortPoint& f = (*forward)[i];
        const TwoPortPoint& b = (*backward)[i];
        // A figure missing at any one frequency refuses the whole set rather than leaving a gap in
        // the file.
        if (!f.s11 || !f.s21 || !b.s11 || !b.s21) return std::nullopt;
        // The fields run s11, s21, s12, s22, so the backward s21 fills s12 and the backward s11
        // fills s22.
        data.points.push_back({frequencies[i], *f.s11, *f.s21, *b.s21, *b.s11});
    }
    return data;
}

std::string touchstone_text(const TwoPortData& data, std::string_view comment) {
    std::ostringstream out;
    std::istringstream lines{std::string(comment)};
    // An empty comment writes no "!" lines at all.
    for (std::string line; std::getline(lines, line);) out << "! " << line << '\n';
    if (data.designed_load_ohms) {
        out << "! Both ports referred to " << decimal_text(data.port1_ohms)
            << " ohms; the filter is designed for a load of "
            << decimal_text(*data.designed_load_ohms) << " ohms\n";
    }
    // Exact equality decides the version: equal references give a plain version 1 file with none
    // of the bracketed keywords.
    const bool equal = data.port1_ohms == data.port2_ohms;
    if (!equal) out << "[Version] 2.0\n";
    out << "# Hz S MA R " << decimal_text(data.port1_ohms) << '\n';
    if (!equal) {
        // For two-port data, 21_12 keeps the column order S11 S21 S12 S22 that the data lines
        // below use.
        out << "[Number of Ports] 2\n[Two-Port Data Order] 21_12\n";
        out << "[Number of Frequencies] " << data.points.size() << '\n';
        out << "[Reference] " << decimal_text(data.port1_ohms) << ' '
            << decimal_text(data.port2_ohms) << '\n';
        out << "[Network Data]\n";
    }
    out << "! f S11 S21 S12 S22\n";
    for (const SParameters& p : data.points) {
        out << decimal_text(p.frequency) << ' ' << touchstone::pair_text(p.s11) << ' '
            << touchstone::pair_text(p.s21) << ' ' << touchstone::pair_text(p.s12) << ' '
            << touchstone::pair_text(p.s22) << '\n';
    }
    // [End] closes only the version 2.0 form; version 1 has no closing line.
    if (!equal) out << "[End]\n";
    return out.str();
}

std::optional<TwoPortData> read_touchstone(std::string_view text) {
    using touchstone::trimmed;
    TwoPortData data;
    std::string format;
    // A unit of 0 marks that no option line has been read yet: any data line before one is
    // refused.
    double unit = 0;
    // Set by a [Reference] line, so that an R on an option line never overrides it, whichever of
    // the two comes first.
    bool reference_given = false;
    std::istringstream lines{std::string(text)};
    for (std::string raw; std::getline(lines, raw);) {
        std::string_view line = trimmed(raw);
        // Everything from a '!' on is a comment, whether it starts the line or follows data.
        if (const auto bang = line.find('!'); bang != std::string_view::npos) {
            line = trimmed(line.substr(0, bang));
        }
        if (line.empty()) continue;
        // Keywords are matched in upper case, but numbers are read from the original line.
        const std::string up = touchstone::upper(line);
        // rfind at position 0 tests for a prefix; substr(11) skips the eleven characters of
        // "[REFERENCE]", and exactly two values, one per port, are accepted.
        if (up.rfind("[REFERENCE]", 0) == 0) {
            const std::vector<double> r = touchstone::numbers_in(line.substr(11));
            if (r.size() != 2) return std::nullopt;
            data.port1_ohms = r[0];
            data.port2_ohms = r[1];
            reference_given = true;
            continue;
        }
        // Any other bracketed keyword ([Version], [Number of Frequencies], [End] and so on) is
        // passed over unchecked.
        if (up.front() == '[') continue;
        // Words of the option line are taken in any order; words not listed, such as "S", are
        // ignored, and a format not named leaves the data lines to be refused by polar_of.
        if (up.front() == '#') {
            std::istringstream words(up.substr(1));
            for (std::string w; words >> w;) {
                if (w == "HZ")
                    unit = 1;
                else if (w == "KHZ")
                    unit = 1e3;
                else if (w == "MHZ")
                    unit = 1e6;
                else if (w == "GHZ")
                    unit = 1e9;
                else if (w == "MA" || w == "DB" || w == "RI")
                    format = w;
                else if (w == "R") {
                    // The word after R is the reference; a missing or non-numeric word makes
                    // numbers_in return nothing and refuses the file.
                    std::string r;
                    words >> r;
                    const std::vector<double> v = touchstone::numbers_in(r);
                    if (v.size() != 1) return std::nullopt;
                    if (!reference_given) data.port1_ohms = data.port2_ohms = v[0];
                }
            }
            continue;
        }
        // Each frequency must sit on one line with exactly nine numbers: the frequency and four
        // pairs.
        const std::vector<double> v = touchstone::numbers_in(line);
        if (v.size() != 9 || unit == 0) return std::nullopt;
        const auto s11 = touchstone::polar_of(v[1], v[2], format);
        const auto s21 = touchstone::polar_of(v[3], v[4], format);
        const auto s12 = touchstone::polar_of(v[5], v[6], format);
        const auto s22 = touchstone::polar_of(v[7], v[8], format);
        if (!s11 || !s21 || !s12 || !s22) return std::nullopt;
        // The frequency is scaled to hertz, e.g. 1.5 under GHZ becomes 1.5e9.
        data.points.push_back({v[0] * unit, *s11, *s21, *s12, *s22});
    }
    if (data.points.empty()) return std::nullopt;
    return data;
}

}  // namespace morvanex::circuit
