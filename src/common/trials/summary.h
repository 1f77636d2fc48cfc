// SPDX-License-Identifier: GPL-3.0-or-later
// What a run of trials comes to: the share that passed, a histogram of one figure per trial,
// and percentile curves of a figure per trial and per frequency. One percentile rule for
// every run: the value `share` of the way up the sorted finite values, interpolated between
// neighbours (the median of 1, 2, 3, 4 is 2.5). A trial without a finite figure somewhere (no
// solution there) does not count there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace morvanex::trials {

// The percentile of `values` by the rule above; NaN when none is finite.
double percentile(std::vector<double> values, double share);

// Finite values counted in bins of `width` from `first_edge` up.
struct Histogram {
    double first_edge = 0;
    double width = 0.5;
    std::vector<int> counts;
};

// Bins of `least_width`, their edges on its multiples, doubled while there would be more than
// `most_bins` (0: no limit). Empty when no value is finite.
Histogram histogram_of(const std::vector<double>& values, double least_width, int most_bins = 0);

// The share of `values` (0..1) that `passes`; 0 for none.
double share_passing(const std::vector<double>& values, const std::function<bool(double)>& passes);

// Where percentile curves count their values once a run is too large to keep them all: bins
// of `width` from `lowest` to `highest` (values beyond go to the end bins).
struct CurveBins {
    double lowest = -320;
    double highest = 20;
    double width = 0.02;
};

// A figure per trial at each of `points` frequencies, and its percentile curves. Up to 4
// million values they are kept and the curves are exact; beyond, each point's values are
// counted in bins, so that a million trials need megabytes, not gigabytes, and the curves lie
// within a bin's width of the exact ones (interpolated within their bin).
class CurveSpread {
  public:
    CurveSpread(int trials, std::size_t points, CurveBins bins = {});
    CurveSpread(const CurveSpread&) = delete;
    CurveSpread& operator=(const CurveSpread&) = delete;

    // One thread's writing: row(trial) gives `points` values (NaN to start with) for the
    // trial to fill; a row is taken before the next row() or the Rows' end.
    class Rows {
      public:
        explicit Rows(CurveSpread& spread);
        ~Rows();
        Rows(const Rows&) = delete;
        Rows& operator=(const Rows&) = delete;
        double* row(int trial);

      private:
        void count_block();
        CurveSpread& spread_;
        std::vector<double> block_;
        int in_block_ = 0;
    };
    // Rows for a thread; made and ended on that thread.
    std::unique_ptr<Rows> rows() { return std::make_unique<Rows>(*this); }

    // The curve of percentile `share` (0..1), one value per point.
    std::vector<double> curve(double share) const;
    bool exact() const { return exact_; }

  private:
    int bin_count() const;
    int bin_of(double value) const;
    double binned_percentile(std::size_t point, double share) const;

    int trials_;
    std::size_t points_;
    CurveBins bins_;
    bool exact_;
    std::vector<double> values_;         // exact: trial-major
    std::vector<std::uint32_t> counts_;  // binned: point-major
    std::vector<std::uint32_t> finite_;  // binned: finite values per point
    std::mutex mutex_;
};

}  // namespace morvanex::trials
