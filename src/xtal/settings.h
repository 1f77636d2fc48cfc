// SPDX-License-Identifier: GPL-3.0-or-later
// What the crystal filter window's boxes and choices hold, and what a design is asked for.
// Each box's text is read with its SI suffix ("4.9152M", "95m", "4p"); a box that is no
// number, or whose value is refused, is named in the message and nothing is recomputed.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>

#include "xtal/crystal.h"
#include "xtal/ends.h"
#include "xtal/family.h"
#include "xtal/ladder_design.h"

namespace morvanex::xtal {

enum class Box { Fs, Lm, Cm, Cp, Rm, CrystalQ, Order, Ripple, Bandwidth, SystemR };
constexpr std::array<Box, 10> kBoxes{Box::Fs,        Box::Lm,       Box::Cm,    Box::Cp,
                                     Box::Rm,        Box::CrystalQ, Box::Order, Box::Ripple,
                                     Box::Bandwidth, Box::SystemR};
std::string_view box_name(Box box);     // the control's name: "Fs", "CrystalQ"
std::string_view box_caption(Box box);  // "Series resonance fs"
std::string_view box_unit(Box box);     // "Hz", "H", "F", "Ω", "dB"; none for Order, CrystalQ

// Lm and Cm are tied by fs: the one typed last is read. So are Rm and Q.
enum class MotionalGiven { Lm, Cm };
enum class LossGiven { Rm, Q };

struct Settings {
    Crystal crystal{4.9152e6, 0.095, 4e-12, 0};
    Family family = Family::Chebyshev;
    int order = 8;
    double ripple_db = 0.5;
    double bandwidth_hz = 2400;
    BandwidthIs bandwidth_is = BandwidthIs::ThreeDb;
    double system_ohms = 50;
    Match match = Match::LNetwork;
    bool predistort = false;
};

struct Choices {
    Family family = Family::Chebyshev;
    BandwidthIs bandwidth_is = BandwidthIs::ThreeDb;
    Match match = Match::LNetwork;
    bool predistort = false;
    MotionalGiven motional = MotionalGiven::Lm;
    LossGiven loss = LossGiven::Rm;
};

struct Entered {
    Choices choices;
    std::array<std::string, kBoxes.size()> texts;

    std::string& text(Box box) { return texts[static_cast<std::size_t>(box)]; }
    const std::string& text(Box box) const { return texts[static_cast<std::size_t>(box)]; }
};

// The boxes as the settings fill them (Cm and Q computed from Lm and Rm).
Entered entered_of(const Settings& s);

struct BoxRefusal {
    Box box = Box::Fs;
    std::string message;  // "Fs: ..."
};

// The settings the boxes give, or the first box refused (the bandwidth against the crystals'
// limit is the design's to check).
std::variant<Settings, BoxRefusal> read_settings(const Entered& entered);

}  // namespace morvanex::xtal
