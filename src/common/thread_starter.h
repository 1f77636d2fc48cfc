// SPDX-License-Identifier: GPL-3.0-or-later
// How the program starts its threads. A system at its process limit refuses a thread; the
// work must then go on without it (or say it cannot start), never end the program. The
// starter is a value so that tests can hand in one that refuses as such a system would.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace morvanex {

// Starts `work` on a new thread, or throws std::system_error as std::thread does when the
// system refuses one.
using ThreadStarter = std::function<std::thread(std::function<void()> work)>;

// A real thread for each call.
ThreadStarter system_threads();

// `work` started by `starter` (the system's when empty); nothing when it was refused, and in
// `why` the reason in words ("the system allows no more threads").
std::optional<std::thread> try_start_thread(const ThreadStarter& starter,
                                            std::function<void()> work, std::string* why);

}  // namespace morvanex
