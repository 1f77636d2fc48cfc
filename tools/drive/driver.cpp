#include "driver.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QTest>

#include "app/app_windows.h"
#include "common/ui/flex_grid.h"
#include "common/ui/form.h"
#include "common/ui/message_service.h"
#include "common/ui/print_service.h"
#include "common/ui/window_services.h"
#include "json_subset.h"
#include "state_dump.h"

namespace morvanex::drive {

namespace {

// "Form4.Text1" -> the window and the control.
struct Target {
    Form* form = nullptr;
    QWidget* control = nullptr;
};

void type_character(QWidget* widget, QChar ch) {
    const QString text(ch);
    int key = Qt::Key_unknown;
    if (ch.unicode() < 128) key = QChar(ch).toUpper().unicode();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

}  // namespace

Driver::Driver(QTextStream& out, QTextStream& err) : out_(out), err_(err) {
    auto& windows = WindowServices::get();
    auto messages = std::make_unique<RecordingMessageService>();
    messages_ = messages.get();
    windows.set_messages(std::move(messages));
    auto printing = std::make_unique<RecordingPrintService>();
    printing_ = printing.get();
    windows.set_printing(std::move(printing));
    windows.set_end_action([this] { ended_ = true; });
}

int Driver::fail(int status, const QString& why) {
    err_ << script_name_ << ":" << line_number_ << ": " << why << Qt::endl;
    return status;
}

void Driver::settle() {
    // Let queued work (Activate, deferred unloads) run to completion.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents(QEventLoop::AllEvents);
    }
}

int Driver::run(QTextStream& script, const QString& script_name) {
    script_name_ = script_name;
    while (!script.atEnd()) {
        const QString raw = script.readLine();
        ++line_number_;
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        const int status = execute(line);
        if (status != 0) return status;
        settle();
    }
    return 0;
}

int Driver::execute(const QString& line) {
    const qsizetype space = line.indexOf(' ');
    const QString command = space < 0 ? line : line.left(space);
    const QString rest = space < 0 ? QString() : line.mid(space + 1).trimmed();
    const QStringList args = rest.split(' ', Qt::SkipEmptyParts);
    auto& windows = WindowServices::get();

    if (command == "start") {
        register_program_windows();
        start_program();
        return 0;
    }
    if (command == "dump" || command == "expect") {
        settle();
        const QJsonObject state = state_dump(messages_->take(), ended_);
        if (command == "dump") {
            out_ << QString::fromUtf8(QJsonDocument(state).toJson(QJsonDocument::Compact))
                 << Qt::endl;
            return 0;
        }
        QJsonParseError error{};
        const QJsonDocument wanted = QJsonDocument::fromJson(rest.toUtf8(), &error);
        if (error.error != QJsonParseError::NoError || !wanted.isObject()) {
            return fail(2, "expect needs a JSON object: " + error.errorString());
        }
        QString why;
        if (!json_matches(wanted.object(), state, why))
            return fail(1, "expectation failed: " + why);
        return 0;
    }

    if (args.isEmpty()) return fail(2, "missing target in: " + line);
    const QString target_name = args[0];
    const QStringList parts = target_name.split('.');
    Target target;
    target.form = ended_ ? nullptr : windows.find(parts[0]);
    if (!target.form) return fail(2, "no loaded window " + parts[0]);
    if (parts.size() > 1) {
        for (QWidget* w : target.form->findChildren<QWidget*>(parts[1])) {
            target.control = w;
            break;
        }
        if (!target.control) return fail(2, "no control " + target_name);
    }
    const auto usable = [&] {
        return target.form->isVisible() && target.control->isVisibleTo(target.form) &&
               target.control->isEnabled();
    };

    if (command == "activate" && !target.control) {
        target.form->activateWindow();
        windows.window_activated(target.form);
        return 0;
    }
    if (command == "close" && !target.control) {
        target.form->close();
        return 0;
    }
    if (command == "shot" && args.size() == 2) {
        settle();
        return window_image(target.form).save(args[1]) ? 0 : fail(2, "cannot write " + args[1]);
    }
    if (!target.control) return fail(2, "unknown command or missing control: " + line);
    if (!usable()) return fail(2, target_name + " is hidden or disabled");

    if (command == "click" && args.size() == 1) {
        QTest::mouseClick(target.control, Qt::LeftButton, Qt::NoModifier,
                          target.control->rect().center());
        return 0;
    }
    if (command == "type" && args.size() >= 2) {
        target.control->setFocus(Qt::MouseFocusReason);
        settle();
        const QString text = rest.mid(rest.indexOf(' ') + 1);
        for (const QChar ch : text) type_character(target.control, ch);
        return 0;
    }
    if (command == "enter" && args.size() == 1) {
        QTest::keyClick(target.control, Qt::Key_Return);
        return 0;
    }
    if (command == "cell" && args.size() == 3) {
        auto* grid = qobject_cast<FlexGrid*>(target.control);
        if (!grid) return fail(2, target_name + " is not a grid");
        bool row_ok = false;
        bool col_ok = false;
        const int row = args[1].toInt(&row_ok);
        const int col = args[2].toInt(&col_ok);
        if (!row_ok || !col_ok || row < 0 || col < 0 || row >= grid->rowCount() ||
            col >= grid->columnCount()) {
            return fail(2, "no cell " + args[1] + " " + args[2] + " in " + target_name);
        }
        grid->click_cell(row, col);
        return 0;
    }
    return fail(2, "unknown command: " + line);
}

}  // namespace morvanex::drive
