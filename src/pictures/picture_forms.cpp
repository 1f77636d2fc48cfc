#include "pictures/picture_forms.h"

#include "common/ui/sheet_view.h"
#include "pictures/drawings.h"

namespace morvanex {

namespace {

struct PictureWindow {
    const char* name;
    const char* caption;
    double width, height;  // whole window, twips
    double picture_left, picture_top, picture_width, picture_height;
    void (*draw)(Sheet&);
};

// The picture is drawn once: nothing in these windows ever changes.
Form* make_picture_form(const PictureWindow& window) {
    auto* form = new Form(QString::fromUtf8(window.name), QString::fromUtf8(window.caption));
    form->set_size_twips(window.width, window.height);
    auto* picture = new SheetView(form, QStringLiteral("Picture1"));
    picture->place(window.picture_left, window.picture_top, window.picture_width,
                   window.picture_height);
    window.draw(picture->sheet());
    return form;
}

}  // namespace

Form* make_ssb_generator_form() {
    return make_picture_form({"Form9", "Protoype 455 SSB Generator Circuit", 11460, 10215, 120, 120,
                              11175, 9975, pictures::draw_ssb_generator});
}

Form* make_quadrature_divider_form() {
    return make_picture_form({"Form10", "90 degrees at Any Frequency", 5220, 4275, 0, 120, 5175,
                              4095, pictures::draw_quadrature_divider});
}

Form* make_rc_lowpass_sample_form() {
    Form* form = make_picture_form({"Form11", "R&C Low-Pass Filter", 7110, 9030, 0, 0, 6975, 8895,
                                    pictures::draw_rc_lowpass_response});
    auto* inset = new SheetView(form->findChild<SheetView*>(QStringLiteral("Picture1")),
                                QStringLiteral("Picture2"));
    inset->place(1200, 2760, 3855, 3855);
    pictures::draw_rc_lowpass_schematic(inset->sheet());
    return form;
}

Form* make_ssb_detector_form() {
    return make_picture_form({"Form13", "455KHz PSN type Detector / prototype", 11550, 10425, 120,
                              120, 11295, 10215, pictures::draw_ssb_detector});
}

}  // namespace morvanex
