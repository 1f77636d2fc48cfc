// SPDX-License-Identifier: GPL-3.0-or-later
// A canvas that retains its drawing: a list of lines, arcs and texts with the drawing state
// of a classic canvas (user scale, current point, foreground colour, font size and bold).
// Every item keeps the user coordinates it was drawn with and the mapping in force at that
// moment, so a drawing can change scale half-way and still render and dump exactly.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace morvanex {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Builds a colour from components; a component above 255 counts as 255 and below 0 as 0.
Rgb rgb(int r, int g, int b);
// A colour written as &H00BBGGRR& (red in the low byte).
Rgb from_bgr(std::uint32_t bgr);
// "#rrggbb"
std::string hex(Rgb c);

namespace colours {
constexpr Rgb black{0, 0, 0};
constexpr Rgb red{255, 0, 0};
constexpr Rgb blue{0, 0, 255};
constexpr Rgb dark_grey{128, 128, 128};  // palette entry 8
}  // namespace colours

enum class FontFace { Gothic, Mincho };

// The user scale in force when an item was drawn, together with the canvas size in twips:
// enough to map the item's user coordinates to twips from the canvas's top-left corner.
struct Mapping {
    double left = 0;
    double top = 0;
    double width = 1;          // user units across the canvas (negative when x grows leftward)
    double height = 1;         // user units down the canvas (negative when y grows upward)
    double canvas_width = 1;   // twips
    double canvas_height = 1;  // twips

    double x_twips(double x) const { return (x - left) / width * canvas_width; }
    double y_twips(double y) const { return (y - top) / height * canvas_height; }
    // A length along the horizontal axis (a circle's radius), in twips.
    double length_twips(double dx) const;
};

struct LineItem {
    double x1, y1, x2, y2;
    Rgb color;
    Mapping mapping;
};

// Angles in radians, counter-clockwise as seen on the screen, 0 pointing right.
struct ArcItem {
    double x, y, r;
    double start, end;  // a full circle has start 0 and end 2*pi
    Rgb color;
    Mapping mapping;
};

struct TextItem {
    double x, y;  // top-left corner
    std::string text;
    Rgb color;
    double size;  // points
    bool bold;
    FontFace face;
    Mapping mapping;
};

using SheetItem = std::variant<LineItem, ArcItem, TextItem>;

// The one fact the sheet needs from a font: how far a printed line moves the current point.
class TextMetrics {
  public:
    virtual ~TextMetrics() = default;
    virtual double line_height_twips(FontFace face, double size, bool bold) const = 0;
};

// Metrics without a real font, for tests and for sheets that never print: 1.2 em per line.
class FixedTextMetrics : public TextMetrics {
  public:
    double line_height_twips(FontFace face, double size, bool bold) const override;
};

class Sheet {
  public:
    Sheet(double width_twips, double height_twips, const TextMetrics* metrics = nullptr);

    // Canvas size in twips (a picture box can be resized; items keep their mapping).
    void set_size(double width_twips, double height_twips);
    double width_twips() const { return width_; }
    double height_twips() const { return height_; }

    // (x1, y1) becomes the top-left corner, (x2, y2) the bottom-right.
    void scale(double x1, double y1, double x2, double y2);
    // Back to twips with the origin at the top-left.
    void scale_twips();
    double scale_left() const { return left_; }
    double scale_top() const { return top_; }
    double scale_width() const { return scale_w_; }
    double scale_height() const { return scale_h_; }

    // Erases the drawing; the current point goes to the top-left corner.
    void cls();

    void line(double x1, double y1, double x2, double y2);
    void line(double x1, double y1, double x2, double y2, Rgb color);
    void line_to(double x2, double y2);  // from the current point
    void line_to(double x2, double y2, Rgb color);

    void circle(double x, double y, double r);
    void arc(double x, double y, double r, double start, double end);

    // Prints at the current point, then moves it to the left edge, one line lower.
    void print(const std::string& text);
    // Shorthand for setting the current point and printing.
    void print_at(double x, double y, const std::string& text);
    // How far printing a line in the font now set moves the current point down, in user units
    // (negative where y grows upward).
    double line_height() const;

    double current_x() const { return cur_x_; }
    double current_y() const { return cur_y_; }
    void set_current(double x, double y) {
        cur_x_ = x;
        cur_y_ = y;
    }

    Rgb fore_color() const { return fore_; }
    void set_fore_color(Rgb c) { fore_ = c; }
    double font_size() const { return font_size_; }
    void set_font_size(double points) { font_size_ = points; }
    bool font_bold() const { return bold_; }
    void set_font_bold(bool bold) { bold_ = bold; }
    FontFace font_face() const { return face_; }
    void set_font_face(FontFace face) { face_ = face; }

    const std::vector<SheetItem>& items() const { return items_; }

    // Called after every change, so a view can repaint.
    void set_on_change(std::function<void()> callback) { on_change_ = std::move(callback); }

  private:
    Mapping mapping() const;
    void add(SheetItem item);

    const TextMetrics* metrics_;
    double width_;
    double height_;
    double left_ = 0;
    double top_ = 0;
    double scale_w_;
    double scale_h_;
    double cur_x_ = 0;
    double cur_y_ = 0;
    Rgb fore_ = colours::black;
    double font_size_ = 9;
    bool bold_ = false;
    FontFace face_ = FontFace::Gothic;
    std::vector<SheetItem> items_;
    std::function<void()> on_change_;
};

}  // namespace morvanex
