// SPDX-License-Identifier: GPL-3.0-or-later
#include "afpsn/network/remembered_settings.h"

#include <charconv>

#include "common/trials/seed_text.h"

namespace morvanex::afpsn {

// Each edge is stored under its own key, band_low or band_high, and remembered_band reads the same
// two keys back, so renaming a key here drops every band users saved before.
RememberedValues remembered_values(const Band& band) {
    RememberedValues values;
    remember_number(values, "band_low", band.low);
    remember_number(values, "band_high", band.high);
    return values;
}

// Both edges must be present and the pair must pass Band::check(); a band with one edge missing,
// or one the checks now refuse, gives none rather than a partial band.
std::optional<Band> remembered_band(const RememberedValues& values) {
    const auto low = remembered_number(values, "band_low");
    const auto high = remembered_number(values, "band_high");
    if (!low || !high) return std::nullopt;
    const Band band{*low, *high};
    if (band.check() != Band::Refusal::None) return std::nullopt;
    return band;
}

// The band is not written here because it is remembered on its own. An absent seed writes no
// "seed" key at all, and remembered_tolerance then refuses the whole set.
RememberedValues remembered_values(const ToleranceSettings& s) {
    RememberedValues values;
    remember_number(values, "resistor_percent", s.resistor_percent);
    remember_number(values, "capacitor_percent", s.capacitor_percent);
    values["spread"] = s.spread == trials::Spread::Gaussian ? "gaussian" : "uniform";
    remember_number(values, "trials", s.trials);
    if (s.seed) values["seed"] = std::to_string(*s.seed);
    remember_number(values, "target_db", s.target_db);
    return values;
}

// All six keys must be present, and spread must be exactly "uniform" or "gaussian". The band is
// the caller's current one, so the remembered numbers are judged against the band in use now.
std::optional<ToleranceSettings> remembered_tolerance(const RememberedValues& values,
                                                      const Band& band) {
    ToleranceSettings s;
    const auto resistor = remembered_number(values, "resistor_percent");
    const auto capacitor = remembered_number(values, "capacitor_percent");
    const auto trials = remembered_number(values, "trials");
    const auto target = remembered_number(values, "target_db");
    const auto spread = values.find("spread");
    const auto seed = values.find("seed");
    if (!resistor || !capacitor || !trials || !target || spread == values.end() ||
        seed == values.end()) {
        return std::nullopt;
    }
    if (spread->second != "uniform" && spread->second != "gaussian") return std::nullopt;
    const std::optional<std::uint64_t> seed_value = trials::seed_from_text(seed->second);
    if (!seed_value) return std::nullopt;

    s.resistor_percent = *resistor;
    s.capacitor_percent = *capacitor;
    s.spread = spread->second == "gaussian" ? trials::Spread::Gaussian : trials::Spread::Uniform;
    s.trials = *trials;
    s.seed = seed_value;
    s.target_db = *target;
    s.band = band;
    // This runs after the band is assigned because check() also refuses on the band. A remembered
    // target of 350 dB gives none here, since check() allows only 0 to 300.
    if (s.check() != ToleranceSettings::Refusal::None) return std::nullopt;
    return s;
}

}  // namespace morvanex::afpsn
