// SPDX-License-Identifier: GPL-3.0-or-later
// From RUN to the window repainted, in the real tool windows: the click runs the checks, the
// design and the drawing, and the window is then painted whole (controls included, so this is
// an upper bound of what the user waits for). Each window is set to the largest design it
// accepts. Runs on Qt's offscreen platform unless another is chosen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/app_windows.h"
#include "common/ui/form.h"
#include "common/ui/message_service.h"
#include "common/ui/window_names.h"
#include "common/ui/window_services.h"

namespace {

using morvanex::Form;
using morvanex::WindowServices;

void settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

Form* open(const QString& window) {
    auto& windows = WindowServices::get();
    windows.reset();
    windows.set_end_action([] {});
    windows.set_messages(std::make_unique<morvanex::RecordingMessageService>());
    morvanex::register_program_windows();
    Form* form = windows.show(window);
    settle();
    return form;
}

void choose(Form* form, const char* option) {
    form->findChild<QRadioButton*>(QString::fromLatin1(option))->click();
}

void enter(Form* form, const char* box, const char* text) {
    auto* edit = form->findChild<QLineEdit*>(QString::fromLatin1(box));
    edit->setText(QString::fromLatin1(text));
    QTest::keyClick(edit, Qt::Key_Return);
}

void run_and_paint(benchmark::State& state, Form* form, const char* run_button) {
    auto* run = form->findChild<QPushButton*>(QString::fromLatin1(run_button));
    for (auto _ : state) {
        run->click();
        const QPixmap painted = form->grab();
        benchmark::DoNotOptimize(painted.cacheKey());
    }
}

// A 9-pole Bessel bandpass with the end capacitors split: the most texts and symbols.
void BM_LcFilterRunLargestDesign(benchmark::State& state) {
    Form* form = open(morvanex::window_names::lc_filter);
    choose(form, "Option15");
    choose(form, "Option13");
    enter(form, "Text5", "50");
    enter(form, "Text6", "12.5");
    run_and_paint(state, form, "Command1");
}
BENCHMARK(BM_LcFilterRunLargestDesign)->Unit(benchmark::kMillisecond);

// An 8-pole gain lowpass: four stages on two rows, with the gain and its dB.
void BM_ActiveFilterRunLargestDesign(benchmark::State& state) {
    Form* form = open(morvanex::window_names::active_filter);
    choose(form, "Option8");
    enter(form, "Text3", "8");
    run_and_paint(state, form, "Command1");
}
BENCHMARK(BM_ActiveFilterRunLargestDesign)->Unit(benchmark::kMillisecond);

}  // namespace
