// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/vector_state.h"

namespace morvanex {

void clear_upper_vector_state() {
#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
    // The builtin reports AVX only when the operating system saves the registers too, so the
    // instruction cannot fault where it runs.
    if (__builtin_cpu_supports("avx")) asm volatile("vzeroupper" ::: "memory");
#endif
}

}  // namespace morvanex
