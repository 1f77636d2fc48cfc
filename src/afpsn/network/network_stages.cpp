// SPDX-License-Identifier: GPL-3.0-or-later
#include "afpsn/network/network_stages.h"

#include <cmath>
#include <limits>
#include <optional>

#include "afpsn/network/network_circuit.h"
#include "common/numbers.h"

namespace morvanex::afpsn {
namespace {

// One section driven from "in", fitted again for every section with its values written in
// place: one netlist and one fit per thread, so that a tolerance run allocates nothing per
// section.
class SectionFitter {
  public:
    SectionFitter() {
        const circuit::Node in = netlist_.add_node("in");
        const int source = netlist_.add(circuit::VoltageSource{in, circuit::kGround, 1, "VIN"});
        parts_ = append_section(netlist_, in, kShape, "s");
        fit_ = circuit::StageFit::of(netlist_, source, parts_.out, 1, kShapeHintHz);
    }

    circuit::Rational stage(const Section& s) {
        set_section_values(netlist_, parts_, s);
        // The section's pole: where a sample is best placed.
        const double pole_hz = 1 / (2 * PAI * (s.r_kohm * 1e3) * (s.c_nf * 1e-9));
        const auto r = fit_ ? fit_->fit(netlist_, pole_hz) : std::nullopt;
        if (r) return *r;
        constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
        return {{kNan, kNan, kNan}, {kNan, kNan, kNan}};
    }

  private:
    // Any valid section gives the structure the fit is made for.
    static constexpr Section kShape{10, 10, 10, 10};
    static constexpr double kShapeHintHz = 1000;

    circuit::Netlist netlist_;
    SectionParts parts_;
    std::optional<circuit::StageFit> fit_;
};

std::vector<circuit::Rational> line_stages(const std::vector<Section>& line) {
    thread_local SectionFitter fitter;
    std::vector<circuit::Rational> stages;
    stages.reserve(line.size());
    for (const Section& s : line) stages.push_back(fitter.stage(s));
    return stages;
}

}  // namespace

NetworkStages network_stages(const Network& network) {
    return {line_stages(network.upper), line_stages(network.lower)};
}

}  // namespace morvanex::afpsn
