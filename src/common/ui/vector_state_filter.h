// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the processor's vector state clean for the program's own event handlers.
#pragma once

class QCoreApplication;

namespace morvanex {

// Clears the upper halves of the vector registers now and before every event is delivered, so
// that a handler's arithmetic (a design, a response, a plot's data) starts at full speed
// whatever Qt ran before it (see common/vector_state.h).
void keep_vector_state_clean(QCoreApplication& app);

}  // namespace morvanex
