// SPDX-License-Identifier: GPL-3.0-or-later
// The hourglass pointer for the length of a computation in a handler.
#pragma once

namespace morvanex {

class BusyPointer {
  public:
    BusyPointer();
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

}  // namespace morvanex
