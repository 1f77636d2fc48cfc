// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/menu_form.h"

#include <QAction>
#include <QGroupBox>
#include <QPushButton>
#include <algorithm>

#include "app/menu_drawing.h"
#include "common/palette.h"
#include "common/ui/controls.h"
#include "common/ui/fonts.h"
#include "common/ui/qt_text_metrics.h"
#include "common/ui/sheet_view.h"
#include "common/ui/twips.h"
#include "common/ui/window_entries.h"
#include "common/ui/window_names.h"
#include "common/ui/window_services.h"

namespace morvanex {

namespace {

const Rgb kBackground = palette::pale_blue;
const Rgb kFrameBackground = from_bgr(0x00FF8080);
const Rgb kFrameCaptionColor = from_bgr(0x00000080);
const Rgb kTitleColor = from_bgr(0x00004080);
const Rgb kVersionColor = from_bgr(0x00800080);
const Rgb kCreditColor = from_bgr(0x00FF0000);

constexpr double kWindowWidth = 12060;
constexpr double kWindowHeight = 9330;
constexpr double kWindowFontSize = 9.75;
constexpr double kToolFontSize = 11.25;
constexpr double kTitleFontSize = 72;

constexpr TwipsRect kPictureRect{360, 600, 2655, 2055};
constexpr TwipsRect kTitleRect{2760, 720, 7335, 1335};
constexpr TwipsRect kVersionRect{9720, 1680, 1215, 375};
constexpr TwipsRect kCreditRect{8160, 2160, 1455, 255};

// The six tool buttons inside Frame1 (positions relative to the frame) and the windows they
// open. A tool whose window is not part of the program yet leaves its button without effect.
struct ToolButton {
    const char* name;
    const char* caption;
    TwipsRect rect;
    const QString& window;
    bool grey_face = false;
    bool window_font = false;  // otherwise Gothic 11.25 pt bold
};

const ToolButton kToolButtons[] = {
    {"Command5", "WIDE RANGE AF PSN", {360, 480, 2655, 615}, window_names::afpsn, true},
    {"Command1", "RF PSN", {3360, 480, 1935, 615}, window_names::rf_psn},
    {"Command3", "PASSIVE RC FILTER", {5640, 480, 2655, 615}, window_names::rc_filter},
    {"Command7", "ACTIVE FILTER", {360, 1560, 2655, 615}, window_names::active_filter},
    {"Command2", "LC FILTER", {3360, 1560, 1935, 615}, window_names::lc_filter},
    {"Command6", "HANDY CALC", {5640, 1560, 2655, 615}, window_names::handy_calc, false, true},
};

// The last notice line starts 120 twips above the bottom of the client area of a window of
// the nominal height, too little for a line of the window's font: the window grows so that
// the whole notice can be read.
double window_height_for_notice() {
    const double line =
        QtTextMetrics::instance().line_height_twips(FontFace::Gothic, kWindowFontSize, true);
    const double notice_bottom = notice_lines().back().y + line + 60;
    return std::max(kWindowHeight, notice_bottom + kFrameHeightTwips);
}

// The name is wider than the title label at 72 pt. The title is set as large as fits the
// label while keeping clear of the picture on its left and the version label on its right
// (it stays centred, so both ends give up the larger of the two overlaps).
double title_room_px(const QWidget* window) {
    const double overlap = std::max(kPictureRect.left + kPictureRect.width - kTitleRect.left,
                                    kTitleRect.left + kTitleRect.width - kVersionRect.left);
    return (kTitleRect.width - 2 * overlap) / twips_per_pixel(window);
}

}  // namespace

MenuForm::MenuForm()
    : ToolForm(window_names::menu,
               QStringLiteral(" Convenient Tools for electronic circuit designers"), kWindowWidth,
               window_height_for_notice(), kBackground) {
    setFont(gothic_font(kWindowFontSize, true));
    build_controls();
}

void MenuForm::build_controls() {
    picture_ = new SheetView(this, QStringLiteral("Picture1"), kBackground);
    picture_->place(kPictureRect.left, kPictureRect.top, kPictureRect.width, kPictureRect.height);
    draw_sample_design(picture_->sheet());

    QLabel* title = add_label(
        {"Label1", "MORVANEX", kTitleRect, {kTitleFontSize, true, FontFace::Mincho}, kTitleColor});
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(false);
    shrink_to_fit(title, title_room_px(this));
    // Labels lie beneath the other controls: the picture overlaps the title's left end.
    title->stackUnder(picture_);
    // The version and credit labels are see-through: the version label overlaps the title's
    // corner and hides nothing of it.
    add_label({"Label2", "Ver 5.1", kVersionRect, {14.25}, kVersionColor, true});
    add_label({"Label3",
               "by Morvanex",
               kCreditRect,
               {11.25, true, FontFace::Mincho},
               kCreditColor,
               true});

    add_frame({"Frame1",
               "     NENU     ",
               {960, 3600, 8655, 2535},
               {12},
               kFrameCaptionColor,
               kFrameBackground});
    for (const ToolButton& tool : kToolButtons) {
        const FontSpec font =
            tool.window_font ? FontSpec{kWindowFontSize} : FontSpec{kToolFontSize};
        add_navigation_button(
            {tool.name, tool.caption, tool.rect, font,
             tool.grey_face ? std::optional<Rgb>(palette::entry_grey) : std::nullopt, "Frame1"},
            tool.window);
    }
    add_button({"Command4", "END", {10320, 5040, 975, 1095}, {14.25}}, [this] { end_program(); });
    // Beyond the six tools, the window's own right-click: the crystal filter window, and
    // where the program came from.
    setToolTip(window_entries::crystal_filter_tooltip + QLatin1Char('\n') +
               window_entries::about_tooltip);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* crystal_filter = new QAction(window_entries::crystal_filter, this);
    addAction(crystal_filter);
    connect(crystal_filter, &QAction::triggered, this,
            [] { WindowServices::get().show(window_names::crystal_filter); });
    auto* about = new QAction(window_entries::about, this);
    addAction(about);
    connect(about, &QAction::triggered, this,
            [] { WindowServices::get().show(window_names::about); });
}

void MenuForm::on_load() {
    Sheet& canvas = sheet();
    canvas.set_font_face(FontFace::Gothic);
    canvas.set_font_size(kWindowFontSize);
    canvas.set_font_bold(true);
    print_notice(canvas);
    print_picture_caption(canvas);
}

void MenuForm::end_program() {
    auto& windows = WindowServices::get();
    windows.unload(objectName());
    windows.end();
}

}  // namespace morvanex
