// SPDX-License-Identifier: GPL-3.0-or-later
#include "xtal/batch.h"

#include <algorithm>
#include <cctype>

#include "common/si_number.h"
#include "xtal/limits.h"

namespace morvanex::xtal {

namespace {

// The columns a batch line can have. LmOrCm is the second column when the text has no line of
// names, and its unit decides which figure the cell is. Ignored marks a named column whose cells
// are skipped.
enum class Column { Fs, Lm, Cm, Cp, Rm, LmOrCm, Ignored };

// Whitespace is judged by std::isspace on the byte cast to unsigned char, so bytes above 127 are
// handled without undefined behaviour. The view is only narrowed, and a string is made once at the
// end.
std::string trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return std::string(s);
}

// Every comma, semicolon or tab ends a cell, and the end of the line ends the last one, so the
// count is always separators plus one. "a,,b" gives three cells with an empty middle, and "a,"
// gives a trailing empty cell. An empty line gives one empty cell, so cells.front() always exists.
std::vector<std::string> cells_of(std::string_view line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= line.size(); ++i) {
        if (i == line.size() || line[i] == ',' || line[i] == ';' || line[i] == '\t') {
            cells.push_back(trimmed(line.substr(start, i - start)));
            start = i + 1;
        }
    }
    return cells;
}

// Lowers each byte through std::tolower, so names match regardless of case ("FS", "Lm_H").
std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// An unknown name gives nullopt, and parse_batch refuses the whole batch on it.
std::optional<Column> column_named(const std::string& name) {
    const std::string n = lower(name);
    if (n == "fs" || n == "f" || n == "frequency" || n == "fs_hz") return Column::Fs;
    if (n == "lm" || n == "l" || n == "lm_h") return Column::Lm;
    if (n == "cm" || n == "cm_f") return Column::Cm;
    if (n == "cp" || n == "c0" || n == "cp_f") return Column::Cp;
    if (n == "rm" || n == "r" || n == "esr" || n == "rm_ohm") return Column::Rm;
    // The columns of the batch file this program writes that say where a crystal went: read
    // back, the batch is placed afresh.
    if (n == "number" || n == "position" || n == "trim_f" || n == "measured_order_position" ||
        n == "measured_order_trim_f")
        return Column::Ignored;
    return std::nullopt;
}

// The caption is used only in refusal messages. Ignored cells are skipped before a caption is
// asked for, so its empty text never shows. LmOrCm leaves the switch and takes the text after it.
std::string_view column_caption(Column c) {
    switch (c) {
        case Column::Fs:
            return "fs";
        case Column::Lm:
            return "Lm";
        case Column::Cm:
            return "Cm";
        case Column::Cp:
            return "Cp";
        case Column::Rm:
            return "Rm";
        case Column::Ignored:
            return "";
        case Column::LmOrCm:
            break;
    }
    return "Lm or Cm";
}

// Gives back whatever parse_si_number reads when that result is truthy, and nullopt otherwise.
std::optional<double> value_of(const std::string& cell, std::string_view unit) {
    if (auto v = parse_si_number(cell, unit)) return v;
    return std::nullopt;
}

}  // namespace

std::string BatchRefusal::message() const {
    return "Line " + std::to_string(line) + ": " + why;
}

