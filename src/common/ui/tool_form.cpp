// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/tool_form.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "common/language/shown_text.h"
#include "common/ui/busy_pointer.h"
#include "common/ui/entry_box.h"
#include "common/ui/fonts.h"
#include "common/ui/print_service.h"
#include "common/ui/qt_colour.h"
#include "common/ui/twips.h"
#include "common/ui/window_services.h"
#include "common/vector_state.h"

namespace morvanex {

// A FontSpec becomes the font `face_font` gives for its face, point size and weight.
QFont font_of(const FontSpec& spec) {
    return face_font(spec.face, spec.points, spec.bold);
}

ToolForm::ToolForm(const QString& name, const QString& caption, double width_twips,
                   double height_twips, Rgb background)
    : Form(name, caption) {
    set_size_twips(width_twips, height_twips);
    set_background(background);
}

// A control naming a frame goes into the QGroupBox of that object name found among this form's
// descendants. An empty or unknown name puts it on the form itself, positioned relative to the
// form.
QWidget* ToolForm::parent_for(const QString& frame) {
    if (frame.isEmpty()) return this;
    QWidget* found = findChild<QGroupBox*>(frame);
    return found ? found : this;
}

// Only names registered through `add_frame` have their own colour. Any other name, the empty one
// included, gives the window's background.
Rgb ToolForm::background_for(const QString& frame) const {
    const auto found = frame_backgrounds_.find(frame);
    return found == frame_backgrounds_.end() ? background() : found->second;
}

QGroupBox* ToolForm::add_frame(const FrameSpec& spec) {
    // The colour is recorded before the frame is made, so controls added later under `spec.name`
    // find it. A repeated frame name overwrites the earlier colour.
    const Rgb back = spec.back.value_or(background());
    frame_backgrounds_[spec.name] = back;
    return make_frame(this, spec.name, spec.caption, spec.rect, font_of(spec.font), spec.fore,
                      back);
}

ClickLabel* ToolForm::add_label(const LabelSpec& spec) {
    std::optional<Rgb> back;
    // An opaque label is painted with the background of the place it sits in. A see-through label
    // gets no background colour.
    if (!spec.see_through) back = background_for(spec.frame);
    return make_label(parent_for(spec.frame), spec.name, spec.caption, spec.rect,
                      font_of(spec.font), spec.fore, back);
}

void ToolForm::add_labels(const std::vector<LabelSpec>& specs) {
    for (const LabelSpec& spec : specs) add_label(spec);
}

EntryBox* ToolForm::add_entry(const EntrySpec& spec, std::function<void()> on_enter) {
    auto* box = new EntryBox(parent_for(spec.frame), spec.name, spec.keys);
    box->setFont(font_of(spec.font));
    QPalette palette = box->palette();
    // The Base role colours the box's editing area; every box of this form uses
    // `entry_background_` as it stood when the box was added.
    palette.setColor(QPalette::Base, to_qcolor(entry_background_));
    box->setPalette(palette);
    box->setToolTip(shown_text(spec.tooltip));
    // The boxes are small; Qt's default inner margins would clip a bold digit.
    box->setTextMargins(0, 0, 0, 0);
    place_twips(box, spec.rect.left, spec.rect.top, spec.rect.width, spec.rect.height);
    if (spec.mark) {
        // The mark is an opaque label captioned "OK" in the entry's own frame, in the default
        // FontSpec font, and is handed to the box.
        box->set_ok_mark(add_label({spec.mark->name,
                                    QStringLiteral("OK"),
                                    spec.mark->rect,
                                    {},
                                    spec.mark->fore,
                                    false,
                                    spec.frame}));
    }
    // Connected with the form as context, so the handler is disconnected when the form is
    // destroyed.
    if (on_enter) connect(box, &EntryBox::accepted, this, std::move(on_enter));
    return box;
}

QRadioButton* ToolForm::add_option(const OptionSpec& spec, std::function<void()> on_select) {
    // An option in a frame is see-through: the frame's panel shows behind it.
    const std::optional<Rgb> back =
        spec.frame.isEmpty() ? std::optional<Rgb>(background()) : std::nullopt;
    QRadioButton* option = make_option(parent_for(spec.frame), spec.name, spec.caption, spec.rect,
                                       font_of(spec.font), spec.fore, back);
    if (on_select) {
        // Click is also raised when code selects the option.
        connect(option, &QRadioButton::toggled, this, [on_select](bool checked) {
            if (checked) on_select();
        });
    }
    return option;
}

QPushButton* ToolForm::add_button(const ButtonSpec& spec, std::function<void()> on_click) {
    QPushButton* button = make_button(parent_for(spec.frame), spec.name, spec.caption, spec.rect,
                                      font_of(spec.font), spec.face);
    // A button in a frame would otherwise take the frame's caption colour for its text.
    if (!spec.frame.isEmpty()) set_fore_color(button, colours::black);
    if (on_click) connect(button, &QPushButton::clicked, this, std::move(on_click));
    return button;
}

QPushButton* ToolForm::add_run_button(const ButtonSpec& spec, std::function<void()> compute) {
    // Each click runs the moved-in `compute` through `busy`.
    return add_button(spec, [compute = std::move(compute)] { busy(compute); });
}

QPushButton* ToolForm::add_navigation_button(const ButtonSpec& spec, const QString& target) {
    // The lambda keeps `this`, so a click switches from this form's window to `target`.
    return add_button(spec, [this, target] { navigate_to(target); });
}

QPushButton* ToolForm::add_picture_button(const ButtonSpec& spec, const QString& picture) {
    return add_button(spec, [picture] { WindowServices::get().show(picture); });
}

QPushButton* ToolForm::add_print_button(const ButtonSpec& spec) {
    // Prints through whichever print service WindowServices currently holds, the recording one
    // included.
    return add_button(spec, [this] { WindowServices::get().printing().print_window(this); });
}

void ToolForm::busy(const std::function<void()>& work) {
    BusyPointer pointer;
    // Qt's own calls (setting a text, for one) may leave the vector registers' upper halves
    // in use, which slows every double operation of the design that follows tenfold.
    clear_upper_vector_state();
    work();
}

void ToolForm::navigate_to(const QString& target) {
    // The form's object name tells the window services which window to leave.
    WindowServices::get().switch_window(objectName(), target);
}

}  // namespace morvanex
