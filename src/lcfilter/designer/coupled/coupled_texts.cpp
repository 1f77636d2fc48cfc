// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcfilter/designer/coupled/coupled_texts.h"

#include "common/numbers.h"
#include "common/si_number.h"

namespace morvanex::lcfilter::designer {

namespace {

// Two fixed decimals are used, so a 0.1 dB ripple shows as "0.10 dB".
std::string db(double v) {
    return fixed_decimal_text(v, 2) + " dB";
}

std::string hz(double v) {
    return si_text(v, 5, "Hz");
}

std::string q_text(double q) {
    return decimal_text(q, 4);
}

}  // namespace

// Pieces are appended in a fixed order. The ripple appears only for rippled families, "(-3 dB)"
// only when the bandwidth spans the -3 dB points, and the coil Q only when one is given; the
// capacitor Q never appears.
std::string coupled_title(const CoupledSettings& s) {
    std::string title = std::string(synthesis::family_name(s.family)) + " coupled resonators, " +
                        std::to_string(s.resonators) + " × " + si_text(s.inductance_h, 4, "H");
    if (synthesis::has_ripple(s.family)) title += ", " + decimal_text(s.ripple_db, 4) + " dB";
    title += ": " + si_text(s.center_hz, 6, "Hz") + " wide " + si_text(s.bandwidth_hz, 6, "Hz");
    if (s.bandwidth_is == BandwidthIs::ThreeDb) title += " (-3 dB)";
    title += ", " + si_text(s.source_ohms, 6, "Ω") + " to " + si_text(s.load_ohms, 6, "Ω");
    if (s.coil_q) title += ", coil Q " + q_text(*s.coil_q);
    return title;
}

std::vector<std::string> coupled_figure_lines(const CoupledSettings& s, const CoupledDesign& d,
                                              const std::optional<CoupledFigures>& f) {
    std::vector<std::string> lines;
    std::string k;
    // The chain's k are normalised, k = C(i,i+1) / (C0 w'). Multiplying by map.width gives
    // C(i,i+1) / C0, the coupling as built; e.g. 0.7 times 0.05 shows as 0.035. No comma goes
    // before the first.
    for (std::size_t i = 0; i < d.coefficients.k.size(); ++i) {
        k += (i ? ", " : "") + decimal_text(d.coefficients.k[i] * d.map.width, 4);
    }
    lines.push_back("Each resonator " + si_text(s.inductance_h, 4, "H") + " with " +
                    si_text(d.capacitance_f, 4, "F") + " in all, tuned to " +
                    hz(d.map.resonance_hz) + "; coupling k " + k + ".");
    // The loaded end Q comes first, then the external Q from the source and the load alone. The
    // resonators' own Q is named only when the design is lossy.
    std::string ends = "End Q (loaded) " + q_text(d.end_loaded_q_in) + " and " +
                       q_text(d.end_loaded_q_out) + "; from the terminations " +
                       q_text(d.in.external_q) + " and " + q_text(d.out.external_q);
    if (d.lossy()) ends += ", the resonators' own Q " + q_text(d.unloaded_q) + " counted";
    lines.push_back(ends + ".");
    // The predicted loss is always shown; the engine's figure is added only when the engine found
    // a solution.
    std::string loss = "Centre loss " + db(d.predicted_centre_loss_db) + " predicted";
    if (f) loss += ", " + db(f->centre_loss_db) + " from the engine";
    lines.push_back(loss + ".");
    // Without engine figures the whole shape line, and the rounding line with it, is left out.
    if (f) {
        std::string shape = "Engine: -3 dB from " + hz(f->three_db.low_hz) + " to " +
                            hz(f->three_db.high_hz) + " (designed " + hz(d.design_3db.low_hz) +
                            " to " + hz(d.design_3db.high_hz) + ")";
        // The ripple is that of the lossless design, so it is shown only for families that have
        // ripple.
        if (synthesis::has_ripple(s.family)) {
            shape += "; ripple " + db(f->ripple_db) + " (of the lossless design)";
        }
        lines.push_back(shape + ".");
        // Rounding is reported only for a lossy design; it is 0 otherwise.
        if (d.lossy()) {
            lines.push_back("Beyond the flat loss, the resonators' loss rounds the passband by " +
                            db(f->rounding_db) + " at most (engine).");
        }
    }
    return lines;
}

}  // namespace morvanex::lcfilter::designer
