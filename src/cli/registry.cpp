// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands/commands.h"

namespace morvanex::cli {

// Built once, on the first call, as a function-local static; the list order here is the order in
// which commands are stored.
const std::vector<Command>& commands() {
    static const std::vector<Command> all = {
        afpsn_command(),        rc_table_command(),    rfpsn_command(),  rcfilter_command(),
        lc_command(),           lc_design_command(),   active_command(), pad_command(),
        convertor_command(),    impedance_command(),   level_command(),  resonance_command(),
        psn_response_command(), psn_optimum_command(), xtal_command(),
    };
    return all;
}

}  // namespace morvanex::cli
