// SPDX-License-Identifier: GPL-3.0-or-later
#include "xtal/placing.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "common/circuit/ac_system.h"

namespace morvanex::xtal {

namespace {

std::optional<Placement> designed(const std::vector<Crystal>& batch, const LadderRequest& request,
                                  std::vector<int> picks) {
    LadderRequest r = request;
    r.crystals.clear();
    for (int i : picks) r.crystals.push_back(batch[static_cast<std::size_t>(i)]);
    auto d = design_ladder(r);
    if (!d) return std::nullopt;
    Placement p;
    p.design = std::move(*d);
    for (int i = 0; i < static_cast<int>(batch.size()); ++i)
        if (std::find(picks.begin(), picks.end(), i) == picks.end()) p.left_over.push_back(i);
    p.picks = std::move(picks);
    return p;
}

bool better(const Placement& a, const Placement& b) {
    if (a.design.trims() != b.design.trims()) return a.design.trims() < b.design.trims();
    return trim_reactance(a.design) < trim_reactance(b.design);
}

// The frequency at which a crystal's mesh resonates with `need` ohms of series capacitance
// at the centre and no trim.
double untrimmed_mesh_hz(const Crystal& c, double need) {
    double w = circuit::angular_frequency(c.fs);
    for (int i = 0; i < 6; ++i) {
        const double xm = need / (1 + w * c.cp * need);
        w = (xm + std::sqrt(xm * xm + 4 * c.lm / c.cm())) / (2 * c.lm);
    }
    return w / circuit::angular_frequency(1);
}

struct Candidate {
    double cost = INFINITY;
    std::vector<int> picks;
};

}  // namespace

double trim_reactance(const LadderDesign& d) {
    double sum = 0;
    for (const Mesh& m : d.meshes)
        if (std::isfinite(m.trim_farads))
            sum += 1 / (circuit::angular_frequency(d.mesh_hz) * m.trim_farads);
    return sum;
}

std::optional<Placement> measured_order(const std::vector<Crystal>& batch,
                                        const LadderRequest& request) {
    const std::size_t n = request.crystals.size();
    if (batch.size() < n) return std::nullopt;
    std::vector<int> picks(n);
    std::iota(picks.begin(), picks.end(), 0);
    return designed(batch, request, picks);
}

std::optional<Placement> place_batch(const std::vector<Crystal>& batch,
                                     const LadderRequest& request) {
    const std::size_t n = request.crystals.size();
    const std::size_t m = batch.size();
    if (m < n || n < 2) return std::nullopt;
    // The pull of each position, from the same ladder of the batch's average crystal.
    Crystal average{};
    for (const Crystal& c : batch) {
        average.fs += c.fs / static_cast<double>(m);
        average.lm += c.lm / static_cast<double>(m);
        average.cp += c.cp / static_cast<double>(m);
    }
    LadderRequest r = request;
    r.crystals.assign(n, average);
    const auto typical = design_ladder(r);
    if (!typical) return std::nullopt;
    // Where each crystal's mesh would sit untrimmed at each position: its crystal against the
    // coupling capacitors' reactance there (as the typical ladder has them).
    const double w0 = circuit::angular_frequency(typical->mesh_hz);
    std::vector<double> need(n, 0);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const double x = 1 / (w0 * typical->coupling_farads[i]);
        need[i] += x;
        need[i + 1] += x;
    }
    std::vector<double> untrimmed(m * n);  // [j * n + i]
    for (std::size_t j = 0; j < m; ++j)
        for (std::size_t i = 0; i < n; ++i)
            untrimmed[j * n + i] = untrimmed_mesh_hz(batch[j], need[i]);
    const double tolerance = kUntrimmedShare * typical->edge_bandwidth_hz;

    // For each level the meshes could be tuned to (one crystal's untrimmed mesh at one
    // position), the crystals that sit on it within the tolerance are placed first, closest
    // first, then the positions left get the crystals that need the least trim. A crystal
    // whose mesh would sit above the level would become the highest: not taken there.
    constexpr double kTrimCost = 1e9;  // a trim counts before any size
    std::vector<Candidate> candidates;
    struct Pair {
        double gap;
        std::size_t j, i;
    };
    std::vector<Pair> pairs;
    pairs.reserve(m * n);
    for (double level : untrimmed) {
        pairs.clear();
        for (std::size_t j = 0; j < m; ++j)
            for (std::size_t i = 0; i < n; ++i) {
                const double gap = level - untrimmed[j * n + i];
                if (gap >= -tolerance) pairs.push_back({std::max(gap, 0.0), j, i});
            }
        std::sort(pairs.begin(), pairs.end(),
                  [](const Pair& a, const Pair& b) { return a.gap < b.gap; });
        Candidate c;
        c.picks.assign(n, -1);
        c.cost = 0;
        std::vector<char> used(m, 0);
        std::size_t filled = 0;
        for (const Pair& p : pairs) {
            if (used[p.j] || c.picks[p.i] >= 0) continue;
            used[p.j] = 1;
            c.picks[p.i] = static_cast<int>(p.j);
            c.cost += p.gap > tolerance ? kTrimCost + p.gap : 0;
            if (++filled == n) break;
        }
        if (filled == n) candidates.push_back(std::move(c));
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.cost < b.cost; });
    std::optional<Placement> best;
    // The estimate is good to a few hertz; the best few are designed in full.
    for (std::size_t i = 0; i < std::min<std::size_t>(8, candidates.size()); ++i) {
        auto p = designed(batch, request, candidates[i].picks);
        if (p && (!best || better(*p, *best))) best = std::move(p);
    }
    // Never worse than taking them as measured.
    if (auto plain = measured_order(batch, request); plain && (!best || better(*plain, *best)))
        best = std::move(plain);
    return best;
}

}  // namespace morvanex::xtal
