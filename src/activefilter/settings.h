// SPDX-License-Identifier: GPL-3.0-or-later
// The active filter window's settings and the checks of its entry boxes. The window holds a
// Settings, runs a box's check on Enter, shows the message that goes with a refusal and puts
// the box's default text back; the stored value has then been reset here already.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "activefilter/stage_tables.h"

namespace morvanex::activefilter {

// The three circuits; the numbers are the window's design_type.
enum class DesignType { LowpassUnity = 1, LowpassGain = 2, HighpassUnity = 3 };

// The caption the window shows for the type of its last design ("Lowpass A=1", ...).
const char* design_caption(DesignType type);

struct Settings {
    DesignType design_type = DesignType::LowpassUnity;
    // The selected method's name and its whole working table.
    std::string method_text;
    std::array<double, kTableStages> stage_f{};
    std::array<double, kTableStages> stage_q{};
    // The values last accepted in the entry boxes.
    double cutoff_hz = 3400;
    double key_cap_nf = 22;
    std::int16_t pole_count = 5;

    // The defaults of a freshly loaded window: Butter Worth.
    Settings();

    // Replaces the working table and method_text; nothing else changes.
    void select_method(Method method);
};

// The entry boxes: cutoff frequency (Hz), key capacitance (nF), number of poles.
enum class Box { Cutoff, KeyCapacitance, PoleCount };

// What Enter in a box found. A text that is not a number is refused as out of range.
enum class EntryCheck { Accepted, Empty, OutOfRange };

// The text a refused box shows again: "3400", "22" or "5".
const char* default_text(Box box);

// The check alone, on the box's text.
EntryCheck check_entry(Box box, std::string_view text);

// Enter in a box: an accepted text is stored (the order rounded to a whole number, halves to
// even); a refused one puts the box's default value back into the settings.
EntryCheck accept_entry(Settings& settings, Box box, std::string_view text);

// Whether the stored values can be designed. The entry checks keep them so; this guards the
// drawing against settings made some other way (a zero cutoff would divide by zero).
enum class RunCheck { Ready, BadCutoff, BadKeyCapacitance, BadPoleCount };
RunCheck check_run(const Settings& settings);

}  // namespace morvanex::activefilter
