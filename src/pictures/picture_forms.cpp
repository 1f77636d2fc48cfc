// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/picture_forms.h"

#include "common/ui/controls.h"
#include "common/ui/fonts.h"
#include "common/ui/sheet_view.h"
#include "common/ui/window_names.h"
#include "pictures/drawings.h"

namespace morvanex {

namespace {

// A window's whole description. The picture fields place the one SheetView on the form in twips,
// and draw fills its sheet once.
struct PictureWindow {
    QString name;
    const char* caption;
    double width, height;  // whole window, twips
    double picture_left, picture_top, picture_width, picture_height;
    void (*draw)(Sheet&);
};

// The picture is drawn once: nothing in these windows ever changes.
Form* make_picture_form(const PictureWindow& window) {
    auto* form = new Form(window.name, QString::fromUtf8(window.caption));
    form->set_size_twips(window.width, window.height);
    // Other windows find this view by its name "Picture1" to lay insets over it.
    auto* picture = new SheetView(form, QStringLiteral("Picture1"));
    picture->place(window.picture_left, window.picture_top, window.picture_width,
                   window.picture_height);
    window.draw(picture->sheet());
    return form;
}

}  // namespace

Form* make_ssb_generator_form() {
    // The picture box is 11175 by 9975 twips, which is 745 by 665 pixels at 15 twips a pixel. That
    // matches the drawing's 745-wide extent and leaves room below its 638 height.
    return make_picture_form({window_names::ssb_generator, "Protoype 455 SSB Generator Circuit",
                              11460, 10215, 120, 120, 11175, 9975, pictures::draw_ssb_generator});
}

Form* make_quadrature_divider_form() {
    return make_picture_form({window_names::quadrature_divider, "90 degrees at Any Frequency", 5220,
                              4275, 0, 120, 5175, 4095, pictures::draw_quadrature_divider});
}

Form* make_chebyshev_lowpass_form() {
    Form* form = make_picture_form({window_names::chebyshev_lowpass_sample,
                                    "typical Chebyshev Low-Pass Filter", 12315, 7710, 120, 360,
                                    12135, 7215, pictures::draw_chebyshev_lowpass_response});
    auto* graph = form->findChild<SheetView*>(QStringLiteral("Picture1"));
    // The schematic and the caption sit on the graph, over the free space below its passband.
    auto* schematic = new SheetView(graph, QStringLiteral("Picture2"));
    // The inset is placed before it is drawn, since draw_chebyshev_lowpass_schematic scales to the
    // sheet's twip size. 7215 by 4095 twips is 481 by 273 pixels, inside the graph's own
    // coordinates.
    schematic->place(840, 2040, 7215, 4095);
    pictures::draw_chebyshev_lowpass_schematic(schematic->sheet());
    // The label is a child of the graph and takes the graph's background colour. Turning off word
    // wrap keeps the caption on one line.
    auto* caption =
        make_label(graph, QStringLiteral("Label1"),
                   QStringLiteral("Chebyshev 0.25 dB cutoff=3400Hz LOW-PASS 6 poles design"),
                   {1920, 1560, 4815, 255}, gothic_font(9), std::nullopt, graph->background());
    caption->setWordWrap(false);
    shrink_to_fit(caption);
    return form;
}

Form* make_rc_lowpass_sample_form() {
    Form* form = make_picture_form({window_names::rc_lowpass_sample, "R&C Low-Pass Filter", 7110,
                                    9030, 0, 0, 6975, 8895, pictures::draw_rc_lowpass_response});
    auto* inset = new SheetView(form->findChild<SheetView*>(QStringLiteral("Picture1")),
                                QStringLiteral("Picture2"));
    // 3855 twips is 257 pixels at 15 twips each, the same as kRcLowpassSchematicExtent.
    inset->place(1200, 2760, 3855, 3855);
    pictures::draw_rc_lowpass_schematic(inset->sheet());
    return form;
}

Form* make_ssb_detector_form() {
    return make_picture_form({window_names::ssb_detector, "455KHz PSN type Detector / prototype",
                              11550, 10425, 120, 120, 11295, 10215, pictures::draw_ssb_detector});
}

}  // namespace morvanex
