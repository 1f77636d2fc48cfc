// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file of the windows of our own: nothing read or written until the program
// names the file, and a damaged file gives the windows their defaults, never a crash.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "afpsn/optimum/optimum_form.h"
#include "afpsn/response/response_form.h"
#include "common/ui/number_box.h"
#include "common/ui/remembered_settings.h"

using namespace morvanex;

namespace {

// QVERIFY returns from this helper when the open fails, so the calling case goes on with no file
// written and fails on its own checks.
void write_file(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Looks the box up by object name among the form's children; a missing box gives a text that
// matches no expected number, so a renamed box fails the comparison instead of dereferencing null.
QString box_text(QWidget* form, const char* name) {
    auto* box = form->findChild<NumberBox*>(QString::fromLatin1(name));
    return box ? box->text() : QStringLiteral("(no box)");
}

}  // namespace

class RememberedSettingsTest : public QObject {
    Q_OBJECT
  private slots:
    void nothingIsKeptUntilTheProgramNamesTheFile() {
        // An empty path turns remembering off: the remember call after it must leave nothing to
        // read back, and no export folder either.
        remember_settings_in({});
        remember(QStringLiteral("Response"), {{"band_low", "500"}});
        QVERIFY(remembered(QStringLiteral("Response")).empty());
        QVERIFY(remembered_export_folder().isEmpty());
    }

    void valuesComeBackFromTheFile() {
        QTemporaryDir dir;
        remember_settings_in(dir.filePath(QStringLiteral("morvanex.ini")));
        remember(QStringLiteral("Optimum"), {{"sections", "5"}, {"band_low", "400"}});
        // A second call for the same window merges into the first: sections becomes 6 while
        // band_low keeps the 400 given earlier.
        remember(QStringLiteral("Optimum"), {{"sections", "6"}});
        const RememberedValues back = remembered(QStringLiteral("Optimum"));
        QCOMPARE(back.at("sections"), std::string("6"));
        QCOMPARE(back.at("band_low"), std::string("400"));
        // What is kept is the folder holding the exported file, so plot.png inside dir gives back
        // dir's own path.
        remember_export_folder(dir.filePath(QStringLiteral("plot.png")));
        QCOMPARE(remembered_export_folder(), dir.path());
        // Remembering is turned off again so later cases do not read or write this temporary file.
        remember_settings_in({});
    }

    // Garbage bytes, a file that is a folder, and values that make no sense: the windows open
    // with their defaults.
    void aDamagedFileLeavesTheDefaults() {
        QTemporaryDir dir;
        const QString garbage = dir.filePath(QStringLiteral("garbage.ini"));
        write_file(garbage, QByteArray("\x00\xff[Response\nband_low=\x01\x02\n=\n[[[", 24));
        const QString nonsense = dir.filePath(QStringLiteral("nonsense.ini"));
        write_file(nonsense,
                   "[Response]\nband_low=-5\nband_high=abc\ntrials=1e99\nstandard_values=maybe\n"
                   "[Optimum]\nsections=21\nband_low=300\nband_high=3000\ntarget_db=60\n"
                   "resistance_kohm=10\nstandard_values=true\n"
                   "[Export]\nfolder=/nonexistent/folder\n");
        // The third entry is the folder itself, named as if it were the settings file.
        for (const QString& file : {garbage, nonsense, dir.path()}) {
            remember_settings_in(file);
            // Each form is made after the file is named, so its boxes show whatever the settings
            // give on creation.
            ResponseForm response;
            // The defaults 300, 3000 and 10000 must show even though nonsense.ini holds -5, abc
            // and 1e99 for these boxes.
            QCOMPARE(box_text(&response, "BandLow"), QStringLiteral("300"));
            QCOMPARE(box_text(&response, "BandHigh"), QStringLiteral("3000"));
            QCOMPARE(box_text(&response, "Trials"), QStringLiteral("10000"));
            OptimumForm optimum;
            // sections=21 in nonsense.ini is not taken; the box keeps its default of 3.
            QCOMPARE(box_text(&optimum, "Sections"), QStringLiteral("3"));
            // nonsense.ini names a folder that does not exist, and no folder is remembered from
            // it.
            QVERIFY(remembered_export_folder().isEmpty());
        }
        remember_settings_in({});
    }
};

QTEST_MAIN(RememberedSettingsTest)
#include "remembered_settings_test.moc"
