// SPDX-License-Identifier: GPL-3.0-or-later
// Crystal ladders of every family against the family's own prototype, checked with the
// circuit engine: lossless crystals with and without holder capacitance, 4, 6 and 8 of them.
#include <gtest/gtest.h>

#include <cmath>

#include "xtal/ladder_design.h"
#include "xtal/s21_meter.h"

namespace morvanex::xtal {
namespace {

// A cheap 10 MHz microprocessor crystal.
Crystal crystal(double cp) {
    Crystal c;
    c.fs = 10e6;
    c.lm = 15e-3;
    c.cp = cp;
    return c;
}

struct Fit {
    double worst_db = 0;    // inside the passband, against the prototype
    double edge_error = 0;  // the 3 dB points against the design's, share of its width
};

// The ladder's loss against its prototype's on the ladder's own frequency scale, inside the
// prototype's passband (up to its first 1 dB point, where a hair of frequency is not yet
// tenths of a dB), and its 3 dB points against those the design states.
Fit fit(const LadderDesign& d, const Prototype& p) {
    S21Meter meter(d.circuit);
    Fit f;
    double reach = 0;
    while (reach < 1 && prototype_loss_db(p, reach + 0.005) < 1) reach += 0.005;
    const auto [low, high] = d.edges_at(reach);
    for (int i = 0; i <= 400; ++i) {
        const double hz = low + (high - low) * i / 400.0;
        const double omega = std::abs(d.prototype_omega(hz));
        f.worst_db = std::max(f.worst_db, std::abs(*meter.db(hz) + prototype_loss_db(p, omega)));
    }
    const auto [low3, high3] = d.edges_at(p.omega_3db);
    const double b3 = high3 - low3;
    // From just inside the design's 3 dB points: the minimum-loss form's ripple dips past
    // 3 dB further in.
    const auto [inner_low, inner_high] = d.edges_at(0.97 * p.omega_3db);
    const double measured_low = *crossing_hz(meter, -3.0103, inner_low, low3 - b3 / 2);
    const double measured_high = *crossing_hz(meter, -3.0103, inner_high, high3 + b3 / 2);
    f.edge_error = std::max(std::abs(measured_low - low3), std::abs(measured_high - high3)) / b3;
    return f;
}

TEST(CrystalLadder, KeepsEveryFamilysPassband) {
    for (Family family : kFamilies) {
        for (int order : {4, 6, 8}) {
            for (double cp : {0.0, 4e-12}) {
                const auto p = prototype(family, order, 0.5);
                ASSERT_TRUE(p) << family_name(family);
                LadderRequest r;
                r.crystals.assign(order, crystal(cp));
                r.prototype = *p;
                r.bandwidth_is = BandwidthIs::Passband;
                const double limit = max_bandwidth_hz(r);
                for (double share : {0.0003, 0.001}) {
                    r.bandwidth_hz = std::min(share * 10e6, 0.9 * limit);
                    const auto d = design_ladder(r);
                    ASSERT_TRUE(d) << family_name(family) << order << " " << cp;
                    const Fit f = fit(*d, *p);
                    SCOPED_TRACE(std::string(family_name(family)) + " n=" + std::to_string(order) +
                                 " cp=" + std::to_string(cp * 1e12) +
                                 " B=" + std::to_string(r.bandwidth_hz) +
                                 " limit=" + std::to_string(limit));
                    EXPECT_LT(f.worst_db, 0.05);
                    EXPECT_LT(f.edge_error, 0.01);
                    EXPECT_NEAR(d->edge_bandwidth_hz, r.bandwidth_hz, 1e-4 * r.bandwidth_hz);
                }
            }
        }
    }
}

}  // namespace
}  // namespace morvanex::xtal
