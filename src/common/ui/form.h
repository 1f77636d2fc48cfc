// A window of the program. Its object name is its documented name (Form1 ... Form13); its
// controls carry theirs. The window services create a form at load and destroy it at unload,
// so members of a form are its window-level values: they start afresh with every load.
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
    // The user pressed the window's close box. By default the window is unloaded.
    virtual void on_close_box();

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

  protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    Sheet sheet_;
    Rgb background_{240, 240, 240};
    double width_twips_ = 0;
    double height_twips_ = 0;
};

}  // namespace morvanex
