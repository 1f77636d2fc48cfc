// SPDX-License-Identifier: GPL-3.0-or-later
// Plays a scenario against the real windows, one command a line (`#` starts a comment):
//   start                  start the program (again, after END)
//   click W.C              click a control
//   type W.C TEXT          give the control the focus and type TEXT character by character;
//                          only the one blank after W.C separates, every other blank is typed
//   enter W.C              press Enter in the control
//   key W.C NAME           press a key where the keyboard sends it: the window must be the
//                          active one and C must hold its focus (the key is not a click: it
//                          never moves the focus there first). NAME is Tab, Backtab, Return,
//                          Enter, Escape, Backspace, Left, Right, Up, Down or Space.
//   key W NAME             the same key to whatever holds the active window W's focus
//   cell W.G ROW COL       click a grid cell
//   choose W.C ITEM        pick ITEM of a combo box's list
//   save PATH              the next save- or open-file dialog answers PATH (without one
//                          queued, a dialog is cancelled); a relative PATH is taken from the
//                          scenario file's folder
//   wait W                 until the window's background work (a tolerance run) has ended
//   menu W.C ENTRY         pick ENTRY from the control's right-click menu (`menu W ENTRY`:
//                          from the window's own); see user_reach.h for how a window gives one
//   activate W | close W   bring a shown window to the front | press its close box
//   dump | expect JSON     print the state as one line of JSON | check it holds what JSON names
//   refuse COMMAND         COMMAND must be refused as something a user cannot do (a line
//                          that makes no sense, such as an unknown command, still fails)
//   shot W FILE.png        save the window's image
//   language ja|en         the language of the windows loaded from now on (Japanese unless
//                          a scenario asks for English)
//   english                every text shown (captions, controls, tooltips, sheets, and the
//                          messages since the last dump, which it consumes) is free of Japanese
//   random SEED COUNT      COUNT random user events over every window the program reaches,
//                          from a fresh start (see random_play.h)
// `expect` checks the state a `dump` would print against a partial JSON object and, like a
// dump, consumes the messages shown so far. A command a user could not carry out (an unknown
// window or control, a hidden or disabled control, a hidden window, a key where the focus is
// not) is refused: the run stops with exit status 2 and a message naming the line.
#pragma once

#include <QJsonObject>
#include <QString>
#include <QTemporaryDir>
#include <QTextStream>

#include "state_dump.h"

namespace morvanex {
class RecordingMessageService;
class RecordingPrintService;
class ScriptedFileDialogService;
class Form;
}  // namespace morvanex

namespace morvanex::drive {

class Driver {
  public:
    Driver(QTextStream& out, QTextStream& err);
    // Returns the exit status: 0 when every line ran and every expectation held, 1 when an
    // expectation failed, 2 for a line that cannot be carried out.
    int run(QTextStream& script, const QString& script_name);

    // One command and the events it causes (what `run` does for each line).
    int perform(const QString& line);
    // The state a dump prints; consumes the messages and print jobs recorded so far.
    QJsonObject state(SheetItems items = SheetItems::All);
    bool ended() const { return ended_; }
    // Drops what the windows remembered in this run, for a start as fresh as a new user's.
    void forget_remembered();

  private:
    int execute(const QString& line);
    int start();
    int wait_for(Form* form);
    void settle();
    int fail(int status, const QString& why);
    // Refuses what a user could not do (status 2), as opposed to a line that makes no sense.
    int user_cannot(const QString& why);

    QTextStream& out_;
    QTextStream& err_;
    // What the windows remember, for this run only: never the user's settings.
    QTemporaryDir settings_dir_;
    RecordingMessageService* messages_ = nullptr;  // owned by the window services
    RecordingPrintService* printing_ = nullptr;
    ScriptedFileDialogService* file_dialogs_ = nullptr;
    bool ended_ = false;
    bool quiet_ = false;         // a refusal that `refuse` asked for is no error to report
    bool user_refusal_ = false;  // the last status 2 refused a user's action
    QString refusal_;            // why the last line failed
    QString script_name_;
    int line_number_ = 0;
};

}  // namespace morvanex::drive
