// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace morvanex {

namespace {
std::uint8_t clamp_component(int v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0, 255));
}
constexpr double kTwoPi = 2 * 3.14159265358979323846;
}  // namespace

Rgb rgb(int r, int g, int b) {
    return {clamp_component(r), clamp_component(g), clamp_component(b)};
}

Rgb from_bgr(std::uint32_t bgr) {
    // Red is the low byte: 0x00FFC0C0 gives r 0xC0, g 0xC0, b 0xFF.
    return {static_cast<std::uint8_t>(bgr & 0xFF), static_cast<std::uint8_t>((bgr >> 8) & 0xFF),
            static_cast<std::uint8_t>((bgr >> 16) & 0xFF)};
}

std::string hex(Rgb c) {
    // Eight bytes hold "#", six hex digits and the terminating null.
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
    return buf;
}

double Mapping::length_twips(double dx) const {
    // fabs keeps a radius positive on a scale where x grows leftward.
    return std::fabs(dx / width * canvas_width);
}

double FixedTextMetrics::line_height_twips(FontFace, double size, bool) const {
    // Twenty twips a point times 1.2: a 9-point line is 216 twips.
    return size * 20.0 * 1.2;  // 20 twips a point
}

Sheet::Sheet(double width_twips, double height_twips, const TextMetrics* metrics)
    : metrics_(metrics),
      width_(width_twips),
      height_(height_twips),
      scale_w_(width_twips),
      scale_h_(height_twips) {}

void Sheet::set_size(double width_twips, double height_twips) {
    // A custom scale keeps its user extent; the twips scale follows the new size.
    const bool twips = left_ == 0 && top_ == 0 && scale_w_ == width_ && scale_h_ == height_;
    width_ = width_twips;
    height_ = height_twips;
    if (twips) scale_twips();
    if (on_change_) on_change_();
}

void Sheet::scale(double x1, double y1, double x2, double y2) {
    left_ = x1;
    top_ = y1;
    scale_w_ = x2 - x1;
    scale_h_ = y2 - y1;
}

void Sheet::scale_twips() {
    scale(0, 0, width_, height_);
}

Mapping Sheet::mapping() const {
    return {left_, top_, scale_w_, scale_h_, width_, height_};
}

void Sheet::add(SheetItem item) {
    items_.push_back(std::move(item));
    if (on_change_) on_change_();
}

void Sheet::cls() {
    items_.clear();
    // The current point goes to the scale's top-left corner, which need not be 0,0.
    cur_x_ = left_;
    cur_y_ = top_;
    if (on_change_) on_change_();
}

void Sheet::line(double x1, double y1, double x2, double y2) {
    line(x1, y1, x2, y2, fore_);
}

void Sheet::line(double x1, double y1, double x2, double y2, Rgb color) {
    // The mapping is captured now, so a later scale() leaves this item's placement unchanged.
    add(LineItem{x1, y1, x2, y2, color, mapping()});
    cur_x_ = x2;
    cur_y_ = y2;
}

void Sheet::line_to(double x2, double y2) {
    line(cur_x_, cur_y_, x2, y2, fore_);
}
void Sheet::line_to(double x2, double y2, Rgb color) {
    line(cur_x_, cur_y_, x2, y2, color);
}

void Sheet::circle(double x, double y, double r) {
    // A circle is a full arc from 0 to 2π, drawn in the foreground colour.
    arc(x, y, r, 0.0, kTwoPi);
}

void Sheet::arc(double x, double y, double r, double start, double end) {
    add(ArcItem{x, y, r, start, end, fore_, mapping()});
    // After an arc or circle the current point is its centre.
    cur_x_ = x;
    cur_y_ = y;
}

double Sheet::line_height() const {
    const FixedTextMetrics fallback;
    // With no metrics given, the fixed 1.2 em line is used.
    const TextMetrics& m = metrics_ ? *metrics_ : fallback;
    // Converts twips to user units through the scale's height. 216 twips on a 2160-twip canvas
    // scaled to 100 units is 10 units, and it is negative when y grows upward.
    return m.line_height_twips(face_, font_size_, bold_) / height_ * scale_h_;
}

void Sheet::print(const std::string& text) {
    add(TextItem{cur_x_, cur_y_, text, fore_, font_size_, bold_, face_, mapping()});
    cur_x_ = left_;
    cur_y_ += line_height();
}

void Sheet::print_at(double x, double y, const std::string& text) {
    set_current(x, y);
    print(text);
}

}  // namespace morvanex
