// SPDX-License-Identifier: GPL-3.0-or-later
// The response window's work that scenarios cannot see: what its exports write (and that a
// failed export leaves no file), the read-out under the pointer, cancelling and closing during
// a tolerance run, and a plot module that cannot be opened. What the user sees is in
// tests/scenarios/response_*.scn.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <system_error>
#include <thread>

#include "afpsn/response/response_form.h"
#include "common/ui/file_dialog_service.h"
#include "common/ui/plot_panel.h"
#include "common/ui/window_entries.h"
#include "common/ui/window_names.h"
#include "common/ui/window_services.h"
#include "support/window_fixture.h"

using namespace morvanex;
using morvanex::testing::control;
using morvanex::testing::settle;

namespace {

// Polls for up to two minutes until the form reports no work in progress, then settles so the
// finished run's queued updates reach the widgets before a test reads them.
void wait_until_idle(const Form* form) {
    QTRY_VERIFY_WITH_TIMEOUT(!form->is_working(), 120000);
    settle();
}

}  // namespace

// Each test opens the window afresh through open(), which restarts the recorded program and
// installs new dialogs, so the two pointers below belong to the latest open() only.
class ResponseFormTest : public QObject {
    Q_OBJECT
  private:
    // Set by open() from the recorded program it starts; tests read or take the messages shown to
    // the user through it.
    RecordingMessageService* messages_ = nullptr;
    // Non-owning pointer into the dialog service moved into WindowServices; it stays valid only
    // while that service stays installed.
    ScriptedFileDialogService* dialogs_ = nullptr;

    // Opens the response window as a user would: it triggers every action titled as the response
    // entry on the graph window's "Picture1" control, settles, then looks the window up by name.
    // The process stops if it did not open.
    ResponseForm* open() {
        messages_ = testing::start_recorded_program().messages;
        auto dialogs = std::make_unique<ScriptedFileDialogService>();
        dialogs_ = dialogs.get();
        // Installed before the window opens, so export buttons take queued answers instead of
        // showing a real dialog.
        WindowServices::get().set_file_dialogs(std::move(dialogs));
        Form* graph_window = WindowServices::get().find(window_names::afpsn);
        for (QAction* a : control<QWidget>(graph_window, "Picture1")->actions()) {
            if (a->text() == window_entries::response) a->trigger();
        }
        // Lets queued events run so the new window is created and registered before find_as looks
        // for it.
        settle();
        auto* form = WindowServices::get().find_as<ResponseForm>(window_names::response);
        if (!form) qFatal("the response window did not open");
        return form;
    }

  private slots:
    void exports_write_whole_files() {
        ResponseForm* form = open();
        QTemporaryDir dir;
        const QString base = dir.path() + QStringLiteral("/out");

        // Through the buttons, as the user saves: the dialog's answer is where it goes.
        dialogs_->queue(base + QStringLiteral(".csv"));
        // The click consumes the path queued above as the dialog's answer.
        control<QPushButton>(form, "ExportCsv")->click();
        const QList<QByteArray> rows =
            testing::file_contents(base + QStringLiteral(".csv")).split('\n');
        QVERIFY(rows.first().startsWith("frequency_hz,upper_phase_deg,lower_phase_deg,"));
        // Splitting on '\n' leaves an empty part after the trailing newline: 1 header + 400 rows +
        // 1 = 402.
        QCOMPARE(rows.size(), 402);  // header, 400 frequencies, the final newline
        QVERIFY(rows[1].startsWith("100,"));
        QCOMPARE(control<QLabel>(form, "Status")->text(),
                 QStringLiteral("Saved ") + base + QStringLiteral(".csv"));

        // The PNG, SVG and SPICE exports are called directly with a path, bypassing the dialog.
        QVERIFY(form->export_png(base + QStringLiteral(".png")));
        const QImage png(base + QStringLiteral(".png"));
        QVERIFY(!png.isNull());
        QVERIFY(png.width() > 300 && png.height() > 300);

        QVERIFY(form->export_svg(base + QStringLiteral(".svg")));
        const QByteArray svg = testing::file_contents(base + QStringLiteral(".svg"));
        QVERIFY(svg.contains("<svg"));
        QVERIFY(svg.contains("</svg>"));
        QVERIFY(svg.contains("<polyline"));  // the curves are drawn as vectors
        // The written SVG must be readable by other users, not only by its owner.
        QVERIFY(QFile::permissions(base + QStringLiteral(".svg")) & QFileDevice::ReadOther);

        QVERIFY(form->export_spice(base + QStringLiteral(".cir")));
        const QByteArray netlist = testing::file_contents(base + QStringLiteral(".cir"));
        // In SPICE this is an AC sweep of 100 points per decade starting at 10 Hz; the stop
        // frequency that follows is not checked.
        QVERIFY(netlist.contains(".ac dec 100 10 "));
        QVERIFY(netlist.contains("\n.end"));
        QVERIFY(messages_->shown().empty());

        // A cancelled dialog writes nothing and says nothing.
        control<QPushButton>(form, "ExportSpice")->click();
        // With no answer queued the dialog counts as cancelled, so only the four files written
        // above (csv, png, svg, cir) exist.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 4);
        QVERIFY(messages_->shown().empty());
    }

