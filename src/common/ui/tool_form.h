// SPDX-License-Identifier: GPL-3.0-or-later
// The base of every tool window: its controls are declared as tables (labels, entry boxes
// with their "OK" marks, option buttons, frames, buttons) and wired here, in one place, to
// the conventions every tool shares: Enter accepts a box, a click empties it and hides its
// mark, RUN computes under the busy pointer, a navigation button unloads the tool and shows
// another window, a picture button shows a reference picture beside the tool.
#pragma once

#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "common/key_filter.h"
#include "common/sheet.h"
#include "common/ui/controls.h"
#include "common/ui/form.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace morvanex {

class ClickLabel;
class EntryBox;

// A font of the windows: the Japanese Gothic (or Mincho) face, bold unless said otherwise.
struct FontSpec {
    double points = 9;
    bool bold = true;
    FontFace face = FontFace::Gothic;
};

struct LabelSpec {
    QString name;
    QString caption;
    TwipsRect rect;
    FontSpec font;
    std::optional<Rgb> fore = std::nullopt;
    // By default a label shows the window's background; see-through labels show what lies
    // beneath them.
    bool see_through = false;
    QString frame = {};  // the frame it sits in, if any (position relative to the frame)
};

struct MarkSpec {
    QString name;  // the "OK" label
    TwipsRect rect;
    Rgb fore;
};

struct EntrySpec {
    QString name;
    TwipsRect rect;
    FontSpec font;
    QString tooltip = {};
    std::optional<MarkSpec> mark = std::nullopt;
    KeyPolicy keys = KeyPolicy::Number;
    QString frame = {};
};

struct OptionSpec {
    QString name;
    QString caption;
    TwipsRect rect;
    FontSpec font;
    std::optional<Rgb> fore = std::nullopt;
    QString frame = {};
};

struct FrameSpec {
    QString name;
    QString caption;
    TwipsRect rect;
    FontSpec font;
    std::optional<Rgb> fore = std::nullopt;
    std::optional<Rgb> back = std::nullopt;  // the window's background when not given
};

struct ButtonSpec {
    QString name;
    QString caption;
    TwipsRect rect;
    FontSpec font;
    std::optional<Rgb> face = std::nullopt;
    QString frame = {};
};

QFont font_of(const FontSpec& spec);

class ToolForm : public Form {
    Q_OBJECT
  public:
    ToolForm(const QString& name, const QString& caption, double width_twips, double height_twips,
             Rgb background);

  protected:
    // Entry boxes of this window have this background (some windows' boxes are grey).
    void set_entry_background(Rgb colour) { entry_background_ = colour; }

    QGroupBox* add_frame(const FrameSpec& spec);
    ClickLabel* add_label(const LabelSpec& spec);
    void add_labels(const std::vector<LabelSpec>& specs);
    // Enter in the box runs `on_enter`; a click empties the box and hides its mark.
    EntryBox* add_entry(const EntrySpec& spec, std::function<void()> on_enter);
    // `on_select` runs when the option becomes selected, also when code selects it.
    QRadioButton* add_option(const OptionSpec& spec, std::function<void()> on_select);
    QPushButton* add_button(const ButtonSpec& spec, std::function<void()> on_click);
    // RUN: `compute` runs under the busy pointer.
    QPushButton* add_run_button(const ButtonSpec& spec, std::function<void()> compute);
    // Unloads this window and shows `target` (one tool window at a time).
    QPushButton* add_navigation_button(const ButtonSpec& spec, const QString& target);
    // Shows the reference picture `picture` beside this window, which stays open.
    QPushButton* add_picture_button(const ButtonSpec& spec, const QString& picture);
    // Prints the window's image.
    QPushButton* add_print_button(const ButtonSpec& spec);

    // Runs `work` under the busy pointer.
    static void busy(const std::function<void()>& work);
    void navigate_to(const QString& target);

  private:
    QWidget* parent_for(const QString& frame);
    // What shows behind a control: its frame's background, or the window's.
    Rgb background_for(const QString& frame) const;

    Rgb entry_background_{255, 255, 255};
    std::map<QString, Rgb> frame_backgrounds_;
};

}  // namespace morvanex
