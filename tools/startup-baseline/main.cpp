// SPDX-License-Identifier: GPL-3.0-or-later
// morvanex-bare-window: the yardstick for the program's start-up. A plain Qt window of the
// AF PSN window's size that quits right after its first paint, so that scripts/
// measure-startup.sh can compare launch-to-first-paint time and peak memory with the program's.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

class BareWindow : public QWidget {
  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), QColor(192, 192, 255));
        if (painted_) return;
        painted_ = true;
        // Queued: the paint reaches the screen before the program ends.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }

  private:
    bool painted_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    BareWindow window;
    window.setWindowTitle(QStringLiteral("bare window"));
    window.resize(705, 545);  // the AF PSN window's client area at 96 dpi
    window.show();
    return QApplication::exec();
}
