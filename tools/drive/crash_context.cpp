// SPDX-License-Identifier: GPL-3.0-or-later
#include "crash_context.h"

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/common_interface_defs.h>)
#include <sanitizer/common_interface_defs.h>
// Defined only when AddressSanitizer is on and its interface header exists; it turns on the death
// callback set up in install and the handler that callback calls.
#define MORVANEX_SANITIZER_CALLBACK 1
#endif

namespace morvanex::drive::crash_context {

namespace {

// Written only outside the handlers; the handlers only read it.
char context_text[8192];
volatile std::sig_atomic_t context_length = 0;
// Seconds handed to alarm by arm; while it is zero, arm sets no alarm, because alarm(0) cancels
// any pending one.
unsigned event_limit = 0;
// Keeps a second install from running sigaction again, which would overwrite previous[] with these
// handlers and lose the ones that were there before.
bool installed = false;

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// Indexed by signal number; only the entries for kFatalSignals are ever filled.
struct sigaction previous[NSIG];

// Only write and strlen are called here, both of which may be used inside a signal handler; the
// count written is ignored.
void write_text(const char* text) {
    const ssize_t ignored = ::write(STDERR_FILENO, text, std::strlen(text));
    (void)ignored;
}

void write_context() {
    const ssize_t ignored = ::write(STDERR_FILENO, context_text, context_length);
    (void)ignored;
}

// Anything that is not one of the first four is named SIGABRT, since only the five fatal signals
// reach this.
const char* signal_name(int signal) {
    switch (signal) {
        case SIGSEGV:
            return "SIGSEGV";
        case SIGBUS:
            return "SIGBUS";
        case SIGFPE:
            return "SIGFPE";
        case SIGILL:
            return "SIGILL";
        default:
            return "SIGABRT";
    }
}

void on_fatal_signal(int signal, siginfo_t* info, void*) {
    write_text("\nmorvanex-drive: the program died (");
    write_text(signal_name(signal));
    write_text(")\n");
    write_context();
    // The earlier handler (a sanitizer's, or the default) reports and ends the process: a
    // fault from an instruction happens again on return, a raised signal is raised again.
    sigaction(signal, &previous[signal], nullptr);
    // A si_code of zero or below marks a signal sent by a process (kill, raise, abort) rather than
    // by a faulting instruction.
    if (info->si_code <= 0) raise(signal);
}

void on_watchdog(int) {
    write_text("\nmorvanex-drive: an event did not finish within the watchdog's limit (a hang)\n");
    write_context();
    // SIGABRT goes back to its default first, so the abort ends the process without
    // on_fatal_signal printing the context a second time.
    signal(SIGABRT, SIG_DFL);
    abort();
}

#ifdef MORVANEX_SANITIZER_CALLBACK
void on_sanitizer_death() {
    write_text("\nmorvanex-drive: a sanitizer stopped the program\n");
    write_context();
}
#endif

}  // namespace

void install(unsigned event_limit_seconds) {
    event_limit = event_limit_seconds;
    if (installed) return;
    installed = true;
    // SA_SIGINFO makes the handler receive siginfo_t, which on_fatal_signal reads for si_code.
    struct sigaction action {};
    action.sa_sigaction = on_fatal_signal;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    for (int s : kFatalSignals) sigaction(s, &action, &previous[s]);
    signal(SIGALRM, on_watchdog);
#ifdef MORVANEX_SANITIZER_CALLBACK
    __sanitizer_set_death_callback(on_sanitizer_death);
#endif
}

void set(const QByteArray& text) {
    // The length is zeroed before the copy and set after it, so a signal that arrives during the
    // copy prints nothing rather than a text that is half old and half new.
    context_length = 0;
    // Texts longer than the 8192-byte buffer are cut; no terminator is stored, since write_context
    // writes by length.
    const auto length = std::min<qsizetype>(text.size(), sizeof context_text);
    std::memcpy(context_text, text.constData(), length);
    context_length = static_cast<std::sig_atomic_t>(length);
}

void arm() {
    // Replaces any pending alarm; if disarm does not run within event_limit seconds, SIGALRM
    // reaches on_watchdog.
    alarm(event_limit);
}

void disarm() {
    alarm(0);
}

}  // namespace morvanex::drive::crash_context
