// Plays a scenario against the real windows, one command a line:
//   start | click W.C | type W.C TEXT | enter W.C | cell W.G ROW COL | activate W | close W
//   dump | expect JSON | shot W FILE.png
// `expect` checks the state a `dump` would print against a partial JSON object and, like a
// dump, consumes the messages shown so far. `shot` saves a window's image.
#pragma once

#include <QString>
#include <QTextStream>
#include <memory>

namespace morvanex {
class RecordingMessageService;
class RecordingPrintService;
}  // namespace morvanex

namespace morvanex::drive {

class Driver {
  public:
    Driver(QTextStream& out, QTextStream& err);
    // Returns the exit status: 0 when every line ran and every expectation held, 1 when an
    // expectation failed, 2 for a line that cannot be carried out.
    int run(QTextStream& script, const QString& script_name);

  private:
    int execute(const QString& line);
    void settle();
    int fail(int status, const QString& why);

    QTextStream& out_;
    QTextStream& err_;
    RecordingMessageService* messages_ = nullptr;  // owned by the window services
    RecordingPrintService* printing_ = nullptr;
    bool ended_ = false;
    QString script_name_;
    int line_number_ = 0;
};

}  // namespace morvanex::drive
