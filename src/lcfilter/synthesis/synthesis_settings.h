// SPDX-License-Identifier: GPL-3.0-or-later
// What an LC ladder synthesis is asked for: the family of its response, its order, ripple and
// stopband, its terminations and the form of its first element, and where it goes (lowpass,
// highpass or bandpass at real frequencies and resistances). check() says which refusal
// applies, the way the LC window's settings do, and for the families and terminations that
// cannot be a ladder it names the alternatives nearest to what was asked.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "common/design_ranges.h"

namespace morvanex::lcfilter::synthesis {

enum class Family { Butterworth, Chebyshev, Bessel, Elliptic, Gaussian, Legendre };
constexpr std::array<Family, 6> kFamilies{Family::Butterworth, Family::Chebyshev, Family::Bessel,
                                          Family::Elliptic,    Family::Gaussian,  Family::Legendre};
std::string_view family_name(Family family);

constexpr int kMinOrder = 2;
constexpr int kMaxOrder = 15;
constexpr int kMaxEllipticOrder = 11;
int max_order(Family family);

constexpr double kMinRippleDb = 0.001;
constexpr double kMaxRippleDb = 3;
// Beyond this a stopband figure means nothing a ladder of real parts can hold.
constexpr double kMaxAttenuationDb = 300;

// What a ladder of real parts is designed for: the program's frequencies and terminations
// (common/design_ranges.h), the load within a factor of 1000 of the source, and parts whose
// values the SI prefixes can write (from 0.001 pF or pH up to below 1000 GF or GH): a design
// beyond them is an absurd value taken as a design.
constexpr double kMaxLoadRatio = 1000;

// Whether the ripple (Chebyshev, elliptic) and the stopband (elliptic) are read.
bool has_ripple(Family family);
bool has_stopband(Family family);

// The element next to the source, in the lowpass. For an odd order the shunt capacitor first
// gives the ladder with the fewer inductors, the series inductor first the one with fewer
// capacitors. The highpass swaps the kinds (a shunt inductor or a series capacitor first),
// the bandpass makes each a resonator.
enum class FirstElement { ShuntCapacitor, SeriesInductor };

// Even-order Chebyshev and elliptic ladders. Plain: the response the family is known by
// (the elliptic one with its highest transmission zero moved to infinity); at DC it sits at
// the bottom of the ripple, which only unequal terminations can give. Modified: the lowest
// reflection zero moved to DC, so that it passes DC whole and works between equal ones.
// Other families and odd orders read no form.
enum class EvenOrderForm { Plain, Modified };

// The elliptic stopband is given by its attenuation (the edge follows) or by its edge.
enum class StopbandGiven { Attenuation, Edge };

enum class ResponseType { Lowpass, Highpass, Bandpass };

// The normalised lowpass: passband edge at 1 rad/s (the ripple edge of an equal-ripple
// family, the 3 dB point of the others), source 1 ohm.
struct PrototypeRequest {
    Family family = Family::Chebyshev;
    int order = 5;
    double ripple_db = 0.1;
    StopbandGiven stopband_given = StopbandGiven::Attenuation;
    double stop_attenuation_db = 50;
    double stop_edge = 2;   // rad/s, over the passband edge
    double load_ratio = 1;  // load over source resistance
    FirstElement first_element = FirstElement::ShuntCapacitor;
    EvenOrderForm even_form = EvenOrderForm::Plain;
};

// Why a synthesis is refused, in the order the checks are made; the first that applies wins.
enum class Refusal {
    None,
    OrderOutOfRange,   // 2 to 15, elliptic 2 to 11
    RippleOutOfRange,  // outside 0.001 to 3 dB, or not a number
    // A stopband attenuation at or below the ripple, or above 300 dB or not finite: given, or
    // (with the edge given) what the edge makes of the order and ripple.
    AttenuationNotAboveRipple,
    AttenuationTooHigh,
    StopEdgeNotBeyondPassEdge,  // lowpass: at or below; highpass: at or above; bandpass:
                                // a stopband width at or below the passband width
    ResistanceNotPositive,      // a source or load zero, negative or not finite
    FrequencyNotPositive,       // an edge, centre or width zero, negative or not finite
    ResistanceOutOfRange,       // a source or load outside 0.1 ohm to 1 megohm
    LoadRatioOutOfRange,        // a load more than 1000 times the source, or less than 1/1000
    FrequencyOutOfRange,        // an edge, centre, width or stop edge outside 1 Hz to 10 GHz
    // An even-order plain Chebyshev or elliptic ladder passes DC at the bottom of its ripple:
    // its load must be at least as far from the source as that loss asks (equal ones never).
    LoadTooCloseToSource,
    // An even-order ladder with unequal terminations: a series inductor first needs the
    // larger resistance at the load, a shunt capacitor first the smaller.
    LoadOnOtherSide,
    // No order of taking the transmission zeros gives a ladder of positive elements ending in
    // the load asked: an elliptic response whose stopband lies too close to its passband for
    // its order and ripple (20 dB beyond a 0.001 dB ripple at order 7, say) asks for a
    // negative inductance somewhere along the ladder.
    NoPositiveLadder,
    // The ladder made real asks for a part below 0.001 pF (or pH) or from 1000 GF (or GH) up:
    // a bandwidth far too narrow for its centre, say.
    PartOutOfRange,
};

using ranges::frequency_in_range;
using ranges::resistance_in_range;

struct Settings {
    Family family = Family::Chebyshev;
    int order = 5;
    double ripple_db = 0.1;
    StopbandGiven stopband_given = StopbandGiven::Attenuation;
    double stop_attenuation_db = 50;
    ResponseType response = ResponseType::Lowpass;
    double pass_edge_hz = 7.3e6;  // lowpass, highpass: the passband edge
    double center_hz = 7.1e6;     // bandpass: the (geometric) centre ...
    double bandwidth_hz = 200e3;  // ... and the passband width
    // Elliptic with the edge given. Lowpass: above the passband edge; highpass: below it;
    // bandpass: the width of the stopband around the centre, wider than the passband.
    double stop_edge_hz = 14.6e6;
    double source_ohms = 50;
    double load_ohms = 50;
    FirstElement first_element = FirstElement::ShuntCapacitor;
    EvenOrderForm even_form = EvenOrderForm::Plain;

    Refusal check() const;
};

// The normalised lowpass of settings whose fields up to the frequencies pass check().
PrototypeRequest prototype_request(const Settings& s);

// The refusal of the settings' fields themselves: check() without asking whether the ladder
// can be built.
Refusal field_refusal(const Settings& s);

// The refusal of a prototype's own ranges (order, ripple, stopband, load ratio), before any
// synthesis; synthesize() adds the refusals of what cannot be a ladder.
Refusal range_refusal(const PrototypeRequest& p);

// For settings refused as LoadTooCloseToSource or LoadOnOtherSide: the realizable settings
// that differ from them in one choice (the modified even-order form, the load the ladder
// needs, the other first element), nearest first. For an elliptic ladder refused as
// NoPositiveLadder: the least stopband attenuation (or the nearest stopband edge, when the
// edge is given) that makes it one. Empty for any other refusal.
std::vector<Settings> realizable_alternatives(const Settings& s);

}  // namespace morvanex::lcfilter::synthesis
