#include "app/menu_form.h"

#include <QFontMetricsF>
#include <QGroupBox>
#include <QPushButton>
#include <algorithm>

#include "app/menu_drawing.h"
#include "common/ui/controls.h"
#include "common/ui/fonts.h"
#include "common/ui/qt_text_metrics.h"
#include "common/ui/sheet_view.h"
#include "common/ui/twips.h"
#include "common/ui/window_services.h"

namespace morvanex {

namespace {

const Rgb kBackground = from_bgr(0x00FFC0C0);
const Rgb kFrameBackground = from_bgr(0x00FF8080);
const Rgb kFrameCaptionColor = from_bgr(0x00000080);
const Rgb kTitleColor = from_bgr(0x00004080);
const Rgb kVersionColor = from_bgr(0x00800080);
const Rgb kCreditColor = from_bgr(0x00FF0000);
const Rgb kGreyFace = from_bgr(0x00C0C0C0);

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
    const char* window;
    bool grey_face = false;
    bool window_font = false;  // otherwise Gothic 11.25 pt bold
};

constexpr ToolButton kToolButtons[] = {
    {"Command5", "WIDE RANGE AF PSN", {360, 480, 2655, 615}, "Form4", true},
    {"Command1", "RF PSN", {3360, 480, 1935, 615}, "Form3"},
    {"Command3", "PASSIVE RC FILTER", {5640, 480, 2655, 615}, "Form6"},
    {"Command7", "ACTIVE FILTER", {360, 1560, 2655, 615}, "Form8"},
    {"Command2", "LC FILTER", {3360, 1560, 1935, 615}, "Form5"},
    {"Command6", "HANDY CALC", {5640, 1560, 2655, 615}, "Form7", false, true},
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
QFont title_font(const QWidget* window, const QString& title) {
    const double overlap = std::max(kPictureRect.left + kPictureRect.width - kTitleRect.left,
                                    kTitleRect.left + kTitleRect.width - kVersionRect.left);
    const double room_px = (kTitleRect.width - 2 * overlap) / twips_per_pixel(window);
    QFont font = mincho_font(kTitleFontSize, true);
    while (font.pointSizeF() > 12 &&
           QFontMetricsF(font, window).horizontalAdvance(title) > room_px) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
    }
    return font;
}

}  // namespace

MenuForm::MenuForm()
    : Form(QStringLiteral("Form1"),
           QStringLiteral(" Convenient Tools for electronic circuit designers")) {
    set_size_twips(kWindowWidth, window_height_for_notice());
    set_background(kBackground);
    setFont(gothic_font(kWindowFontSize, true));
    build_controls();
}

void MenuForm::build_controls() {
    picture_ = new SheetView(this, QStringLiteral("Picture1"), kBackground);
    picture_->place(kPictureRect.left, kPictureRect.top, kPictureRect.width, kPictureRect.height);
    draw_sample_design(picture_->sheet());

    const QString name = QStringLiteral("MORVANEX");
    QLabel* title = make_label(this, QStringLiteral("Label1"), name, kTitleRect,
                               title_font(this, name), kTitleColor, kBackground);
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(false);
    // Labels lie beneath the other controls: the picture overlaps the title's left end.
    title->stackUnder(picture_);
    // The version and credit labels are see-through: the version label overlaps the title's
    // corner and hides nothing of it.
    make_label(this, QStringLiteral("Label2"), QStringLiteral("Ver 5.1"), kVersionRect,
               gothic_font(14.25, true), kVersionColor);
    make_label(this, QStringLiteral("Label3"), QStringLiteral("by Morvanex"), kCreditRect,
               mincho_font(11.25, true), kCreditColor);

    build_tool_buttons();

    auto* end = make_button(this, QStringLiteral("Command4"), QStringLiteral("END"),
                            {10320, 5040, 975, 1095}, gothic_font(14.25, true));
    connect(end, &QPushButton::clicked, this, &MenuForm::end_program);
}

void MenuForm::build_tool_buttons() {
    QWidget* frame = make_frame(this, QStringLiteral("Frame1"), QStringLiteral("     NENU     "),
                                {960, 3600, 8655, 2535}, gothic_font(12, true), kFrameCaptionColor,
                                kFrameBackground);
    for (const ToolButton& tool : kToolButtons) {
        const QFont font = tool.window_font ? this->font() : gothic_font(kToolFontSize, true);
        auto* button = make_button(frame, QString::fromLatin1(tool.name),
                                   QString::fromLatin1(tool.caption), tool.rect, font,
                                   tool.grey_face ? std::optional<Rgb>(kGreyFace) : std::nullopt);
        // Buttons would otherwise take the frame's caption colour for their text.
        set_fore_color(button, colours::black);
        const QString window = QString::fromLatin1(tool.window);
        connect(button, &QPushButton::clicked, this, [this, window] { open_tool(window); });
    }
}

void MenuForm::on_load() {
    Sheet& canvas = sheet();
    canvas.set_font_face(FontFace::Gothic);
    canvas.set_font_size(kWindowFontSize);
    canvas.set_font_bold(true);
    print_notice(canvas);
    print_picture_caption(canvas);
}

void MenuForm::open_tool(const QString& window) {
    WindowServices::get().switch_window(objectName(), window);
}

void MenuForm::end_program() {
    auto& windows = WindowServices::get();
    windows.unload(objectName());
    windows.end();
}

}  // namespace morvanex
