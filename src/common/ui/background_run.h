// SPDX-License-Identifier: GPL-3.0-or-later
// Long work (a tolerance run of a million trials) on a thread of its own, so the window
// keeps answering: it reports progress and can be cancelled, and its owner hears when it
// has finished. Destroying a run cancels it and waits for the thread.
#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "common/thread_starter.h"

class QTimer;

namespace morvanex {

class BackgroundRun : public QObject {
    Q_OBJECT
  public:
    // The work gets the cancel flag and a progress callback (done, in all) it may call from
    // any thread; it stores its result where its owner will read it after `finished`.
    using Work = std::function<void(const std::atomic<bool>& cancel,
                                    const std::function<void(int, int)>& progress)>;

    explicit BackgroundRun(QObject* parent);
    ~BackgroundRun() override;

    // Starts the work unless a run is going on or its thread is still ending; returns whether
    // it started, and when the system refused a thread, why in `why`.
    bool start(Work work, std::string* why = nullptr);
    // Threads come from `starter` (tests hand in one that refuses as a process limit does).
    void set_thread_starter(ThreadStarter starter) { starter_ = std::move(starter); }
    const ThreadStarter& thread_starter() const { return starter_; }
    void cancel() { cancel_ = true; }
    bool running() const { return running_; }

  signals:
    void progressed(int done, int total);
    // The thread has ended: what the work stored may be read now.
    void finished(bool cancelled);

  private:
    void poll();
    void wait();

    std::thread thread_;
    std::atomic<bool> cancel_{false};
    std::atomic<bool> work_done_{false};
    std::atomic<int> done_{0};
    std::atomic<int> total_{0};
    bool running_ = false;
    QTimer* poll_timer_ = nullptr;
    ThreadStarter starter_ = system_threads();
};

}  // namespace morvanex
