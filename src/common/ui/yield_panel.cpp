// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/yield_panel.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "common/ui/background_run.h"
#include "common/ui/plot_panel.h"

namespace morvanex {

YieldPanel::YieldPanel(QObject* parent, Names names, std::function<void()> start)
    : QObject(parent),
      names_(std::move(names)),
      start_(std::move(start)),
      run_(new BackgroundRun(this)) {
    // Ignores progress until run_row has made the bar. The maximum is kept at 1 or more, because a
    // range of 0 to 0 turns a QProgressBar into a busy indicator.
    connect(run_, &BackgroundRun::progressed, this, [this](int done, int total) {
        if (!progress_) return;
        progress_->setMaximum(std::max(total, 1));
        progress_->setValue(done);
    });
    // Passes the run's end on as the panel's own finished signal, with the cancelled flag
    // unchanged.
    connect(run_, &BackgroundRun::finished, this, &YieldPanel::finished);
}

// Laying out this row fills run_button_, cancel_button_ and progress_. run(), show_usable() and
// reset_progress() use them without checks, so the row must be built before any of those is
// called.
std::vector<RowPiece> YieldPanel::run_row() {
    return {
        piece::Button{names_.run, QStringLiteral("Run"), names_.run_tooltip, &run_button_,
                      [this] { start_(); }},
        piece::Button{
            names_.cancel, QStringLiteral("Cancel"), {}, &cancel_button_, [this] { cancel(); }},
        piece::Progress{QStringLiteral("Progress"), &progress_},
    };
}

// Fills yield_ and yield_detail_, which show_yield() and show_no_yield() use unchecked.
std::vector<RowPiece> YieldPanel::yield_row() {
    return {
        piece::Words{QStringLiteral("Yield:")},
        piece::Figure{.name = QStringLiteral("Yield"),
                      .into = &yield_,
                      .text = QStringLiteral("-"),
                      .bold = true},
        piece::Figure{.name = QStringLiteral("YieldDetail"), .into = &yield_detail_, .stretch = 1},
    };
}

bool YieldPanel::run(Job job, int trials, std::string* why) {
    // The bar starts empty at the run's size. Zero trials still gives a maximum of 1.
    progress_->setMaximum(std::max(trials, 1));
    progress_->setValue(0);
    // The workers come from the same starter as the run's own thread; those the system
    // refuses are done without.
    const ThreadStarter starter = run_->thread_starter();
    // The job is moved and the starter copied into the lambda, so both stay alive on the run's
    // thread after this call returns. The job gets the same starter the run's thread came from.
    const bool started = run_->start(
        [job = std::move(job), starter](const std::atomic<bool>& cancel,
                                        const std::function<void(int, int)>& progress) {
            job(cancel, progress, starter);
        },
        why);
    // A refused start puts the bar back to 0 and returns false, leaving the reason in `why` as
    // run_->start gave it.
    if (!started) reset_progress();
    return started;
}

void YieldPanel::cancel() {
    run_->cancel();
}

bool YieldPanel::running() const {
    return run_->running();
}

void YieldPanel::set_thread_starter(ThreadStarter starter) {
    run_->set_thread_starter(std::move(starter));
}

void YieldPanel::show_usable(bool run_allowed, bool running) {
    run_button_->setEnabled(run_allowed);
    // Cancel is enabled only while the caller says a run is going on.
    cancel_button_->setEnabled(running);
}

void YieldPanel::show_yield(const QString& yield, const QString& detail, Plot histogram) {
    yield_detail_->setWordWrap(true);  // a filter's mask takes a long line
    yield_->setText(yield);
    yield_detail_->setText(detail);
    // A histogram is optional. Without attach_histogram only the two labels change.
    if (histogram_) histogram_->show_plot(std::move(histogram));
}

void YieldPanel::show_no_yield(const std::string& histogram_title) {
    yield_detail_->setWordWrap(true);
    yield_->setText(QStringLiteral("-"));
    yield_detail_->clear();
    Plot empty;
    // The empty plot carries only the caller's title, which is all the histogram shows when there
    // is no yield.
    empty.title = histogram_title;
    if (histogram_) histogram_->show_plot(std::move(empty));
}

void YieldPanel::reset_progress() {
    progress_->setValue(0);
}

}  // namespace morvanex
