// SPDX-License-Identifier: GPL-3.0-or-later
// A measured batch of crystals: one a line, "fs, Lm or Cm, Cp, Rm", every figure but fs
// optional (an empty cell), values with SI suffixes and units ("4.9152MHz, 95mH, 4.2p, 12").
// A first line of names ("fs,lm,cp,rm", in any order, "cm" for Cm) says which column is which;
// blank lines and lines from "#" are skipped. A batch with any bad line is refused whole,
// naming the line and why.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "xtal/crystal.h"

namespace morvanex::xtal {

struct BatchCrystal {
    double fs = 0;
    std::optional<double> lm;  // a Cm given is kept as the Lm it makes at fs
    std::optional<double> cp;
    std::optional<double> rm;
};
using Batch = std::vector<BatchCrystal>;

constexpr std::size_t kMaxBatch = 500;

struct BatchRefusal {
    int line = 0;  // from 1, as an editor counts
    std::string why;
    std::string message() const;  // "Line 4: ..."
};

std::variant<Batch, BatchRefusal> parse_batch(std::string_view text);

// Each crystal with its own figures where measured and the batch's average where not (the
// fallback's where no crystal of the batch has that figure).
std::vector<Crystal> filled_batch(const Batch& batch, const Crystal& fallback);

}  // namespace morvanex::xtal
