// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcfilter/synthesis/real_ladder.h"

#include <string_view>
#include <type_traits>
#include <variant>

#include "common/circuit/ac_solve.h"
#include "lcfilter/synthesis/synthesis.h"

namespace morvanex::lcfilter::synthesis {

namespace {

using circuit::Capacitor;
using circuit::FilterCircuit;
using circuit::Inductor;
using circuit::kGround;
using circuit::Node;

// One normalised element as the real parts it becomes: one part (lowpass, highpass), or two
// in series (a bandpass inductor) or in parallel (a bandpass capacitor).
struct OnePort {
    // Single uses only `first` and leaves `second` empty. Series places `first` from one node to a
    // new middle node and `second` from there on. Parallel places both across the same two nodes.
    enum class Shape { Single, Series, Parallel };
    Shape shape = Shape::Single;
    Part first, second;
};

// Scales each normalised element by the source resistance R and the angular frequency w. In the
// lowpass, L becomes L R / w and C becomes C / (w R). The highpass turns each element into the
// other kind with the inverse value. In the bandpass, w comes from the bandwidth and each scaled
// part gets a partner that resonates with it at the centre.
class Transform {
  public:
    explicit Transform(const Scaling& s) : s_(s) {
        const bool bandpass = s.response == ResponseType::Bandpass;
        // The engine's angular frequency, so that a part meant for f resonates at f there.
        w_ = circuit::angular_frequency(bandpass ? s.bandwidth_hz : s.pass_edge_hz);
        // The square of the centre's angular frequency. It is zero outside the bandpass, where
        // only the bandpass branches would read it.
        w0_squared_ = bandpass ? circuit::angular_frequency(s.center_hz) *
                                     circuit::angular_frequency(s.center_hz)
                               : 0;
    }

    // A normalised inductor (henries) at position k; `suffix` names the parts of a position
    // that holds two.
    OnePort inductor(double l, int k, std::string_view pair_suffix) const {
        const double r = s_.source_ohms;
        switch (s_.response) {
            case ResponseType::Lowpass:
                // For example, a normalised l = 2 at r = 50 ohms gives 100 / w henries.
                return single(ind(k, "", l * r / w_));
            case ResponseType::Highpass:
                return single(cap(k, "", 1 / (w_ * l * r)));
            case ResponseType::Bandpass:
                break;
        }
        // The capacitor's value 1 / (w0^2 L) makes L C = 1 / w0^2, so the series pair resonates at
        // the geometric centre.
        const double series_l = l * r / w_;
        return {OnePort::Shape::Series, ind(k, pair_suffix, series_l),
                cap(k, pair_suffix, 1 / (w0_squared_ * series_l))};
    }

    OnePort capacitor(double c, int k, std::string_view pair_suffix) const {
        const double r = s_.source_ohms;
        switch (s_.response) {
            case ResponseType::Lowpass:
                return single(cap(k, "", c / (w_ * r)));
            case ResponseType::Highpass:
                return single(ind(k, "", r / (w_ * c)));
            case ResponseType::Bandpass:
                break;
        }
        // Same tuning as the inductor, but for a pair in parallel: C L = 1 / w0^2.
        const double parallel_c = c / (w_ * r);
        return {OnePort::Shape::Parallel, cap(k, pair_suffix, parallel_c),
                ind(k, pair_suffix, 1 / (w0_squared_ * parallel_c))};
    }

  private:
    // The name is the position followed by the suffix, so k = 3 with "s" gives "C3s", and an empty
    // suffix gives "C3".
    static Part cap(int k, std::string_view suffix, double farads) {
        return {"C" + std::to_string(k) + std::string(suffix), Part::Kind::Capacitor, farads};
    }
    static Part ind(int k, std::string_view suffix, double henries) {
        return {"L" + std::to_string(k) + std::string(suffix), Part::Kind::Inductor, henries};
    }
    static OnePort single(Part p) { return {OnePort::Shape::Single, std::move(p), {}}; }

    Scaling s_;
    double w_ = 1;
    double w0_squared_ = 0;
};

class Builder {
  public:
    explicit Builder(FilterCircuit& c) : c_(c) {}

    void place(const Part& p, Node a, Node b) {
        if (p.kind == Part::Kind::Capacitor) {
            c_.add(p.name, Capacitor{a, b, p.value});
        } else {
            c_.add(p.name, Inductor{a, b, p.value});
        }
    }

    void place(const OnePort& o, Node a, Node b) {
        switch (o.shape) {
            case OnePort::Shape::Single:
                place(o.first, a, b);
                return;
            case OnePort::Shape::Series: {
                // The node between the two series parts is named after the first part, for example
                // "mL2s".
                const Node middle = c_.netlist.add_node("m" + o.first.name);
                place(o.first, a, middle);
                place(o.second, middle, b);
                return;
            }
            case OnePort::Shape::Parallel:
                place(o.first, a, b);
                place(o.second, a, b);
                return;
        }
    }

