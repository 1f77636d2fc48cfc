// SPDX-License-Identifier: GPL-3.0-or-later
#include "xtal/outputs.h"

#include <cmath>

#include "common/circuit/spice.h"
#include "common/numbers.h"
#include "common/si_number.h"

namespace morvanex::xtal {

namespace {

// Mesh stores an infinite trim where none is fitted, so that case reads "none" here.
std::string farads(double f) {
    return std::isfinite(f) ? si_text(f, 4, "F") : std::string("none");
}

// A non-finite value, such as an absent trim, becomes an empty cell rather than text.
std::string csv_cell(double v) {
    return std::isfinite(v) ? decimal_text(v, kCsvDigits) : std::string();
}

}  // namespace

// The centre is given to 8 significant digits because the widths are a tiny share of it. The
// widths only need 5.
std::string centre_text(const XtalState& s) {
    const LadderDesign& d = s.design();
    return si_text(d.centre_hz, 8, "Hz") + " (passband " + si_text(d.edge_bandwidth_hz, 5, "Hz") +
           ", -3 dB " + si_text(d.bandwidth_3db_hz, 5, "Hz") + ")";
}

std::string end_r_text(const XtalState& s) {
    const LadderDesign& d = s.design();
    std::string t;
    // The ends are compared as a ratio, so the 1e-9 tolerance holds at any impedance level. Ends
    // that agree within it are shown once as "both ends".
    if (std::abs(d.r_in / d.r_out - 1) < 1e-9) {
        t = si_text(d.r_in, 4, "Ω") + " both ends";
        // The end-match text is added only when a matching kind is chosen. With equal ends, the
        // input's match stands for both.
        if (s.settings().match != Match::None) t += "; " + end_match_text(s.match_in());
    } else {
        t = "in " + si_text(d.r_in, 4, "Ω") + ", out " + si_text(d.r_out, 4, "Ω");
        if (s.settings().match != Match::None)
            t +=
                "; in: " + end_match_text(s.match_in()) + "; out: " + end_match_text(s.match_out());
    }
    return t;
}

std::string max_bandwidth_text(const XtalState& s) {
    // max_bandwidth_hz is infinite when no crystal has Cp, and that case gets the "no limit" text.
    const double m = s.max_bandwidth_hz();
    const std::string kind =
        s.settings().bandwidth_is == BandwidthIs::ThreeDb ? " at -3 dB" : " passband";
    return std::isfinite(m) ? si_text(m, 4, "Hz") + kind : std::string("no limit (no Cp)");
}

std::vector<PartLine> part_lines(const XtalState& s) {
    const LadderDesign& d = s.design();
    std::vector<PartLine> out;
    const auto& crystals = s.crystals();
    const auto& placed = s.placement();
    // Parts are listed in ladder order from the input: each crystal, then its trim if it has one,
    // then the coupling capacitor after it.
    for (std::size_t i = 0; i < crystals.size(); ++i) {
        const std::string k = std::to_string(i + 1);
        const Crystal& c = crystals[i];
        std::string what = "crystal, fs " + si_text(c.fs, 8, "Hz");
        // picks[i] is the batch index, counted from 0, of the crystal at position i. It is shown
        // counting from 1.
        if (placed) what += " (batch #" + std::to_string(placed->picks[i] + 1) + ")";
        out.push_back({"X" + k, si_text(c.lm, 4, "H") + ", " + si_text(c.cp, 3, "F"), what});
        if (std::isfinite(d.meshes[i].trim_farads))
            out.push_back(
                {"Ct" + k, farads(d.meshes[i].trim_farads), "trim in series with crystal " + k});
        // Only n - 1 coupling capacitors exist, so the last crystal has none after it.
        if (i + 1 < crystals.size())
            out.push_back({"Cc" + k, farads(d.coupling_farads[i]),
                           "coupling to ground, crystals " + k + " and " + std::to_string(i + 2)});
    }
    out.push_back({"Rin", si_text(d.r_in, 4, "Ω"), "source end resistance"});
    out.push_back({"Rout", si_text(d.r_out, 4, "Ω"), "load end resistance"});
    // An L-network with no series inductance adds no lines. A transformer adds a single
    // turns-ratio line.
    const auto match = [&](const EndMatch& m, const std::string& end) {
        if (m.kind == Match::LNetwork && m.series_henries > 0) {
            out.push_back({"Lmatch " + end, si_text(m.series_henries, 4, "H"),
                           "L-network, in series toward the lower resistance"});
            out.push_back({"Cmatch " + end, si_text(m.shunt_farads, 4, "F"),
                           m.shunt_at_filter ? "L-network, across the filter's end"
                                             : "L-network, across the system's end"});
        } else if (m.kind == Match::Transformer) {
            out.push_back({"T " + end, si_text(m.turns_ratio, 4) + " : 1",
                           "transformer turns ratio, filter : system"});
        }
    };
    match(s.match_in(), "in");
    match(s.match_out(), "out");
    return out;
}

std::string parts_csv(const XtalState& s) {
    std::string t = "part,value,what\n";
    for (const PartLine& p : part_lines(s)) t += p.name + "," + p.value + "," + p.what + "\n";
    return t;
}

std::vector<BatchLine> batch_lines(const XtalState& s) {
    const std::vector<Crystal> filled = filled_batch(s.batch(), s.settings().crystal);
    std::vector<BatchLine> out;
    for (std::size_t i = 0; i < filled.size(); ++i)
        out.push_back({static_cast<int>(i) + 1, filled[i]});
    // Position k of a placement holds batch crystal picks[k]. That line gets position k + 1 and
    // the trim of the design's mesh k.
    const auto mark = [&](const Placement& p, bool measured) {
        for (std::size_t k = 0; k < p.picks.size(); ++k) {
            // Each pick is a batch index, so it must lie within the filled batch.
            BatchLine& line = out[static_cast<std::size_t>(p.picks[k])];
            (measured ? line.measured_order_position : line.position) = static_cast<int>(k) + 1;
            (measured ? line.measured_order_trim : line.trim_farads) =
                p.design.meshes[k].trim_farads;
        }
    };
    // The same crystal can be marked by both placements, since each placement writes its own pair
    // of fields.
    if (s.placement()) mark(*s.placement(), false);
    if (s.as_measured()) mark(*s.as_measured(), true);
    return out;
}

std::string batch_csv(const XtalState& s) {
    std::string t =
        "number,fs_hz,lm_h,cp_f,rm_ohm,position,trim_f,measured_order_position,measured_order_trim_"
        "f\n";
    for (const BatchLine& b : batch_lines(s)) {
        // A position of 0 means the crystal was not placed by that placement. Its position and
        // trim cells are then left empty.
        t += std::to_string(b.number) + "," + csv_cell(b.crystal.fs) + "," +
             csv_cell(b.crystal.lm) + "," + csv_cell(b.crystal.cp) + "," + csv_cell(b.crystal.rm) +
             "," + (b.position ? std::to_string(b.position) : std::string()) + "," +
             (b.position ? csv_cell(b.trim_farads) : std::string()) + "," +
             (b.measured_order_position ? std::to_string(b.measured_order_position)
                                        : std::string()) +
             "," + (b.measured_order_position ? csv_cell(b.measured_order_trim) : std::string()) +
             "\n";
    }
    return t;
}

std::string spice_netlist(const XtalState& s) {
    const LadderDesign& d = s.design();
    const circuit::DrivenCircuit driven = circuit::driven(d.circuit);
    // A linear look at a band a few hundredths of a per cent wide: the sweep's points a
    // decade made so that about 1200 fall on six 3 dB widths either side.
    circuit::SpiceAc ac;
    // The sweep spans six 3 dB widths either side of the centre, twelve widths in all.
    ac.start_hz = d.centre_hz - 6 * d.bandwidth_3db_hz;
    ac.stop_hz = d.centre_hz + 6 * d.bandwidth_3db_hz;
    // For example, a centre of 10 MHz and a 3 dB width of 2.4 kHz give a stop/start ratio of about
    // 1.002884. Its log10 is about 0.00125, so about 960,000 points per decade are asked for,
    // which puts about 1200 points across the band.
    ac.points_per_decade =
        static_cast<int>(std::lround(1200 / std::log10(ac.stop_hz / ac.start_hz)));
    return circuit::spice_text(driven.netlist, s.title(), ac);
}

filterresponse::DesignedFilter designed_filter(const XtalState& s) {
    const LadderDesign& d = s.design();
    filterresponse::DesignedFilter f;
    f.designer = filterresponse::DesignerKind::CrystalFilter;
    f.shape = filterresponse::FilterShape::Bandpass;
    f.title = s.title();
    filterresponse::NamedCircuit ladder{"Ladder", d.circuit};
    // For each crystal, the motional and holder part names are listed as exact parts, following
    // the naming ladder_circuit uses (Lm1, Cm1, Rm1, Cp1, ...).
    for (std::size_t i = 0; i < s.crystals().size(); ++i) {
        const std::string k = std::to_string(i + 1);
        for (const char* part : {"Lm", "Cm", "Rm", "Cp"}) ladder.exact_parts.push_back(part + k);
    }
    f.circuits = {std::move(ladder)};
    // The centre handed over lies midway between the 3 dB points, and the bandwidth handed over is
    // the 3 dB width, not the passband-edge width.
    f.cutoff_hz = d.centre_hz;
    f.bandwidth_hz = d.bandwidth_3db_hz;
    // Only a Chebyshev design passes its ripple; every other family reports 0 dB.
    f.ripple_db = s.settings().family == Family::Chebyshev ? s.settings().ripple_db : 0;
    f.notes.push_back("End resistance: " + end_r_text(s));
    return f;
}

}  // namespace morvanex::xtal
