#include "lcfilter/designer/designer_outputs.h"

#include <algorithm>
#include <cmath>

#include "common/circuit/spice.h"
#include "common/circuit/touchstone.h"
#include "lcfilter/designer/designer_plot.h"

namespace morvanex::lcfilter::designer {

std::string spice_netlist(const LcDesignerState& state) {
    const Sweep sweep = response_sweep(state.settings());
    const circuit::DrivenCircuit driven = circuit::driven(state.ladder().circuit);
    circuit::SpiceAc ac;
    ac.start_hz = sweep.frequencies.front();
    ac.stop_hz = sweep.frequencies.back();
    // The plot's own points where its scale is logarithmic (the same steps a decade), at
    // least 100 a decade.
    const double decades = std::log10(ac.stop_hz / ac.start_hz);
    const double steps = static_cast<double>(sweep.frequencies.size() - 1);
    ac.points_per_decade = std::max(100, static_cast<int>(std::lround(steps / decades)));
    return circuit::spice_text(driven.netlist, state.title(), ac);
}

std::string touchstone_file(const LcDesignerState& state, circuit::TouchstoneVersion version) {
    const auto data = circuit::s_parameters(
        state.ladder().circuit, response_sweep(state.settings()).frequencies, version);
    if (!data) return {};
    return circuit::touchstone_text(*data, state.title());
}

filterresponse::DesignedFilter designed_filter(const LcDesignerState& state) {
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
    d.cutoff_hz = bandpass ? s.center_hz : s.pass_edge_hz;
    d.bandwidth_hz = bandpass ? s.bandwidth_hz : 0;
    d.ripple_db = synthesis::has_ripple(s.family) ? s.ripple_db : 0;
    return d;
}

std::string no_touchstone_text() {
    return "The circuit engine has no solution for this ladder: nothing was written.";
}

}  // namespace morvanex::lcfilter::designer
