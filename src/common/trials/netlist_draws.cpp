// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/trials/netlist_draws.h"

#include <algorithm>
#include <string_view>
#include <type_traits>
#include <variant>

namespace morvanex::trials {
namespace {

// Picks a resistor whose name is longer than the suffix and ends in "_loss"; a resistor named just
// "_loss" (5 characters, not more than 5) is drawn as an ordinary resistor.
bool is_loss(const circuit::Element& part) {
    const std::string_view name = circuit::name_of(part);
    return std::holds_alternative<circuit::Resistor>(part) && name.size() > 5 &&
           name.substr(name.size() - 5) == "_loss";
}

}  // namespace

// The loss rule is added first, so it wins over every rule a caller adds with with_rule; its empty
// body leaves the trial's part untouched and takes no draw from the generator.
NetlistDraw::NetlistDraw(PartTolerances tolerances) : tolerances_(tolerances) {
    with_rule(is_loss, [](const circuit::Element&, circuit::Element&, Generator&) {});
}

// Returns this draw, so that calls chain; rules are tried in the order they were added.
NetlistDraw& NetlistDraw::with_rule(Picks picks, Rule rule) {
    rules_.emplace_back(std::move(picks), std::move(rule));
    return *this;
}

void NetlistDraw::draw_part(const circuit::Element& nominal, circuit::Element& trial,
                            Generator& g) const {
    // The first rule that picks the part draws it and ends the search; neither later rules nor the
    // kind's tolerance apply to it.
    for (const auto& [picks, rule] : rules_) {
        if (picks(nominal)) {
            rule(nominal, trial, g);
            return;
        }
    }
    std::visit(
        [&](const auto& part) {
            using T = std::decay_t<decltype(part)>;
            // A trial part of another kind than the nominal gets nothing. Kinds other than the
            // four below are left as they are and take no draw.
            auto* drawn = std::get_if<T>(&trial);
            if (!drawn) return;
            if constexpr (std::is_same_v<T, circuit::Resistor>) {
                drawn->ohms = part.ohms * tolerances_.resistor.factor(g);
            } else if constexpr (std::is_same_v<T, circuit::Capacitor>) {
                drawn->farads = part.farads * tolerances_.capacitor.factor(g);
            } else if constexpr (std::is_same_v<T, circuit::Inductor>) {
                drawn->henries = part.henries * tolerances_.inductor.factor(g);
            } else if constexpr (std::is_same_v<T, circuit::CoupledInductors>) {
                // Each winding takes a draw of its own, first henries1, then henries2. Every
                // factor() call uses one or more generator outputs, so adding or reordering draws
                // changes the values of all later parts of the trial.
                drawn->henries1 = part.henries1 * tolerances_.inductor.factor(g);
                drawn->henries2 = part.henries2 * tolerances_.inductor.factor(g);
            }
        },
        nominal);
}

void NetlistDraw::draw_parts(const circuit::Netlist& nominal, std::size_t count,
                             circuit::Netlist& trial, Generator& g) const {
    // The shortest of the three bounds wins: a count of 10 over 7 nominal parts draws those 7.
    const std::size_t n = std::min({count, nominal.elements.size(), trial.elements.size()});
    for (std::size_t k = 0; k < n; ++k) draw_part(nominal.elements[k], trial.elements[k], g);
}

// Follows the same kinds as draw_part, but copies the values unscaled.
void copy_part_values(const circuit::Element& from, circuit::Element& to) {
    std::visit(
        [&](const auto& part) {
            using T = std::decay_t<decltype(part)>;
            auto* into = std::get_if<T>(&to);
            if (!into) return;
            if constexpr (std::is_same_v<T, circuit::Resistor>) {
                into->ohms = part.ohms;
            } else if constexpr (std::is_same_v<T, circuit::Capacitor>) {
                into->farads = part.farads;
            } else if constexpr (std::is_same_v<T, circuit::Inductor>) {
                into->henries = part.henries;
            } else if constexpr (std::is_same_v<T, circuit::CoupledInductors>) {
                into->henries1 = part.henries1;
                into->henries2 = part.henries2;
            }
        },
        from);
}

}  // namespace morvanex::trials
