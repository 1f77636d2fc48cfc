// SPDX-License-Identifier: GPL-3.0-or-later
// Ladders made real: the LC window's examples come out with the same parts, the parts carry
// the names of their positions, and the highpass and bandpass, solved by the engine, are the
// lowpass moved by their frequency transforms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "lcfilter/synthesis/ladder_loss.h"
#include "lcfilter/synthesis/real_ladder.h"

namespace morvanex::lcfilter::synthesis {
namespace {

Settings chebyshev_5(ResponseType response, double ohms) {
    Settings s;
    s.family = Family::Chebyshev;
    s.order = 5;
    s.ripple_db = 0.1;
    s.response = response;
    s.source_ohms = s.load_ohms = ohms;
    return s;
}

// A 5th-order elliptic ladder from 50 to 200 ohms, its resonators in the series arms.
Settings elliptic_5(ResponseType response) {
    Settings s;
    s.family = Family::Elliptic;
    s.order = 5;
    s.ripple_db = 0.1;
    s.stop_attenuation_db = 60;
    s.response = response;
    s.pass_edge_hz = 7.3e6;
    s.center_hz = 7.1e6;
    s.bandwidth_hz = 300e3;
    s.load_ohms = 200;
    return s;
}

std::vector<std::string> names(const std::vector<Part>& parts) {
    std::vector<std::string> n;
    for (const Part& p : parts) n.push_back(p.name);
    return n;
}

double value(const std::vector<Part>& parts, const std::string& name) {
    const auto at =
        std::find_if(parts.begin(), parts.end(), [&](const Part& p) { return p.name == name; });
    return at == parts.end() ? NAN : at->value;
}

// The figures the LC window prints for the same designs (its tables hold five figures).
TEST(LcSynthesisRealLadder, TheLcWindowsExamplesComeOutWithTheSameParts) {
    Settings lowpass = chebyshev_5(ResponseType::Lowpass, 50);
    lowpass.pass_edge_hz = 7e6;
    // The window's highpass is a T ladder: series capacitors where its lowpass has series
    // inductors.
    Settings highpass = lowpass;
    highpass.response = ResponseType::Highpass;
    highpass.first_element = FirstElement::SeriesInductor;
    Settings bandpass = chebyshev_5(ResponseType::Bandpass, 500);
    bandpass.center_hz = 3.6e6;
    bandpass.bandwidth_hz = 800e3;
    const struct {
        const Settings& s;
        const char* part;
        double value;
    } cases[] = {
        {lowpass, "C1", 521.49e-12},  {lowpass, "L2", 1.5588e-6},   {lowpass, "C3", 898.09e-12},
        {lowpass, "L4", 1.5588e-6},   {lowpass, "C5", 521.49e-12},  {highpass, "C1", 396.52e-12},
        {highpass, "L2", 829.06e-9},  {highpass, "C3", 230.24e-12}, {bandpass, "C1", 456.30e-12},
        {bandpass, "L1", 4.2834e-6},  {bandpass, "L2", 136.40e-6},  {bandpass, "C2", 14.330e-12},
        {bandpass, "C3", 785.83e-12}, {bandpass, "L3", 2.4872e-6},  {bandpass, "C5", 456.30e-12},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(value(design(c.s).parts, c.part) / c.value, 1, 1e-4) << c.part;
    }
}

TEST(LcSynthesisRealLadder, PartsAreNamedByTheirPositions) {
    Settings series_first = elliptic_5(ResponseType::Lowpass);
    series_first.first_element = FirstElement::SeriesInductor;
    const struct {
        const char* what;
        Settings s;
        std::vector<std::string> names;
    } cases[] = {
        {"lowpass, shunt capacitor first",
         elliptic_5(ResponseType::Lowpass),
         {"C1", "L2", "C2", "C3", "L4", "C4", "C5"}},
        {"lowpass, series inductor first",
         series_first,
         {"L1", "L2", "C2", "L3", "L4", "C4", "L5"}},
        {"highpass",
         elliptic_5(ResponseType::Highpass),
         {"L1", "C2", "L2", "L3", "C4", "L4", "L5"}},
        {"bandpass",
         elliptic_5(ResponseType::Bandpass),
         {"C1", "L1", "L2s", "C2s", "C2p", "L2p", "C3", "L3", "L4s", "C4s", "C4p", "L4p", "C5",
          "L5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RealLadder d = design(c.s);
        EXPECT_EQ(names(d.parts), c.names);
        EXPECT_EQ(d.circuit.netlist.node_names[static_cast<std::size_t>(d.circuit.in)], "in");
        EXPECT_EQ(d.circuit.netlist.node_names[static_cast<std::size_t>(d.circuit.out)], "out");
        EXPECT_EQ(d.circuit.terminations.source_ohms, 50);
        EXPECT_NEAR(d.circuit.terminations.load_ohms, 200, 1e-9);
    }
}

// The engine's loss of the highpass at f is the lowpass's at fc^2 / f; the bandpass's at f is
// the lowpass's at fc |f / f0 - f0 / f| f0 / B. An elliptic ladder between unequal
// terminations carries every kind of branch through the transforms.
TEST(LcSynthesisRealLadder, HighpassAndBandpassAreTheLowpassTransformed) {
    const Settings low = elliptic_5(ResponseType::Lowpass);
    const Settings high = elliptic_5(ResponseType::Highpass);
    const Settings band = elliptic_5(ResponseType::Bandpass);
    const auto loss = [](const Settings& s) {
        const RealLadder d = design(s);
        return [l = LadderLoss(d.circuit, d.prototype.peak_gain)](double hz) { return *l.at(hz); };
    };
    const auto low_loss = loss(low), high_loss = loss(high), band_loss = loss(band);
    const double fc = low.pass_edge_hz, f0 = band.center_hz, b = band.bandwidth_hz;
    for (int i = 0; i <= 60; ++i) {
        const double ratio = std::pow(10.0, -1.5 + i / 20.0);  // 0.03 to 30
        SCOPED_TRACE(ratio);
        EXPECT_NEAR(high_loss(fc * ratio), low_loss(fc / ratio), 1e-6);
        const double f = f0 * std::pow(1 + 2 * b / f0, -1 + i / 30.0);  // across the band
        EXPECT_NEAR(band_loss(f), low_loss(fc * std::fabs(f / f0 - f0 / f) * f0 / b), 1e-6);
    }
}

}  // namespace
}  // namespace morvanex::lcfilter::synthesis
