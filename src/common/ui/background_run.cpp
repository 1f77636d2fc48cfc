// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/background_run.h"

#include <QTimer>

namespace morvanex {

namespace {
// Often enough for a progress bar to move smoothly, rarely enough to cost nothing.
constexpr int kPollMilliseconds = 40;
}  // namespace

BackgroundRun::BackgroundRun(QObject* parent) : QObject(parent), poll_timer_(new QTimer(this)) {
    poll_timer_->setInterval(kPollMilliseconds);
    connect(poll_timer_, &QTimer::timeout, this, &BackgroundRun::poll);
}

BackgroundRun::~BackgroundRun() {
    cancel_ = true;
    wait();
}

bool BackgroundRun::start(Work work, std::string* why) {
    if (running_) {
        if (why) *why = "a run is going on";
        return false;
    }
    wait();
    cancel_ = false;
    work_done_ = false;
    done_ = 0;
    total_ = 0;
    std::optional<std::thread> started = try_start_thread(
        starter_,
        [this, work = std::move(work)] {
            work(cancel_, [this](int done, int total) {
                done_ = done;
                total_ = total;
            });
            work_done_ = true;
        },
        why);
    if (!started) return false;
    thread_ = std::move(*started);
    running_ = true;
    poll_timer_->start();
    return true;
}

void BackgroundRun::poll() {
    // Whether the work is done is read before its counts: read after them, a run that ended
    // in between was reported finished with the bar short of its end.
    const bool ended = work_done_;
    emit progressed(done_, total_);
    if (!ended) return;
    wait();
    poll_timer_->stop();
    running_ = false;
    emit finished(cancel_);
}

void BackgroundRun::wait() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace morvanex
