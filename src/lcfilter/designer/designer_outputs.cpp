// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcfilter/designer/designer_outputs.h"

#include <algorithm>
#include <cmath>

#include "common/circuit/spice.h"
#include "common/circuit/touchstone.h"
#include "common/numbers.h"
#include "lcfilter/designer/designer_plot.h"

namespace morvanex::lcfilter::designer {

namespace {

// The plot's own frequencies.
Sweep sweep_of(const LcDesignerState& state) {
    // Builds a sweep from the x values of the plot's first series, which is S21 in every plot
    // built in designer_plot.cpp, so the exported files step exactly as the plot does.
    Sweep sweep;
    const PlotSeries& s21 = state.plot().series.front();
    for (const PlotPoint& p : s21.points) sweep.frequencies.push_back(p.x);
    sweep.log = state.plot().log_x;
    // The engine found no solution and the S21 series is empty, so the sweep of the ladder's
    // settings stands in to give SPICE a range.
    if (sweep.frequencies.empty()) return response_sweep(state.settings());
    return sweep;
}

// Hands the coupled design to the response window as a bandpass, with one circuit of its bare
// parts.
filterresponse::DesignedFilter coupled_filter(const LcDesignerState& state) {
    const CoupledSettings& s = state.coupled_settings();
    const CoupledDesign& d = state.coupled();
    filterresponse::DesignedFilter f;
    f.designer = filterresponse::DesignerKind::LcDesigner;
    f.shape = filterresponse::FilterShape::Bandpass;
    f.title = state.title();
    // The parts alone: the response window puts in the losses it is asked for.
    f.circuits = {{"Coupled resonators", d.bare}};
    f.cutoff_hz = s.center_hz;
    // The handed bandwidth is the -3 dB width the design reached, not the bandwidth typed in the
    // box.
    f.bandwidth_hz = d.design_3db.high_hz - d.design_3db.low_hz;
    // Families without ripple hand over 0 dB, whatever the ripple box holds.
    f.ripple_db = synthesis::has_ripple(s.family) ? s.ripple_db : 0;
    // The note appears only when a coil Q was given; a lossless design has no centre loss to
    // predict.
    if (s.coil_q) {
        f.notes.push_back("Designed for a coil Q of " + decimal_text(*s.coil_q, 4) +
                          ": give the inductors that Q under the losses to see its centre "
                          "loss of " +
                          fixed_decimal_text(d.predicted_centre_loss_db, 2) + " dB.");
    }
    return f;
}

}  // namespace

std::string spice_netlist(const LcDesignerState& state) {
    const Sweep sweep = sweep_of(state);
    const circuit::DrivenCircuit driven = circuit::driven(state.circuit());
    circuit::SpiceAc ac;
    ac.start_hz = sweep.frequencies.front();
    ac.stop_hz = sweep.frequencies.back();
    // The plot's own points where its scale is logarithmic (the same steps a decade), at
    // least 100 a decade.
    const double decades = std::log10(ac.stop_hz / ac.start_hz);
    const double steps = static_cast<double>(sweep.frequencies.size() - 1);
    // For example, a log plot of 401 points over two decades gives 400 / 2 = 200 a decade. A
    // linear plot from 1 MHz to 2 MHz gives 400 / 0.301 ≈ 1329. The floor of 100 applies only to a
    // sparser plot.
    ac.points_per_decade = std::max(100, static_cast<int>(std::lround(steps / decades)));
    return circuit::spice_text(driven.netlist, state.title(), ac);
}

std::string touchstone_file(const LcDesignerState& state, circuit::TouchstoneVersion version) {
    // The circuit is the coupled one or the ladder, whichever is shown, measured at the plot's
    // frequencies.
    const auto data = circuit::s_parameters(state.circuit(), sweep_of(state).frequencies, version);
    // An empty string tells the caller to show no_touchstone_text() instead.
    if (!data) return {};
    return circuit::touchstone_text(*data, state.title());
}

filterresponse::DesignedFilter designed_filter(const LcDesignerState& state) {
    // A shown coupled design takes precedence; the ladder's settings are then ignored.
    if (state.shows_coupled()) return coupled_filter(state);
    const Settings& s = state.settings();
    filterresponse::DesignedFilter d;
    d.designer = filterresponse::DesignerKind::LcDesigner;
    switch (s.response) {
        case synthesis::ResponseType::Lowpass:
            d.shape = filterresponse::FilterShape::Lowpass;
            break;
        case synthesis::ResponseType::Highpass:
            d.shape = filterresponse::FilterShape::Highpass;
            break;
        case synthesis::ResponseType::Bandpass:
            d.shape = filterresponse::FilterShape::Bandpass;
            break;
    }
    d.title = state.title();
    d.circuits = {{"Ladder", state.ladder().circuit}};
    const bool bandpass = s.response == synthesis::ResponseType::Bandpass;
    // The one cutoff field carries the centre for a bandpass and the passband edge otherwise.
    d.cutoff_hz = bandpass ? s.center_hz : s.pass_edge_hz;
    d.bandwidth_hz = bandpass ? s.bandwidth_hz : 0;
    d.ripple_db = synthesis::has_ripple(s.family) ? s.ripple_db : 0;
    return d;
}

std::string no_touchstone_text() {
    return "The circuit engine has no solution for this ladder: nothing was written.";
}

}  // namespace morvanex::lcfilter::designer
