// SPDX-License-Identifier: GPL-3.0-or-later
// The filter response window's work that scenarios cannot see: cancelling a yield run and
// closing the window during one, a run the system gives no thread, and what the exports write.
// What the user sees is in tests/scenarios/filter_response_*.scn.
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <system_error>
#include <thread>

#include "common/ui/window_entries.h"
#include "common/ui/window_names.h"
#include "common/ui/window_services.h"
#include "filterresponse/filter_response_form.h"
#include "support/window_fixture.h"

using namespace morvanex;
using morvanex::testing::control;
using morvanex::testing::settle;

namespace {

void wait_until_idle(const Form* form) {
    QTRY_VERIFY_WITH_TIMEOUT(!form->is_working(), 120000);
    settle();
}

}  // namespace

class FilterResponseFormTest : public QObject {
    Q_OBJECT
  private:
    RecordingMessageService* messages_ = nullptr;

    // The LC filter window's start bandpass, RUN, then its right-click.
    FilterResponseForm* open() {
        messages_ = testing::start_recorded_program().messages;
        auto& windows = WindowServices::get();
        Form* lc = windows.show(window_names::lc_filter);
        control<QPushButton>(lc, "Command1")->click();
        for (QAction* a : lc->actions()) {
            if (a->text() == window_entries::response) a->trigger();
        }
        settle();
        auto* form = windows.find_as<FilterResponseForm>(window_names::filter_response);
        if (!form) qFatal("the filter response window did not open");
        return form;
    }

  private slots:
    void a_yield_run_can_be_cancelled_and_the_window_closed_while_it_runs() {
        FilterResponseForm* form = open();
        control<QLineEdit>(form, "Trials")->setText(QStringLiteral("100000"));
        auto* run = control<QPushButton>(form, "RunYield");
        auto* cancel = control<QPushButton>(form, "CancelYield");
        run->click();
        QVERIFY(form->is_working());
        QVERIFY(!run->isEnabled());
        QVERIFY(cancel->isEnabled());
        cancel->click();
        wait_until_idle(form);
        QCOMPARE(control<QLabel>(form, "Yield")->text(), QStringLiteral("-"));
        QCOMPARE(control<QLabel>(form, "Status")->text(), QStringLiteral("Yield run cancelled."));
        QVERIFY(run->isEnabled());

        // A change of the filter shown during a run stops it: its trials would be of another.
        run->click();
        QVERIFY(form->is_working());
        control<QCheckBox>(form, "PartsShown")->click();
        wait_until_idle(form);
        QCOMPARE(control<QLabel>(form, "Yield")->text(), QStringLiteral("-"));

        // Unloading the window during a run stops the run first.
        run->click();
        QVERIFY(form->is_working());
        WindowServices::get().unload(window_names::filter_response);
        settle();
        QVERIFY(!WindowServices::get().find(window_names::filter_response));
        QVERIFY(messages_->shown().empty());
    }

    // At the process limit: no thread for the run says so and leaves the window usable; a
    // run that gets its own thread but no helpers finishes on that thread.
    void a_run_that_cannot_start_says_so() {
        FilterResponseForm* form = open();
        int allowed = 0;
        form->set_thread_starter([&allowed](std::function<void()> work) {
            if (allowed == 0) {
                throw std::system_error(
                    std::make_error_code(std::errc::resource_unavailable_try_again));
            }
            --allowed;
            return std::thread(std::move(work));
        });
        control<QLineEdit>(form, "Trials")->setText(QStringLiteral("200"));
        auto* run = control<QPushButton>(form, "RunYield");
        run->click();
        QVERIFY(!form->is_working());
        const auto shown = messages_->take();
        QCOMPARE(shown.size(), std::size_t{1});
        QCOMPARE(shown[0].text,
                 QStringLiteral("Could not start the run: the system allows no more threads."));
        QVERIFY(run->isEnabled());
        QVERIFY(!control<QPushButton>(form, "CancelYield")->isEnabled());

        allowed = 1;
        run->click();
        QVERIFY(form->is_working());
        wait_until_idle(form);
        QVERIFY(messages_->take().empty());
        QVERIFY(control<QLabel>(form, "YieldDetail")
                    ->text()
                    .startsWith(QStringLiteral("of 200 trials")));
        form->set_thread_starter(system_threads());  // the stand-in refers to this frame
    }

    void exports_write_whole_files() {
        FilterResponseForm* form = open();
        QTemporaryDir dir;
        const QString base = dir.path() + QStringLiteral("/out");
        QVERIFY(form->export_png(base + QStringLiteral(".png")));
        const QImage png(base + QStringLiteral(".png"));
        QVERIFY(png.width() > 300 && png.height() > 300);
        QVERIFY(form->export_svg(base + QStringLiteral(".svg")));
        const QByteArray svg = testing::file_contents(base + QStringLiteral(".svg"));
        QVERIFY(svg.contains("<polyline"));  // the curves as vectors
        QVERIFY(form->export_csv(base + QStringLiteral(".csv")));
        QCOMPARE(testing::file_contents(base + QStringLiteral(".csv")).count('\n'), 402);
        QVERIFY(form->export_touchstone(base + QStringLiteral(".s2p")));
        QVERIFY(testing::file_contents(base + QStringLiteral(".s2p")).contains("# Hz S MA R 500"));
        // A folder that cannot be written: a message, and no file.
        const QString nowhere = dir.path() + QStringLiteral("/missing/out.cir");
        QVERIFY(!form->export_spice(nowhere));
        QVERIFY(!QFile::exists(nowhere));
        QCOMPARE(messages_->take().size(), std::size_t{1});
    }
};

QTEST_MAIN(FilterResponseFormTest)
#include "filter_response_form_test.moc"
