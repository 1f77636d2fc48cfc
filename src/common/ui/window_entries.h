// SPDX-License-Identifier: GPL-3.0-or-later
// The right-click entries (and buttons) that open the windows of our own, with the tooltips
// that announce them: one text wherever a window is offered.
#pragma once

#include <QString>

namespace morvanex::window_entries {

inline const QString response = QStringLiteral("Response...");
inline const QString response_tooltip = QStringLiteral(
    "Right-click: the response of the built network, tolerance analysis, SPICE netlist");
// The designed filters' response window (the same entry text as the AF PSN's).
inline const QString filter_response_tooltip = QStringLiteral(
    "Right-click, Response...: this filter's response, figures, parts you can buy, real "
    "losses and exports");
// The RF PSN worksheet offers each of its two networks: the RC network by an entry of its own.
inline const QString rc_network_response = QStringLiteral("Response of the RC network...");
inline const QString rc_network_response_tooltip = QStringLiteral(
    "Right-click, Response of the RC network...: the RC network's phase difference, balance, "
    "step, parts you can buy, losses and exports");
inline const QString coil_network_response_tooltip = QStringLiteral(
    "Right-click, Response...: the coil network's phase difference, balance, step, parts you "
    "can buy, losses and exports");
inline const QString optimum = QStringLiteral("Optimum PSN...");
inline const QString optimum_tooltip = QStringLiteral(
    "The optimum (equiripple) network for a band: fewest sections for a target, R and C");

inline const QString lc_designer = QStringLiteral("LC designer...");
inline const QString lc_designer_tooltip = QStringLiteral(
    "Right-click: the LC designer, with this design: elliptic and any order, unequal "
    "terminations, the fewest parts for a mask");

inline const QString crystal_filter = QStringLiteral("Crystal filter...");
inline const QString crystal_filter_tooltip = QStringLiteral(
    "Right-click, Crystal filter...: crystal ladder filters from measured crystals, every "
    "family, a batch placed for the fewest trims");

// The main menu's right-click.
inline const QString about = QStringLiteral("About Morvanex...");
inline const QString about_tooltip = QStringLiteral(
    "Right-click, About Morvanex...: the version, the licence and the libraries it is built on");

}  // namespace morvanex::window_entries
