#include "lcfilter/sheet_text.h"

#include "lcfilter/sheets.h"

namespace morvanex::lcfilter {

void start_sheet(Sheet& sheet) {
    sheet.scale(0, 0, kSheetWidth, kSheetHeight);
    sheet.set_font_face(FontFace::Gothic);
    sheet.set_font_size(kSheetFontPoints);
    sheet.set_font_bold(true);
    sheet.cls();
}

void print_text(Sheet& sheet, Spot at, const std::string& text) {
    sheet.print_at(at.x, at.y, text);
}

void print_value(Sheet& sheet, const Value& value, const Place& place) {
    switch (place.unit_place) {
        case Place::Unit::Together:
            print_text(sheet, place.number, value.text());
            return;
        case Place::Unit::Apart:
            print_text(sheet, place.number, value.number_text);
            print_text(sheet, place.unit, value.unit);
            return;
        case Place::Unit::NextLine:
            print_text(sheet, place.number, value.number_text);
            // Printing moved the current point one line down.
            sheet.set_current(place.unit.x, sheet.current_y());
            sheet.print(value.unit);
            return;
    }
}

}  // namespace morvanex::lcfilter
