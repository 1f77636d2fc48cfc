// SPDX-License-Identifier: GPL-3.0-or-later
// What a command prints: single figures and tables of them, each figure as the text its
// window shows and, for programs, the number behind it in SI units. Written as a readable
// table (the default), as JSON or as CSV.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace morvanex::cli {

struct Cell {
    std::string text;             // exactly as the window prints it
    std::optional<double> value;  // the full-precision number, in `unit`
    std::string unit;             // "Hz", "ohm", "F", "H", "V", "W", "dB", "%" or empty

    static Cell text_only(std::string text) { return {std::move(text), std::nullopt, {}}; }
};

struct Figure {
    std::string key;    // the JSON and CSV name, lower case with underscores
    std::string label;  // the readable table's name
    Cell cell;
};

struct Table {
    std::string key;
    std::string title;
    std::vector<std::string> columns;  // keys; the readable table shows them as headings
    std::vector<std::vector<Cell>> rows;
};

struct Report {
    std::string command;
    // The texts the window's boxes received, by option name.
    std::vector<std::pair<std::string, std::string>> inputs;
    std::vector<Figure> figures;
    std::vector<Table> tables;

    void add(std::string key, std::string label, Cell cell) {
        figures.push_back({std::move(key), std::move(label), std::move(cell)});
    }
};

enum class Format { Readable, Json, Csv };

void write_report(std::ostream& out, const Report& report, Format format);

// A number as JSON and CSV give it: the shortest text that reads back as the same double,
// locale-independent; "null" (JSON) or empty (CSV) when it is not finite.
std::string number_text(double value);

}  // namespace morvanex::cli
