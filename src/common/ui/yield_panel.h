// SPDX-License-Identifier: GPL-3.0-or-later
// The yield panel's run and result, as the AF PSN and filter response windows both show them:
// Run, Cancel and a progress bar; the yield and its detail ("Yield", "YieldDetail"); the
// histogram of the trials. The window lays the rows out beside its own settings fields and
// hands the panel the job its state hands out; the run goes on a thread of its own, so the
// window keeps answering, and a run refused a thread says why and leaves the window ready.
#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "common/plot.h"
#include "common/thread_starter.h"
#include "common/trials/runner.h"
#include "common/ui/layout_form.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace morvanex {

class BackgroundRun;
class PlotPanel;

class YieldPanel : public QObject {
    Q_OBJECT
  public:
    // The controls' names where a window has its own ("RunTolerance", "RunYield").
    struct Names {
        QString run;
        QString cancel;
        QString run_tooltip = {};
    };
    // `start` runs on Run (the window reads its boxes, asks its state and calls run()).
    YieldPanel(QObject* parent, Names names, std::function<void()> start);

    // Run, Cancel and the progress bar; the yield's figures.
    std::vector<RowPiece> run_row();
    std::vector<RowPiece> yield_row();
    // The histogram the window made for the panel (its name and height are the window's).
    void attach_histogram(PlotPanel* histogram) { histogram_ = histogram; }
    PlotPanel* histogram() const { return histogram_; }

    // A run as a state hands it out: everything it needs copied, run on the panel's thread
    // with the cancel flag, progress and the starter its worker threads come from.
    using Job = std::function<void(const std::atomic<bool>& cancel,
                                   const trials::Progress& progress, const ThreadStarter& starter)>;
    // Starts `job` of `trials` trials; false, with why in `why`, when no thread could be had.
    bool run(Job job, int trials, std::string* why);
    void cancel();
    bool running() const;
    void set_thread_starter(ThreadStarter starter);

    // Run only while `run_allowed`, Cancel only while the state says a run goes on.
    void show_usable(bool run_allowed, bool running);
    void show_yield(const QString& yield, const QString& detail, Plot histogram);
    // No yield: a dash, and a histogram that says how to get one.
    void show_no_yield(const std::string& histogram_title);
    // The bar back at its start (a run cancelled or not started).
    void reset_progress();

  signals:
    // The run's thread has ended: what the job stored may be read now.
    void finished(bool cancelled);

  private:
    Names names_;
    std::function<void()> start_;
    BackgroundRun* run_ = nullptr;
    QPushButton* run_button_ = nullptr;
    QPushButton* cancel_button_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* yield_ = nullptr;
    QLabel* yield_detail_ = nullptr;
    PlotPanel* histogram_ = nullptr;
};

}  // namespace morvanex