    void failed_exports_say_so_and_leave_no_file() {
        ResponseForm* form = open();
        QTemporaryDir dir;
        // A folder that cannot exist (its parent is a file), also for root.
        QFile blocker(dir.path() + QStringLiteral("/file"));
        // An empty regular file: no path below it can be a directory, whatever rights the user
        // has.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // For example <dir>/file/out, whose parent is the file just made.
        const QString missing = blocker.fileName() + QStringLiteral("/out");
        QVERIFY(!form->export_csv(missing + QStringLiteral(".csv")));
        QVERIFY(!form->export_spice(missing + QStringLiteral(".cir")));
        QVERIFY(!form->export_png(missing + QStringLiteral(".png")));
        QVERIFY(!form->export_svg(missing + QStringLiteral(".svg")));
        const auto shown = messages_->take();
        // One message per failed export, four in all, each checked for its title and the path it
        // names.
        QCOMPARE(shown.size(), std::size_t{4});
        for (const auto& m : shown) {
            QCOMPARE(m.title, QStringLiteral(" Export"));
            QVERIFY2(m.text.startsWith(QStringLiteral("Could not write ") + missing),
                     qPrintable(m.text));
        }
        // Hidden files are counted too, so a leftover temporary file from a partial write would
        // show; only the blocker may remain.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    void pointer_reads_the_figures_where_it_is() {
        ResponseForm* form = open();
        form->show();
        auto* plot = control<PlotPanel>(form, "SuppressionPlot");
        QWidget* canvas = plot->canvas_widget();
        QVERIFY(canvas);
        auto* scroll_area = qobject_cast<QAbstractScrollArea*>(canvas);
        QVERIFY(scroll_area);  // the chart view
        QWidget* viewport = scroll_area->viewport();
        // The viewport's centre lies within the chart, so the read-out has a frequency to report.
        const QPointF centre = viewport->rect().center();
        QMouseEvent move(QEvent::MouseMove, centre, viewport->mapToGlobal(centre), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        // Sent synchronously to the viewport, where a scroll area's mouse events arrive; the label
        // is read right after with no settle.
        QApplication::sendEvent(viewport, &move);
        const QString text = control<QLabel>(form, "Readout")->text();
        QVERIFY2(text.contains(QStringLiteral(" Hz: phase difference ")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("suppression -")), qPrintable(text));
    }

    void a_run_can_be_cancelled_and_the_window_closed_while_it_runs() {
        ResponseForm* form = open();
        // A million trials keep the run busy long enough for the cancel and the unload below to
        // land while it works.
        control<QLineEdit>(form, "Trials")->setText(QStringLiteral("1000000"));
        auto* run = control<QPushButton>(form, "RunTolerance");
        auto* cancel = control<QPushButton>(form, "CancelTolerance");
        run->click();
        QVERIFY(form->is_working());
        QVERIFY(!run->isEnabled());
        QVERIFY(cancel->isEnabled());
        cancel->click();
        wait_until_idle(form);
        // A cancelled run leaves no yield, so the label falls back to "-".
        QCOMPARE(control<QLabel>(form, "Yield")->text(), QStringLiteral("-"));
        QCOMPARE(control<QLabel>(form, "Status")->text(),
                 QStringLiteral("Tolerance run cancelled."));
        QVERIFY(run->isEnabled());

        // Unloading the window during a run stops the run first.
        run->click();
        QVERIFY(form->is_working());
        // Unloading while a run works must end with the window gone; the find below confirms no
        // window is registered under that name.
        WindowServices::get().unload(window_names::response);
        settle();
        QVERIFY(!WindowServices::get().find(window_names::response));
    }

    // At the process limit: no thread for the run says so and leaves the window usable; a
    // run that gets its own thread but no helpers finishes on that thread.
    void a_run_that_cannot_start_says_so() {
        ResponseForm* form = open();
        // How many threads the starter may still create; at zero it throws the same error
        // std::thread raises when the system refuses a new thread.
        int allowed = 0;
        form->set_thread_starter([&allowed](std::function<void()> work) {
            if (allowed == 0) {
                throw std::system_error(
                    std::make_error_code(std::errc::resource_unavailable_try_again));
            }
            --allowed;
            return std::thread(std::move(work));
        });
        control<QLineEdit>(form, "Trials")->setText(QStringLiteral("300"));
        auto* run = control<QPushButton>(form, "RunTolerance");
        run->click();
        // The starter threw, so the form never enters the working state and its controls are back
        // to idle.
        QVERIFY(!form->is_working());
        const auto shown = messages_->take();
        QCOMPARE(shown.size(), std::size_t{1});
        QCOMPARE(shown[0].text,
                 QStringLiteral("Could not start the run: the system allows no more threads."));
        QVERIFY(run->isEnabled());
        QVERIFY(!control<QPushButton>(form, "CancelTolerance")->isEnabled());
        QCOMPARE(control<QLabel>(form, "Yield")->text(), QStringLiteral("-"));
        QCOMPARE(control<QLabel>(form, "Status")->text(), QString());

        // With one thread allowed the run starts; later starter calls throw, and the detail label
        // must still report all 300 trials.
        allowed = 1;
        run->click();
        QVERIFY(form->is_working());
        wait_until_idle(form);
        QVERIFY(messages_->take().empty());
        QVERIFY(control<QLabel>(form, "YieldDetail")
                    ->text()
                    .endsWith(QStringLiteral(" of 300 trials reach 40 dB")));
        QVERIFY(run->isEnabled());
        // The lambda captures allowed by reference, so the form's system thread starter is put
        // back before this frame ends.
        form->set_thread_starter(system_threads());  // the stand-in refers to this frame
    }

    // A plot module path that does not exist: no canvas, a label saying why, yet the panel still
    // keeps the plot data.
    void a_plot_module_that_cannot_be_opened_is_named() {
        QWidget parent;
        PlotPanel panel(&parent, QStringLiteral("Plot"), QStringLiteral("/nonexistent"));
        QVERIFY(!panel.canvas_widget());
        const QLabel* why = panel.findChild<QLabel*>();
        QVERIFY(why);
        QVERIFY(why->text().startsWith(QStringLiteral("Plots are not available: ")));
        Plot plot;
        plot.title = "kept";
        panel.show_plot(plot);
        // show_plot stores the plot even without a canvas, so plot() returns what was given.
        QCOMPARE(panel.plot().title, std::string("kept"));
    }
};

// QTEST_MAIN creates the QApplication and runs each private slot in declaration order.
QTEST_MAIN(ResponseFormTest)
#include "response_form_test.moc"
