// SPDX-License-Identifier: GPL-3.0-or-later
// The documented names of the program's windows, in one place.
#pragma once

#include <QString>

namespace morvanex::window_names {

inline const QString menu = QStringLiteral("Form1");
inline const QString rc_table = QStringLiteral("Form2");
inline const QString rf_psn = QStringLiteral("Form3");
inline const QString afpsn = QStringLiteral("Form4");
inline const QString lc_filter = QStringLiteral("Form5");
inline const QString rc_filter = QStringLiteral("Form6");
inline const QString handy_calc = QStringLiteral("Form7");
inline const QString active_filter = QStringLiteral("Form8");
// Reference pictures.
inline const QString ssb_generator = QStringLiteral("Form9");
inline const QString quadrature_divider = QStringLiteral("Form10");
inline const QString rc_lowpass_sample = QStringLiteral("Form11");
inline const QString chebyshev_lowpass_sample = QStringLiteral("Form12");
inline const QString ssb_detector = QStringLiteral("Form13");
// Windows of our own, beyond the designers: what a built AF PSN really does.
inline const QString response = QStringLiteral("Response");
inline const QString optimum = QStringLiteral("Optimum");
// What a designed filter really does, and the LC ladder designer beyond the tables.
inline const QString filter_response = QStringLiteral("FilterResponse");
inline const QString lc_designer = QStringLiteral("LcDesigner");
// Crystal ladder filters from measured crystals.
inline const QString crystal_filter = QStringLiteral("CrystalFilter");
// Where the program came from: its version, licence and libraries.
inline const QString about = QStringLiteral("About");

}  // namespace morvanex::window_names
