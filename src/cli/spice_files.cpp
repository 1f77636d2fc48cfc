// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/spice_files.h"

#include <cmath>

#include "activefilter/netlist.h"
#include "common/circuit/filter_circuit.h"
#include "common/circuit/side_by_side.h"
#include "common/circuit/spice.h"
#include "lcfilter/netlist.h"
#include "lcfilter/prototypes.h"
#include "rcfilter/netlist.h"
#include "rfpsn/netlist.h"

namespace morvanex::cli {

namespace {

// Whole decades from two below the lowest frequency to two above the highest.
circuit::SpiceAc spice_sweep(double low_hz, double high_hz) {
    // Rounds outward to whole decades. For 2500 Hz at both ends, log10 is about 3.4, giving a
    // start of 10^(3−2) = 10 Hz and a stop of 10^(4+2) = 1 MHz.
    circuit::SpiceAc ac;
    ac.start_hz = std::pow(10.0, std::floor(std::log10(low_hz)) - 2);
    ac.stop_hz = std::pow(10.0, std::ceil(std::log10(high_hz)) + 2);
    return ac;
}

}  // namespace

// The settings hold frequencies in kHz, so they are scaled to Hz. A bandpass sweeps around its
// centre frequency; lowpass and highpass sweep around their band edge.
std::string lc_spice(const lcfilter::Settings& s) {
    constexpr double kHz = 1e3;
    const bool bandpass = s.filter_type == lcfilter::FilterType::Bandpass;
    const double f = (bandpass ? s.f_center : s.f_band) * kHz;
    const std::string type = bandpass                                         ? "bandpass"
                             : s.filter_type == lcfilter::FilterType::Lowpass ? "lowpass"
                                                                              : "highpass";
    const std::string title = "Morvanex LC " + type + ", " +
                              std::string(lcfilter::method_name(s.method)) + ", " +
                              std::to_string(s.poles) + " poles";
    // The title names the filter type, the design method and the pole count. For example,
    // "Morvanex LC lowpass, <method>, 5 poles".
    return circuit::spice_text(circuit::driven(lcfilter::filter_circuit(s)).netlist, title,
                               spice_sweep(f, f));
}

// The ladders are taken to be in the order 6, 12 and 18 dB/Oct, so ladders[0] to ladders[2] are
// tagged lp6, lp12 and lp18.
std::string rcfilter_spice(const rcfilter::Design& design) {
    const auto ladders = rcfilter::lowpass_ladders(design);
    const std::vector<circuit::TaggedNetlist> circuits = {
        {"lp6", circuit::driven(rcfilter::ladder_circuit(ladders[0])).netlist},
        {"lp12", circuit::driven(rcfilter::ladder_circuit(ladders[1])).netlist},
        {"lp18", circuit::driven(rcfilter::ladder_circuit(ladders[2])).netlist},
        {"hp", circuit::driven(rcfilter::highpass_circuit(design)).netlist},
    };
    // Unlike the LC settings, design.f_cut is passed to the sweep unscaled.
    return circuit::spice_text(circuit::side_by_side(circuits),
                               "Morvanex RC filters: 6, 12, 18 dB/Oct lowpass and highpass",
                               spice_sweep(design.f_cut, design.f_cut));
}

// The caller supplies the cutoff in Hz because the sweep is not derived from the design here.
std::string active_spice(const activefilter::FilterDesign& design, double cutoff_hz) {
    return circuit::spice_text(circuit::driven(activefilter::sallen_key_circuit(design)).netlist,
                               "Morvanex Sallen-Key " + design.method_text + ", " +
                                   std::to_string(design.order) + " poles",
                               spice_sweep(cutoff_hz, cutoff_hz));
}

// Only the high-frequency network is wrapped in driven; the RC network's netlist goes into the
// file as its builder returns it.
std::string rfpsn_spice(const rfpsn::RcNetwork& rc, const rfpsn::HfNetwork& hf) {
    constexpr double kHz = 1e3;
    const std::vector<circuit::TaggedNetlist> circuits = {
        {"rc", rfpsn::rc_network_circuit(rc).netlist},
        {"hf", circuit::driven(rfpsn::hf_network_circuit(hf)).netlist},
    };
    // Both design frequencies are in kHz. The sweep spans from two decades below the lower to two
    // decades above the higher, so one .AC covers both circuits.
    const double low = std::min(rc.f_rfpsn, hf.f_hf) * kHz;
    const double high = std::max(rc.f_rfpsn, hf.f_hf) * kHz;
    return circuit::spice_text(circuit::side_by_side(circuits),
                               "Morvanex RF PSN: RC network and high-frequency network",
                               spice_sweep(low, high));
}

}  // namespace morvanex::cli
