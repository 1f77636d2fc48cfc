// SPDX-License-Identifier: GPL-3.0-or-later
// Random user events over every window the program can reach: clicks on the controls a user
// can operate, typing (sensible values and hostile ones), Enter in boxes, grid cells, keys,
// right-click menu entries, choices in lists, activations and close boxes. Clicking the
// menu's buttons opens the other windows, so each new window is covered as soon as the
// program can reach it; every other start heads for the windows of our own (their
// right-click entries taken often until one is shown, then most events played in them).
//
// Every event is a driver command chosen from what is on the screen, played by the driver
// itself. After each event the run fails when a shown number reads "nan", "inf" or a
// negative zero (see faulty_text.h), when the program runs on with no window shown, or when
// the driver refuses an event (a user could not have done it). A number with an exponent is a
// fault too, unless it repeats what was typed. A crash, a sanitizer's report
// or an event that hangs stops the process. Every failure prints the seed, the event number
// and the events before it; `random SEED N` replays the run up to event N. With
// MORVANEX_RANDOM_TRACE set, each event is printed as a scenario line as it is played, and
// MORVANEX_RANDOM_SCALE multiplies every count (a slower build plays fewer).
#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <random>
#include <set>

class QWidget;

namespace morvanex {
class Form;
}

namespace morvanex::drive {

class Driver;

class RandomPlayer {
  public:
    RandomPlayer(Driver& driver, QTextStream& out, QTextStream& err);

    // Plays `count` events chosen from `seed`, from a fresh start of the program. Returns 0,
    // or 1 after printing what failed.
    int play(quint32 seed, int count);

  private:
    struct Event {
        QString line;
        QPointer<QWidget> typed_box;  // the box a `type` event types into
    };
    Event next_event();
    Event event_in(Form* form);
    QString typed_text();
    int pick(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }

    // Checks the state after an event; returns what is wrong, empty when nothing is.
    QString check_state();
    QByteArray context(int event) const;
    int report(int event, const QString& what);

    Driver& driver_;
    QTextStream& out_;
    QTextStream& err_;
    std::mt19937 rng_;
    quint32 seed_ = 0;
    QString window_to_act_in_;       // a window just activated so that the next event acts in it
    QHash<QString, QString> typed_;  // "Form.Control" -> the text a user's typing left there
    QStringList recent_;             // the latest events, oldest first
    std::set<QString> windows_shown_;
    bool heading_for_own_ = false;
};

}  // namespace morvanex::drive
