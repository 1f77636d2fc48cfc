// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/trials/summary.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace morvanex::trials {
namespace {

// Up to this many values (32 MB of doubles) every value is kept. 2000 trials over 2001 points,
// 4,002,000 values, are counted in bins instead.
constexpr std::size_t kMostKeptValues = 4000000;
constexpr int kBlockTrials = 512;  // rows a thread fills before it counts them under the lock

// The sorted finite values' percentile.
double sorted_percentile(const std::vector<double>& v, double share) {
    if (v.empty()) return NAN;
    // When share is 1, pos is size - 1, and the test below returns the last value rather than
    // reading past the end.
    const double pos = share * static_cast<double>(v.size() - 1);
    const auto i = static_cast<std::size_t>(pos);
    if (i + 1 >= v.size()) return v.back();
    return v[i] + (v[i + 1] - v[i]) * (pos - static_cast<double>(i));
}

}  // namespace

// `values` is taken by value, so the filtering and sorting leave the caller's vector as it was.
double percentile(std::vector<double> values, double share) {
    values.erase(
        std::remove_if(values.begin(), values.end(), [](double v) { return !std::isfinite(v); }),
        values.end());
    std::sort(values.begin(), values.end());
    return sorted_percentile(values, share);
}

Histogram histogram_of(const std::vector<double>& values, double least_width, int most_bins) {
    Histogram h;
    h.width = least_width;
    double low = INFINITY;
    double high = -INFINITY;
    for (double v : values) {
        if (!std::isfinite(v)) continue;
        low = std::min(low, v);
        high = std::max(high, v);
    }
    // Still true when no value is finite (low stays +inf). The histogram then has no counts and
    // keeps least_width as its width.
    if (!(low <= high)) return h;
    // Values from -0.3 to 7.9 with least width 0.5 and at most 10 bins give 8.2 / 0.5 = 16.4,
    // which is more than 10, so the width doubles to 1 (8.2 bins). The first edge is then -1, and
    // there are floor(8.9) + 1 = 9 bins.
    if (most_bins > 0) {
        while ((high - low) / h.width > most_bins) h.width *= 2;
    }
    h.first_edge = std::floor(low / h.width) * h.width;
    const int bins = std::max(1, static_cast<int>(std::floor((high - h.first_edge) / h.width)) + 1);
    h.counts.assign(static_cast<std::size_t>(bins), 0);
    for (double v : values) {
        if (!std::isfinite(v)) continue;
        // The clamp keeps a value whose division rounds past the last bin inside it.
        const int b =
            std::clamp(static_cast<int>(std::floor((v - h.first_edge) / h.width)), 0, bins - 1);
        ++h.counts[static_cast<std::size_t>(b)];
    }
    return h;
}

// Non-finite values count in the denominator, and they pass only if `passes` says so.
double share_passing(const std::vector<double>& values, const std::function<bool(double)>& passes) {
    if (values.empty()) return 0;
    const auto passed = std::count_if(values.begin(), values.end(), passes);
    return static_cast<double>(passed) / static_cast<double>(values.size());
}

// The choice between kept and binned values is made once, here. A negative trial count is taken as
// 0.
CurveSpread::CurveSpread(int trials, std::size_t points, CurveBins bins)
    : trials_(std::max(0, trials)),
      points_(points),
      bins_(bins),
      exact_(static_cast<std::size_t>(trials_) * points <= kMostKeptValues) {
    if (exact_) {
        values_.assign(static_cast<std::size_t>(trials_) * points_, NAN);
    } else {
        counts_.assign(points_ * static_cast<std::size_t>(bin_count()), 0);
        finite_.assign(points_, 0);
    }
}

// With the default bins this is (20 + 320) / 0.02 = 17000 bins per point.
int CurveSpread::bin_count() const {
    return std::max(1, static_cast<int>(std::lround((bins_.highest - bins_.lowest) / bins_.width)));
}

