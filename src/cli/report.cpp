// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/numbers.h"

namespace morvanex::cli {

// A non-finite value gives an empty string; json_cell writes that as null and write_csv as an
// empty field.
std::string number_text(double value) {
    if (!std::isfinite(value)) return {};
    return decimal_text(value);
}

namespace {

// Columns line up by what a terminal shows: a code point takes one column, one of the wide
// East Asian blocks (from U+1100 on, which the program's Japanese texts use) two.
std::size_t display_width(const std::string& text) {
    // Decodes UTF-8 from its lead byte, e.g. "Ω" (U+03A9) as bytes CE A9: length 2, code 0x0E then
    // 0x3A9, one column. A stray continuation byte counts as one column on its own, and a sequence
    // cut short at the end of the text stops at the text's end.
    std::size_t width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        unsigned code = lead;
        if (lead >= 0xF0) {
            length = 4;
            code = lead & 0x07u;
        } else if (lead >= 0xE0) {
            length = 3;
            code = lead & 0x0Fu;
        } else if (lead >= 0xC0) {
            length = 2;
            code = lead & 0x1Fu;
        }
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
        }
        // Everything from U+1100 on is counted as wide, except the ohm sign, which terminals draw
        // one column wide.
        width += code >= 0x1100 && code != 0x2126 ? 2 : 1;  // the ohm sign is narrow
        i += length;
    }
    return width;
}

// A text already as wide as width or wider gets no padding and is not cut.
std::string padded(const std::string& text, std::size_t width) {
    const std::size_t w = display_width(text);
    return text + std::string(w < width ? width - w : 0, ' ');
}

// Readable headings: "upper_pole" -> "upper pole".
std::string heading(const std::string& key) {
    std::string out = key;
    std::replace(out.begin(), out.end(), '_', ' ');
    return out;
}

// Labels are padded to the widest label so that every value starts in the same column.
void write_readable(std::ostream& out, const Report& report) {
    std::size_t label_width = 0;
    for (const Figure& f : report.figures)
        label_width = std::max(label_width, display_width(f.label));
    for (const Figure& f : report.figures) {
        out << padded(f.label, label_width) << "  " << f.cell.text << '\n';
    }
    for (const Table& table : report.tables) {
        // A blank line separates each table from what came before; nothing precedes the first
        // table when there are no figures.
        if (!report.figures.empty() || &table != &report.tables.front()) out << '\n';
        out << table.title << '\n';
        // Each column is as wide as its heading or its widest cell; cells beyond the column count
        // are ignored here, which is why write_row may index widths only for texts within that
        // count.
        std::vector<std::size_t> widths;
        for (const std::string& column : table.columns)
            widths.push_back(display_width(heading(column)));
        for (const auto& row : table.rows) {
            for (std::size_t c = 0; c < row.size() && c < widths.size(); ++c) {
                widths[c] = std::max(widths[c], display_width(row[c].text));
            }
        }
        const auto write_row = [&](const std::vector<std::string>& texts) {
            std::string line;
            for (std::size_t c = 0; c < texts.size(); ++c) {
                // The last cell is not padded, and trailing spaces are stripped; a line of only
                // spaces erases to empty because npos + 1 wraps to 0.
                line += c + 1 < texts.size() ? padded(texts[c], widths[c]) + "  " : texts[c];
            }
            line.erase(line.find_last_not_of(' ') + 1);
            out << line << '\n';
        };
        std::vector<std::string> headings;
        for (const std::string& column : table.columns) headings.push_back(heading(column));
        write_row(headings);
        for (const auto& row : table.rows) {
            std::vector<std::string> texts;
            for (const Cell& cell : row) texts.push_back(cell.text);
            write_row(texts);
        }
    }
}

// Only quote, backslash and control bytes below 0x20 are escaped; bytes from 0x80 pass through, so
// UTF-8 text stays as it is.
std::string json_string(const std::string& text) {
    std::string out = "\"";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (ch) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                    out += escaped;
                } else {
                    out += ch;
                }
        }
    }
    return out + "\"";
}

// "value" appears only when the cell has one, as null if it is not finite; "unit" only when not
// empty.
std::string json_cell(const Cell& cell) {
    std::string out = "{\"text\":" + json_string(cell.text);
    if (cell.value) {
        const std::string number = number_text(*cell.value);
        out += ",\"value\":" + (number.empty() ? std::string("null") : number);
    }
    if (!cell.unit.empty()) out += ",\"unit\":" + json_string(cell.unit);
    return out + "}";
}

// One line of JSON: inputs and figures as objects keyed by name, each table as an array of row
// objects keyed by column.
void write_json(std::ostream& out, const Report& report) {
    out << "{\"command\":" << json_string(report.command) << ",\"inputs\":{";
    for (std::size_t i = 0; i < report.inputs.size(); ++i) {
        out << (i ? "," : "") << json_string(report.inputs[i].first) << ':'
            << json_string(report.inputs[i].second);
    }
    out << "},\"figures\":{";
    for (std::size_t i = 0; i < report.figures.size(); ++i) {
        const Figure& f = report.figures[i];
        out << (i ? "," : "") << json_string(f.key) << ':' << json_cell(f.cell);
    }
    out << "},\"tables\":{";
    for (std::size_t t = 0; t < report.tables.size(); ++t) {
        const Table& table = report.tables[t];
        out << (t ? "," : "") << json_string(table.key) << ":[";
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            out << (r ? "," : "") << '{';
            const auto& row = table.rows[r];
            for (std::size_t c = 0; c < row.size() && c < table.columns.size(); ++c) {
                out << (c ? "," : "") << json_string(table.columns[c]) << ':' << json_cell(row[c]);
            }
            out << '}';
        }
        out << ']';
    }
    out << "}}\n";
}

// Quoted only when the text holds a comma, quote, CR or LF; inner quotes are doubled, so a"b
// becomes "a""b".
std::string csv_field(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    for (const char ch : text) {
        if (ch == '"') out += '"';
        out += ch;
    }
    return out + "\"";
}

// Rows are numbered from 1; figures go under the table name "figures" with an empty column.
void write_csv(std::ostream& out, const Report& report) {
    // One line per figure: long and narrow, so that any program reads every command's output
    // the same way.
    out << "table,row,column,text,value,unit\n";
    const auto line = [&](const std::string& table, const std::string& row,
                          const std::string& column, const Cell& cell) {
        out << csv_field(table) << ',' << csv_field(row) << ',' << csv_field(column) << ','
            << csv_field(cell.text) << ',' << (cell.value ? number_text(*cell.value) : "") << ','
            << csv_field(cell.unit) << '\n';
    };
    for (const Figure& f : report.figures) line("figures", f.key, "", f.cell);
    for (const Table& table : report.tables) {
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            const auto& row = table.rows[r];
            for (std::size_t c = 0; c < row.size() && c < table.columns.size(); ++c) {
                line(table.key, std::to_string(r + 1), table.columns[c], row[c]);
            }
        }
    }
}

}  // namespace

// Each format writes the whole report to out; the inputs appear only in JSON.
void write_report(std::ostream& out, const Report& report, Format format) {
    switch (format) {
        case Format::Readable:
            write_readable(out, report);
            return;
        case Format::Json:
            write_json(out, report);
            return;
        case Format::Csv:
            write_csv(out, report);
            return;
    }
}

}  // namespace morvanex::cli
