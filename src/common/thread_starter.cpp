// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/thread_starter.h"

#include <cerrno>
#include <system_error>

#include "common/vector_state.h"

namespace morvanex {

ThreadStarter system_threads() {
    return [](std::function<void()> work) { return std::thread(std::move(work)); };
}

std::optional<std::thread> try_start_thread(const ThreadStarter& starter,
                                            std::function<void()> work, std::string* why) {
    // A new thread starts with its parent's vector registers; the window thread's may be left
    // half in use by Qt, which would slow every double operation of the work.
    work = [work = std::move(work)] {
        clear_upper_vector_state();
        work();
    };
    try {
        std::thread started = starter ? starter(std::move(work)) : std::thread(std::move(work));
        if (started.joinable()) return started;
        if (why) *why = "no thread was started";
    } catch (const std::system_error& e) {
        if (why) {
            // EAGAIN is how a process limit shows; its system text ("Resource temporarily
            // unavailable") would suggest trying again at once.
            *why = e.code() == std::errc::resource_unavailable_try_again
                       ? "the system allows no more threads"
                       : e.code().message();
        }
    } catch (const std::exception& e) {
        if (why) *why = e.what();
    }
    return std::nullopt;
}

}  // namespace morvanex
