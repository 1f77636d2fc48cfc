// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcfilter/designer/toroid/toroid.h"

#include <cmath>
#include <numbers>

#include "common/numbers.h"

namespace morvanex::lcfilter::designer {

namespace {

// AWG numbers grow as the wire thins, so wind() tries AWG 10 first and stops at the first gauge
// that fits, which gives the thickest wire; AWG 40 is the last one tried before the core is
// refused.
constexpr int kThickestAwg = 10;
constexpr int kThinnestAwg = 40;
constexpr double kEnamel = 1.08;

// The henries of one turn squared.
double per_turn_squared(const ToroidCore& core) {
    // Iron powder AL is µH per 100 turns, so one turn squared gives AL×1e-6/100² H; ferrite AL is
    // nH per turn squared, so AL×1e-9. For example, T-50-6 (AL 40) gives 4e-9 H per turn², and 19
    // turns give 361×4e-9 = 1.444 µH.
    return core.kind == CoreKind::IronPowder ? core.al * 1e-6 / 1e4 : core.al * 1e-9;
}

// The thickest wire whose turns, lying side by side round the inside, fit its circumference:
// the wires' centres run on a circle of the inner diameter less one wire.
double widest_fit_mm(const ToroidCore& core, int turns) {
    // N wires of diameter d laid on a circle of diameter D−d need N·d ≤ π(D−d), and solving for d
    // gives πD/(N+π). The caller must pass turns ≥ 1 so the divisor stays positive.
    return std::numbers::pi * core.inner_mm / (turns + std::numbers::pi);
}

}  // namespace

double toroid_inductance(const ToroidCore& core, double turns) {
    return per_turn_squared(core) * turns * turns;
}

double exact_turns(const ToroidCore& core, double henries) {
    // This inverts L = k·N², so N = √(L/k). Zero henries gives 0 turns and a negative value gives
    // NaN, so callers check the inductance first.
    return std::sqrt(henries / per_turn_squared(core));
}

int whole_turns(const ToroidCore& core, double henries) {
    // lround rounds halves away from zero, so 19.36 gives 19 and 19.5 gives 20. The floor of 1
    // keeps a very small inductance from rounding to no turns.
    return std::max(1, static_cast<int>(std::lround(exact_turns(core, henries))));
}

Wire awg_wire(int awg) {
    // AWG 36 is 0.127 mm, and each 39 gauges multiply the diameter by 92. For example, AWG 10
    // gives 0.127×92^(26/39) ≈ 2.59 mm bare.
    const double bare = 0.127 * std::pow(92.0, (36.0 - awg) / 39.0);
    return {awg, bare, bare * kEnamel};
}

std::variant<Winding, ToroidRefusal> wind(const ToroidCore& core, int turns, double henries_asked,
                                          double centre_hz) {
    // Refusing here, before widest_fit_mm, keeps its divisor turns+π away from zero and negative
    // values.
    if (turns < 1) return ToroidRefusal{"Turns: at least 1."};
    const double room = widest_fit_mm(core, turns);
    std::optional<Wire> fits;
    // The loop stops as soon as a wire fits, so the first (thickest) fitting gauge is the one
    // kept.
    for (int awg = kThickestAwg; awg <= kThinnestAwg && !fits; ++awg) {
        if (awg_wire(awg).enamelled_mm <= room) fits = awg_wire(awg);
    }
    if (!fits) {
        return ToroidRefusal{"Turns: " + std::to_string(turns) +
                             " turns do not lie in one layer on " + std::string(core.name) +
                             " even in AWG " + std::to_string(kThinnestAwg) +
                             " wire; choose a larger core."};
    }
    Winding w;
    // The Winding keeps only a pointer, so the core passed in must outlive the result.
    w.core = &core;
    w.turns = turns;
    // exact_turns is reckoned for the inductance asked, while henries comes from the whole turns.
    // The two differ by the rounding done in whole_turns or by the turns typed.
    w.exact_turns = exact_turns(core, henries_asked);
    w.henries = toroid_inductance(core, turns);
    w.wire = *fits;
    w.typical_q = typical_q(core, centre_hz);
    return w;
}

}  // namespace morvanex::lcfilter::designer
