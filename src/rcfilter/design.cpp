#include "rcfilter/design.h"

#include <cmath>

#include "common/numbers.h"

namespace morvanex::rcfilter {

Value resistor_in_unit(double ohms) {
    if (ohms >= 1000) return {ohms / 1000, " KΩ"};
    return {ohms, " Ω"};
}

Value capacitor_in_unit(double nanofarads) {
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    if (std::nearbyint(nanofarads) > 999) return {nanofarads / 1000, " uF"};
    return {nanofarads, " nF"};
}

std::string whole_figure(double value) {
    std::string figure = format(value, "###");
    if (figure.empty()) figure = format(value, "###.0");
    return figure;
}

std::string source_impedance_note(const Value& R0) {
    return "Make sure Zs << " + whole_figure(R0.value) + R0.unit;
}

double base_resistance(double f_cut, double C_base, double pi) {
    return 1e9 / (C_base * f_cut * pi * 2);
}

Design design(double f_cut, double C_base, double pi) {
    Design d;
    d.f_cut = f_cut;
    d.C_base = C_base;
    d.R_base = base_resistance(f_cut, C_base, pi);
    d.C0 = capacitor_in_unit(C_base);
    d.C1 = capacitor_in_unit(0.604 * C_base);
    d.C2 = capacitor_in_unit(0.0604 * C_base);
    d.C3 = capacitor_in_unit(0.458 * C_base);
    d.C4 = capacitor_in_unit(0.0458 * C_base);
    d.C5 = capacitor_in_unit(0.00458 * C_base);
    d.R0 = resistor_in_unit(d.R_base);
    d.R1 = resistor_in_unit(d.R_base * 10);
    d.R2 = resistor_in_unit(d.R_base * 100);
    d.message = source_impedance_note(d.R0);
    return d;
}

}  // namespace morvanex::rcfilter