    Node node(const std::string& name) { return c_.netlist.add_node(name); }

  private:
    FilterCircuit& c_;
};

}  // namespace

Scaling scaling_of(const Settings& s) {
    return {s.response, s.pass_edge_hz, s.center_hz, s.bandwidth_hz, s.source_ohms};
}

// Walks the branches in prototype order, k from 1. `node` tracks the current series node, starting
// at "in". The load termination is the ladder's normalised load times the source resistance.
FilterCircuit ladder_circuit(const NormalizedLadder& ladder, const Scaling& scaling) {
    FilterCircuit c;
    c.terminations = {scaling.source_ohms, ladder.load * scaling.source_ohms};
    const Transform t(scaling);
    Builder b(c);
    Node node = c.in = b.node("in");
    for (int k = 1; k <= ladder.order(); ++k) {
        const Branch& branch = ladder.branches[static_cast<std::size_t>(k - 1)];
        // Only a resonant branch in a bandpass needs suffixes. There its inductor yields Lk and
        // Ck, and so does its capacitor, so without the "s" and "p" the four parts would share two
        // names.
        const bool two = branch.resonant() && scaling.response == ResponseType::Bandpass;
        // The lambdas call the Transform only for the elements that the branch kind below actually
        // places.
        const auto l = [&] { return t.inductor(branch.inductance, k, two ? "s" : ""); };
        const auto cap = [&] { return t.capacitor(branch.capacitance, k, two ? "p" : ""); };
        // A series arm runs to a new node, a shunt arm to ground.
        const Node from = node;
        const Node to = branch.in_series_arm() ? b.node("n" + std::to_string(k)) : kGround;
        switch (branch.kind) {
            case Branch::Kind::ShuntCapacitor:
                b.place(cap(), from, to);
                break;
            case Branch::Kind::SeriesInductor:
                b.place(l(), from, to);
                break;
            // A series tank puts the inductor and the capacitor in parallel between the same two
            // nodes.
            case Branch::Kind::SeriesTank:
                b.place(l(), from, to);
                b.place(cap(), from, to);
                break;
            // A shunt resonator puts the inductor and the capacitor in series through node "r"+k
            // down to ground.
            case Branch::Kind::ShuntResonator: {
                const Node middle = b.node("r" + std::to_string(k));
                b.place(l(), from, middle);
                b.place(cap(), middle, to);
                break;
            }
        }
        // Shunt arms hang off the current node. Only a series arm moves the ladder on to its new
        // node.
        if (branch.in_series_arm()) node = to;
    }
    c.out = node;
    // The last series node is renamed "out". When no branch is a series arm, this is the input
    // node itself.
    c.netlist.node_names[static_cast<std::size_t>(node)] = "out";
    return c;
}

// Keeps only capacitors and inductors, in element order. Elements of any other kind are skipped.
std::vector<Part> parts_of(const FilterCircuit& c) {
    std::vector<Part> parts;
    for (std::size_t i = 0; i < c.netlist.elements.size(); ++i) {
        std::visit(
            [&](const auto& e) {
                using E = std::decay_t<decltype(e)>;
                if constexpr (std::is_same_v<E, Capacitor>) {
                    parts.push_back({e.name, Part::Kind::Capacitor, e.farads});
                } else if constexpr (std::is_same_v<E, Inductor>) {
                    parts.push_back({e.name, Part::Kind::Inductor, e.henries});
                }
            },
            c.netlist.elements[i]);
    }
    return parts;
}

// Refusals are checked in this order: the fields, then the synthesis, then each part's value. A
// part out of range returns a fresh RealLadder holding only the refusal and the name of the first
// failing part, with no prototype, circuit or parts.
RealLadder design(const Settings& s) {
    RealLadder d;
    d.refusal = field_refusal(s);
    if (d.refusal != Refusal::None) return d;
    Synthesis synthesis = synthesize(prototype_request(s));
    d.refusal = synthesis.refusal;
    if (d.refusal != Refusal::None) return d;
    d.prototype = std::move(synthesis.ladder);
    d.circuit = ladder_circuit(d.prototype, scaling_of(s));
    d.parts = parts_of(d.circuit);
    for (const Part& p : d.parts) {
        if (!ranges::part_value_in_range(p.value)) {
            RealLadder refused;
            refused.refusal = Refusal::PartOutOfRange;
            refused.part_out_of_range = p.name;
            return refused;
        }
    }
    return d;
}

}  // namespace morvanex::lcfilter::synthesis
