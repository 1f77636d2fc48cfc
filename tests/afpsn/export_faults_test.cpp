// SPDX-License-Identifier: GPL-3.0-or-later
// Every export of the response and optimum windows, their parts lists' too, against the file
// faults of support/export_faults.h: modes kept, read-only files and folders refused, links
// written through, a full disk that keeps the old file, the longest name, no temporary file.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <map>
#include <memory>

#include "afpsn/optimum/optimum_form.h"
#include "afpsn/response/response_form.h"
#include "common/ui/file_dialog_service.h"
#include "common/ui/window_entries.h"
#include "common/ui/window_names.h"
#include "support/export_faults.h"
#include "support/window_fixture.h"

using namespace morvanex;
using testing::ExportUnderTest;

// One data-driven test covers every pair of export and fault. initTestCase runs once: it opens the
// response and optimum windows and builds exports_, and each faults row then calls one entry.
class ExportFaultsTest : public QObject {
    Q_OBJECT
  private:
    RecordingMessageService* messages_ = nullptr;
    // A non-owning pointer. WindowServices owns the service after set_file_dialogs, and the test
    // keeps this pointer only to queue answers.
    ScriptedFileDialogService* dialogs_ = nullptr;
    // Keyed by display name. std::map gives faults_data the names in sorted order, so the row
    // order is stable.
    std::map<QString, ExportUnderTest> exports_;

    // An export only a button offers, saved as the user saves: the save dialog answers with
    // the path, and the status line names the file when it was saved.
    ExportUnderTest through_button(QWidget* form, const char* button, QByteArray mark) {
        auto* status = testing::control<QLabel>(form, "Status");
        auto* export_button = testing::control<QPushButton>(form, button);
        // Copied into a local so that the lambda's [=] captures the pointer value, not this.
        ScriptedFileDialogService* dialogs = dialogs_;
        return {[=](const QString& path) {
                    status->clear();
                    dialogs->queue(path);
                    export_button->click();
                    // The save counts only when the status line names exactly this path. A refused
                    // or failed save leaves some other text, and the call returns false.
                    return status->text() == QStringLiteral("Saved ") + path;
                },
                std::move(mark)};
    }

  private slots:
    // The full-disk preparation runs before the program starts. The scripted dialogs are installed
    // before any export can ask for a path.
    void initTestCase() {
        testing::prepare_for_full_disk();
        messages_ = testing::start_recorded_program().messages;
        auto dialogs = std::make_unique<ScriptedFileDialogService>();
        dialogs_ = dialogs.get();
        WindowServices::get().set_file_dialogs(std::move(dialogs));
        Form* graph_window = WindowServices::get().find(window_names::afpsn);
        // Opens the response window the way a user does, through the graph's own context action.
        for (QAction* a : testing::control<QWidget>(graph_window, "Picture1")->actions()) {
            if (a->text() == window_entries::response) a->trigger();
        }
        WindowServices::get().show(window_names::optimum);
        testing::settle();
        auto* response = WindowServices::get().find_as<ResponseForm>(window_names::response);
        auto* optimum = WindowServices::get().find_as<OptimumForm>(window_names::optimum);
        QVERIFY(response && optimum);
        using std::placeholders::_1;
        // Each entry pairs a callable that takes a path with the mark text given for that export.
        // std::bind fixes the form pointer as the object the member function is called on.
        exports_ = {
            {QStringLiteral("response png"),
             {std::bind(&ResponseForm::export_png, response, _1), "PNG"}},
            {QStringLiteral("response svg"),
             {std::bind(&ResponseForm::export_svg, response, _1), "</svg>"}},
            {QStringLiteral("response csv"),
             {std::bind(&ResponseForm::export_csv, response, _1), "frequency_hz,"}},
            {QStringLiteral("response spice"),
             {std::bind(&ResponseForm::export_spice, response, _1), "\n.end"}},
            {QStringLiteral("response parts csv"),
             through_button(response, "ExportPartsCsv", "line,section,pole_hz,")},
            {QStringLiteral("response parts spice"),
             through_button(response, "ExportPartsSpice", "\n.end")},
            {QStringLiteral("optimum csv"),
             {std::bind(&OptimumForm::export_csv, optimum, _1), "line,section,"}},
            {QStringLiteral("optimum spice"),
             {std::bind(&OptimumForm::export_spice, optimum, _1), "\n.end"}},
            {QStringLiteral("optimum parts csv"),
             through_button(optimum, "ExportPartsCsv", "line,section,pole_hz,")},
            {QStringLiteral("optimum parts spice"),
             through_button(optimum, "ExportPartsSpice", "\n.end")},
        };
    }

    void faults_data() {
        QStringList names;
        for (const auto& [name, e] : exports_) names << name;
        // Builds one row for each export name and fault, with the columns export_name and fault
        // that faults() fetches.
        testing::add_fault_rows(names);
    }

    void faults() {
        QFETCH(QString, export_name);
        QFETCH(QString, fault);
        // at() cannot miss here, because the row names were taken from exports_ itself.
        testing::check_file_fault(exports_.at(export_name), fault, *messages_);
    }
};

QTEST_MAIN(ExportFaultsTest)
#include "export_faults_test.moc"