int CurveSpread::bin_of(double value) const {
    // Values at or below `lowest` go to bin 0. The negated tests also send NaN there instead of
    // converting it to int.
    if (!(value > bins_.lowest)) return 0;
    // Far beyond the top would not fit an int: the top bin.
    if (!(value < bins_.highest)) return bin_count() - 1;
    return std::min(static_cast<int>((value - bins_.lowest) / bins_.width), bin_count() - 1);
}

CurveSpread::Rows::Rows(CurveSpread& spread) : spread_(spread) {
    // When values are kept, rows point straight into values_. Different trials' rows never
    // overlap, so no lock is needed. Only binned runs buffer a block.
    if (!spread_.exact_) block_.resize(static_cast<std::size_t>(kBlockTrials) * spread_.points_);
}

CurveSpread::Rows::~Rows() {
    // The last partly filled block is counted here, so a binned curve holds every trial only once
    // all Rows have ended.
    if (in_block_ > 0) count_block();
}

double* CurveSpread::Rows::row(int trial) {
    if (spread_.exact_) {
        return spread_.values_.data() + static_cast<std::size_t>(trial) * spread_.points_;
    }
    // A full block is counted before it is reused. This is why a row must be filled before the
    // next row() call. The trial number is not used when binning.
    if (in_block_ == kBlockTrials) count_block();
    double* r = block_.data() + static_cast<std::size_t>(in_block_++) * spread_.points_;
    std::fill(r, r + spread_.points_, NAN);
    return r;
}

void CurveSpread::Rows::count_block() {
    // The lock is taken once per block of up to 512 trials, not once per value.
    const std::lock_guard lock(spread_.mutex_);
    const auto bins = static_cast<std::size_t>(spread_.bin_count());
    for (int i = 0; i < in_block_; ++i) {
        const double* r = block_.data() + static_cast<std::size_t>(i) * spread_.points_;
        for (std::size_t k = 0; k < spread_.points_; ++k) {
            if (!std::isfinite(r[k])) continue;
            ++spread_.counts_[k * bins + static_cast<std::size_t>(spread_.bin_of(r[k]))];
            ++spread_.finite_[k];
        }
    }
    in_block_ = 0;
}

double CurveSpread::binned_percentile(std::size_t point, double share) const {
    const long long total = finite_[point];
    if (total == 0) return NAN;
    const std::uint32_t* counts = counts_.data() + point * static_cast<std::size_t>(bin_count());
    // The value's place among the sorted ones, counted from the bins' lower edges.
    const double pos = share * static_cast<double>(total - 1) + 0.5;
    long long below = 0;
    for (int b = 0; b < bin_count(); ++b) {
        // pos is at least 0.5, so a bin is chosen only when it holds values, and the division
        // below never divides by zero.
        if (below + counts[b] >= pos) {
            const double within = (pos - static_cast<double>(below)) / counts[b];
            return bins_.lowest + bins_.width * (b + within);
        }
        below += counts[b];
    }
    return bins_.highest;
}

std::vector<double> CurveSpread::curve(double share) const {
    std::vector<double> curve(points_);
    std::vector<double> column;
    // One column buffer, sized for all trials, is reused for every point.
    column.reserve(static_cast<std::size_t>(trials_));
    for (std::size_t k = 0; k < points_; ++k) {
        if (!exact_) {
            curve[k] = binned_percentile(k, share);
            continue;
        }
        column.clear();
        // Values are kept trial-major, so each point's column is gathered with a stride of
        // points_, leaving out trials without a finite value there.
        for (int t = 0; t < trials_; ++t) {
            const double v = values_[static_cast<std::size_t>(t) * points_ + k];
            if (std::isfinite(v)) column.push_back(v);
        }
        std::sort(column.begin(), column.end());
        curve[k] = sorted_percentile(column, share);
    }
    return curve;
}

}  // namespace morvanex::trials
