// SPDX-License-Identifier: GPL-3.0-or-later
// A window of the program. Its object name is its documented name (Form1 ... Form13); its
// controls carry theirs. The window services create a form at load and destroy it at unload,
// so members of a form are its window-level values: they start afresh with every load.
// A form knows nothing of the services: it tells them through its signals what the user did
// with the window, and they tell it when it is on its way out.
#pragma once

#include <QWidget>

#include "common/sheet.h"

namespace morvanex {

class Form : public QWidget {
    Q_OBJECT
  public:
    Form(const QString& name, const QString& caption);

    // Load and Activate handlers; the window services call them.
    virtual void on_load() {}
    virtual void on_activate() {}
    // The user pressed the window's close box. By default the window asks to be unloaded.
    virtual void on_close_box();
    // Where the focus starts when the window is first shown (the services call it after
    // Load): the selected option button or the first entry box in tab order, where typing
    // makes sense. A window may choose otherwise.
    virtual void place_initial_focus();
    // Work of the window is going on in the background (the scenario driver's `wait`).
    virtual bool is_working() const { return false; }

    // The client area's canvas.
    Sheet& sheet() { return sheet_; }
    const Sheet& sheet() const { return sheet_; }

    // Whole window size in twips, frame included; the client area is what remains inside.
    void set_size_twips(double width, double height);
    double client_width_twips() const;
    double client_height_twips() const;
    void move_twips(double left, double top);
    // Window sizes were laid out for a thinner frame than today's desktops draw, so a control
    // near the bottom or right edge would be cut off. The client area grows just enough to
    // show every control whole; a window whose controls fit keeps its size.
    void grow_to_fit_controls();

    Rgb background() const { return background_; }
    void set_background(Rgb background);

    // Captions were laid out for a narrower bold face: one-line labels and options of the
    // window that do not fit are set smaller (see shrink_to_fit).
    void fit_captions();

    // Set by the services once the window is being unloaded: a close event then means nothing.
    void set_unloading() { unloading_ = true; }

  signals:
    void unload_requested();
    // The window became the active window (the services decide whether Activate runs).
    void became_active();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    Sheet sheet_;
    Rgb background_{240, 240, 240};
    double width_twips_ = 0;
    double height_twips_ = 0;
    bool unloading_ = false;
};

}  // namespace morvanex
