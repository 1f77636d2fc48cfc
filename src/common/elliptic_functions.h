// SPDX-License-Identifier: GPL-3.0-or-later
// Boost.Math's elliptic integrals and Jacobi functions, without the <iostream> one of their
// headers (ellint_rc.hpp) includes and never uses.
//
// With GNU's library, each file that includes <iostream> sets up the standard streams and
// their locale when the program starts: 0.3 MiB of the program's start-up memory, in a program
// that never writes to them. Its include guard is set first so that the header is skipped; any
// other library's <iostream> is included as usual.
#pragma once

#if defined(__GLIBCXX__) && !defined(_GLIBCXX_IOSTREAM)
#define _GLIBCXX_IOSTREAM 1
#define MORVANEX_IOSTREAM_SKIPPED
#endif

#include <boost/math/special_functions/ellint_rf.hpp>
#include <boost/math/special_functions/jacobi_elliptic.hpp>

#ifdef MORVANEX_IOSTREAM_SKIPPED
// A later <iostream> in the same file (a unity build joins files) is included after all.
#undef _GLIBCXX_IOSTREAM
#undef MORVANEX_IOSTREAM_SKIPPED
#endif
