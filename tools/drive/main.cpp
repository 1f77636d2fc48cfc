// SPDX-License-Identifier: GPL-3.0-or-later
// morvanex-drive: runs the program's real windows on Qt's offscreen platform and plays a
// scenario from a file (or standard input), printing each dump as one line of JSON.
#include <QApplication>
#include <QFile>
#include <QTextStream>
#include <cstdio>

#include "common/ui/vector_state_filter.h"
#include "driver.h"

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    morvanex::keep_vector_state_clean(app);
    QApplication::setQuitOnLastWindowClosed(false);

    QTextStream out(stdout);
    QTextStream err(stderr);
    QFile file;
    QString name = QStringLiteral("<stdin>");
    if (argc > 1) {
        name = QString::fromLocal8Bit(argv[1]);
        file.setFileName(name);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            err << "morvanex-drive: cannot read " << name << Qt::endl;
            return 2;
        }
    } else if (!file.open(stdin, QIODevice::ReadOnly | QIODevice::Text)) {
        err << "morvanex-drive: cannot read standard input" << Qt::endl;
        return 2;
    }
    QTextStream script(&file);
    morvanex::drive::Driver driver(out, err);
    return driver.run(script, name);
}
