// SPDX-License-Identifier: GPL-3.0-or-later
// The settings of the AF PSN window as the user last accepted them, and the checks RUN makes
// before it designs.
#pragma once

#include <cstdint>
#include <string>

namespace morvanex::afpsn {

// A stage count the pole placement can build: whole, 6 to 10.
bool is_designable_stage_count(double stage);
// A centre frequency the window accepts, in Hz.
bool is_accepted_centre(std::int16_t f_cent);

struct Settings {
    double seido = 70;             // suppression class in dB: 60, 70 or 80
    std::string stage_text = "7";  // the stage count as typed; RUN reads it
    std::int16_t f_cent = 350;     // centre frequency in Hz

    // Which of RUN's checks the settings fail, in the order RUN makes them.
    enum class Refusal { None, Stages, Centre };
    Refusal check() const;

    // The stage count the text stands for; 0 when it is no number.
    double stage() const;
};

}  // namespace morvanex::afpsn
