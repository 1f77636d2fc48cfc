// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcfilter/designer/coupled/coupled_figures.h"

#include <algorithm>
#include <cmath>

#include "common/circuit/ac_system.h"

namespace morvanex::lcfilter::designer {

namespace {

// Points run across the passband with both edges included.
constexpr int kPassbandPoints = 161;

// Loss (dB below the available power) of a driven filter at f, its matrices stamped once.
class Loss {
  public:
    explicit Loss(const circuit::FilterCircuit& c)
        : driven_(circuit::driven(c)),
          system_(circuit::AcSystem::of(driven_.netlist)),
          offset_db_(-20 * std::log10(2 * std::sqrt(c.terminations.source_ohms /
                                                    c.terminations.load_ohms))) {}

    // Fails where the system could not be stamped, the solve fails, or the gain is zero or NaN;
    // the system is mutable because solve changes it from a const method.
    std::optional<double> at(double hz) const {
        if (!system_ || !system_->solve(hz)) return std::nullopt;
        const double gain = circuit::solved_gain(*system_, driven_).magnitude;
        if (!(gain > 0)) return std::nullopt;
        return offset_db_ - 20 * std::log10(gain);
    }

  private:
    circuit::DrivenCircuit driven_;
    mutable std::optional<circuit::AcSystem> system_;
    double offset_db_;
};

// The frequency between `inside` (loss below `level`) and `outside` (above) where the loss is
// `level`.
std::optional<double> crossing(const Loss& loss, double inside, double outside, double level) {
    for (int i = 0; i < 36; ++i) {
        // Bisects on a log scale with the geometric midpoint; both frequencies must be positive,
        // and the inside end keeps the loss below the level.
        const double mid = std::sqrt(inside * outside);
        const auto l = loss.at(mid);
        if (!l) return std::nullopt;
        (*l < level ? inside : outside) = mid;
    }
    return std::sqrt(inside * outside);
}

}  // namespace

std::optional<CoupledFigures> coupled_figures(const CoupledSettings& s, const CoupledDesign& d) {
    if (d.refusal) return std::nullopt;
    // Without a twin, the lossy circuit stands in for it, so the ripple is the lossy circuit's own
    // and rounding stays 0.
    const bool twin = !d.lossless.netlist.elements.empty();
    const Loss lossy(d.circuit), plain(twin ? d.lossless : d.circuit);
    CoupledFigures f;
    const auto centre = lossy.at(s.center_hz);
    const auto centre_plain = plain.at(s.center_hz);
    if (!centre || !centre_plain) return std::nullopt;
    f.centre_loss_db = *centre;

    // The passband edges lie at prototype Omega ±1.
    const double low = d.map.hz_at(-1), high = d.map.hz_at(1);
    double least = 1e300, best_hz = s.center_hz, most_plain = -1e300, least_plain = 1e300;
    for (int i = 0; i < kPassbandPoints; ++i) {
        const double hz = low + (high - low) * i / (kPassbandPoints - 1);
        const auto l = lossy.at(hz);
        const auto p = plain.at(hz);
        if (!l || !p) return std::nullopt;
        if (*l < least) {
            least = *l;
            best_hz = hz;
        }
        most_plain = std::max(most_plain, *p);
        least_plain = std::min(least_plain, *p);
        if (d.lossy() && twin) {
            // Rounding is the lossy shape's largest departure from the lossless one, each taken
            // relative to its own centre loss.
            f.rounding_db =
                std::max(f.rounding_db, std::fabs((*l - *centre) - (*p - *centre_plain)));
        }
    }
    f.least_loss_db = least;
    f.ripple_db = most_plain - least_plain;

    // Far enough out that every family has lost more than 3 dB below its best.
    const double reach = 4 * std::max(1.0, d.edge_omega);
    const double far_low = d.map.hz_at(-reach);
    // The far upper search end falls back to four times the centre once w' × reach reaches 1.
    const double far_high = d.map.width * reach < 1 ? d.map.hz_at(reach) : 4 * s.center_hz;
    // The level is 3.01 dB above the least passband loss, searched outward from the frequency of
    // least loss.
    const double level = least + 10 * std::log10(2.0);
    const auto lo = crossing(lossy, best_hz, far_low, level);
    const auto hi = crossing(lossy, best_hz, far_high, level);
    if (!lo || !hi) return std::nullopt;
    f.three_db = {*lo, *hi};
    return f;
}

}  // namespace morvanex::lcfilter::designer
