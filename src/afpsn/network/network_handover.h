// SPDX-License-Identifier: GPL-3.0-or-later
// How a window hands a built AF PSN network to the window that shows what it does. The
// receiving window implements this; the giver finds it by the window's name
// (WindowServices::show_as) and knows nothing else of it.
#pragma once

#include <string>

#include "afpsn/network/response.h"

namespace morvanex::afpsn {

class NetworkHandover {
  public:
    // `source` says where the network's values came from.
    virtual void show_network(const Network& network, const std::string& source) = 0;
    // No network can be built from what the giver holds: `why` stands in its place.
    virtual void show_no_network(const std::string& why) = 0;

  protected:
    ~NetworkHandover() = default;
};

}  // namespace morvanex::afpsn