// Lines are split on '\n' and a trailing '\r' is dropped, so CRLF text reads the same as LF text.
// number counts every physical line, blank and comment lines included, so refusals name the line
// an editor shows. The first line that is not blank or a comment decides the columns. If its first
// cell does not read as a frequency, it is a line of names; otherwise it is data in the default
// order.
std::variant<Batch, BatchRefusal> parse_batch(std::string_view text) {
    Batch batch;
    // The column order when no line of names is given: fs, then Lm or Cm, then Cp, then Rm.
    std::vector<Column> columns{Column::Fs, Column::LmOrCm, Column::Cp, Column::Rm};
    bool first = true;
    int number = 0;
    std::size_t start = 0;
    // A text ending in '\n' leaves start equal to the size, so no empty last line is read.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::string t = trimmed(line);
        if (t.empty() || t.front() == '#') continue;
        const std::vector<std::string> cells = cells_of(t);
        if (first) {
            first = false;
            // "fs,lm,cp,rm" is taken as names because "fs" is no frequency. "4.9152MHz, 95mH" is
            // data, read with the default columns.
            if (!parse_si_number(cells.front(), "Hz")) {
                columns.clear();
                for (const std::string& name : cells) {
                    const auto c = column_named(name);
                    // Ignored may appear any number of times. Any other column named twice, or any
                    // name column_named does not know, refuses the batch at this line.
                    if (!c || (*c != Column::Ignored &&
                               std::find(columns.begin(), columns.end(), *c) != columns.end()))
                        return BatchRefusal{number, "\"" + name +
                                                        "\" names no column (fs, Lm, Cm, Cp, "
                                                        "Rm), or names one twice."};
                    columns.push_back(*c);
                }
                if (std::find(columns.begin(), columns.end(), Column::Fs) == columns.end())
                    return BatchRefusal{number, "the names give no fs column."};
                continue;
            }
        }
        // Fewer cells than columns is allowed: the missing trailing figures stay unset, like empty
        // cells.
        if (cells.size() > columns.size())
            return BatchRefusal{number, "more cells than the " + std::to_string(columns.size()) +
                                            " columns (fs, Lm or Cm, Cp, Rm)."};
        // The check runs before the crystal is added. So 500 data lines are accepted and the
        // refusal falls on the 501st.
        if (batch.size() == kMaxBatch)
            return BatchRefusal{number, "a batch holds at most 500 crystals."};
        BatchCrystal c;
        std::optional<double> cm;
        bool has_fs = false;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const std::string& cell = cells[i];
            // An empty cell means not measured: its optional stays empty and filled_batch later
            // supplies the batch average. An empty fs cell leads to the "no fs" refusal below.
            if (cell.empty()) continue;
            const Column col = columns[i];
            if (col == Column::Ignored) continue;
            const std::string_view name = column_caption(col);
            const auto bad = [&](std::string why) {
                return BatchRefusal{number, std::string(name) + " \"" + cell + "\" " + why};
            };
            std::optional<double> v;
            switch (col) {
                case Column::Fs:
                    v = value_of(cell, "Hz");
                    if (!v) return bad("is not a number.");
                    if (auto why = fs_refusal(*v)) return bad("is refused: " + *why);
                    c.fs = *v;
                    has_fs = true;
                    break;
                case Column::Lm:
                case Column::Cm:
                // A named Lm column is always read as henries and a named Cm column always as
                // farads. An unnamed cell is henries only if it reads with unit H and either does
                // not read with F or is at least 1e-6. So "95m", read as 0.095, is an Lm.
                case Column::LmOrCm: {
                    // Unnamed, the unit tells; a bare number is an Lm from 0.1 mH up and a Cm
                    // (femtofarads) far below.
                    const auto as_h = value_of(cell, "H");
                    const auto as_f = value_of(cell, "F");
                    const bool henries = col == Column::Lm || (col == Column::LmOrCm && as_h &&
                                                               (!as_f || *as_h >= 1e-6));
                    // The chosen unit is tried first and the other as a fallback. !(*v > 0)
                    // refuses zero, negatives and NaN alike.
                    v = value_of(cell, henries ? "H" : "F");
                    if (!v) v = value_of(cell, henries ? "F" : "H");
                    if (!v || !(*v > 0)) return bad("is not a positive number.");
                    if (henries) {
                        if (auto why = lm_refusal(*v)) return bad("is refused: " + *why);
                        c.lm = *v;
                    } else {
                        // Cm is held back rather than converted now, because with named columns
                        // the fs cell may come later on the line.
                        cm = *v;
                    }
                    break;
                }
                case Column::Cp:
                    v = value_of(cell, "F");
                    if (!v) return bad("is not a number.");
                    if (auto why = cp_refusal(*v)) return bad("is refused: " + *why);
                    c.cp = *v;
                    break;
                case Column::Ignored:
                    break;
                case Column::Rm:
                    v = value_of(cell, "Ω");
                    if (!v) v = value_of(cell, "ohm");
                    // !(*v >= 0) refuses negatives and NaN but lets 0 through, a lossless crystal.
                    // "Ω" is tried before "ohm".
                    if (!v || !(*v >= 0)) return bad("is not a number of ohms.");
                    c.rm = *v;
                    break;
            }
        }
        if (!has_fs) return BatchRefusal{number, "no fs: every line needs the crystal's fs."};
        // The Cm becomes the Lm that resonates with it at this crystal's fs, 1 / ((2 pi fs)^2 Cm).
        // On a line with both an Lm and a Cm, this Lm replaces the one typed.
        if (cm) {
            const double lm = lm_from_cm(c.fs, *cm);
            if (auto why = lm_refusal(lm))
                return BatchRefusal{number,
                                    "Cm \"" + si_text(*cm, 4, "F") + "\" is refused: " + *why};
            c.lm = lm;
        }
        // Q is checked only when both Rm (above 0) and Lm are known. Cp is passed as 0 because
        // Crystal::q uses only fs, lm and rm.
        if (c.rm && c.lm && *c.rm > 0) {
            const Crystal x{c.fs, *c.lm, 0, *c.rm};
            if (auto why = q_refusal(x.q())) return BatchRefusal{number, "Rm is refused: " + *why};
        }
        batch.push_back(c);
    }
    if (batch.empty()) return BatchRefusal{std::max(number, 1), "no crystals: the batch is empty."};
    return batch;
}

// Each figure is averaged only over the crystals that have it. With Lm measured as 90m and 100m on
// two crystals, a third without one gets 95m. The fallback's figure is used only when no crystal
// has it.
std::vector<Crystal> filled_batch(const Batch& batch, const Crystal& fallback) {
    double lm = 0, cp = 0, rm = 0;
    int nl = 0, nc = 0, nr = 0;
    for (const BatchCrystal& c : batch) {
        if (c.lm) lm += *c.lm, ++nl;
        if (c.cp) cp += *c.cp, ++nc;
        if (c.rm) rm += *c.rm, ++nr;
    }
    const double avg_lm = nl ? lm / nl : fallback.lm;
    const double avg_cp = nc ? cp / nc : fallback.cp;
    const double avg_rm = nr ? rm / nr : fallback.rm;
    std::vector<Crystal> out;
    for (const BatchCrystal& c : batch)
        out.push_back({c.fs, c.lm.value_or(avg_lm), c.cp.value_or(avg_cp), c.rm.value_or(avg_rm)});
    return out;
}

}  // namespace morvanex::xtal
