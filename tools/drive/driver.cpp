// SPDX-License-Identifier: GPL-3.0-or-later
#include "driver.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QTest>

#include "app/app_windows.h"
#include "common/language/language.h"
#include "common/ui/file_dialog_service.h"
#include "common/ui/flex_grid.h"
#include "common/ui/form.h"
#include "common/ui/message_service.h"
#include "common/ui/print_service.h"
#include "common/ui/remembered_settings.h"
#include "common/ui/window_services.h"
#include "japanese_left.h"
#include "json_subset.h"
#include "random_play.h"
#include "user_reach.h"

namespace morvanex::drive {

namespace {

// "Form4.Text1" -> the window and the control.
struct Target {
    Form* form = nullptr;
    // Stays null when the target has no dot, so the command is aimed at the window itself.
    QWidget* control = nullptr;
};

// ASCII characters get the upper-case code as the key, which is how Qt numbers letter and digit
// keys; any other character gets Key_unknown and travels only in the event's text. Press and
// release go straight to the widget, whatever holds the focus.
void type_character(QWidget* widget, QChar ch) {
    const QString text(ch);
    int key = Qt::Key_unknown;
    if (ch.unicode() < 128) key = QChar(ch).toUpper().unicode();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

// What follows the target of a line ("type Form4.Text1  12 " -> " 12 "): the one blank that
// separates it from the target is dropped, every other blank belongs to the text.
QString text_after_target(const QString& rest, const QString& target) {
    // rest is the untrimmed text after the command, and target was split from it, so the search
    // finds it. For "Form4.Text1  12 ", end is 11 and mid(12) gives " 12 ".
    const qsizetype end = rest.indexOf(target) + target.size();
    return rest.mid(end + 1);
}

// A user types into a control only after it has taken the focus, and a click gives it only
// to a control that takes it (a box, a button, a grid; not a label or a frame).
bool takes_typing(const QWidget* control) {
    // The ClickFocus bit is set both in ClickFocus and in StrongFocus, so either policy counts.
    return (control->focusPolicy() & Qt::ClickFocus) != 0;
}

}  // namespace

// The recording and scripted services go into the shared WindowServices, and the raw pointers are
// taken before ownership moves. The end action only sets ended_, so ending the program leaves the
// driver running, and settings are remembered in a file of settings_dir_.
Driver::Driver(QTextStream& out, QTextStream& err) : out_(out), err_(err) {
    auto& windows = WindowServices::get();
    auto messages = std::make_unique<RecordingMessageService>();
    messages_ = messages.get();
    windows.set_messages(std::move(messages));
    auto printing = std::make_unique<RecordingPrintService>();
    printing_ = printing.get();
    windows.set_printing(std::move(printing));
    auto file_dialogs = std::make_unique<ScriptedFileDialogService>();
    file_dialogs_ = file_dialogs.get();
    windows.set_file_dialogs(std::move(file_dialogs));
    windows.set_end_action([this] { ended_ = true; });
    remember_settings_in(settings_dir_.filePath(QStringLiteral("morvanex.ini")));
}

// Deletes the settings file that the constructor pointed the remembered settings at.
void Driver::forget_remembered() {
    QFile::remove(settings_dir_.filePath(QStringLiteral("morvanex.ini")));
}

// Status 2 together with user_refusal_ tells refuse that a user could not do the step, as opposed
// to a line that is malformed.
int Driver::user_cannot(const QString& why) {
    user_refusal_ = true;
    return fail(2, why);
}

// refusal_ is stored even when quiet_ hides the message, so refuse can still report it.
int Driver::fail(int status, const QString& why) {
    refusal_ = why;
    if (!quiet_) err_ << script_name_ << ":" << line_number_ << ": " << why << Qt::endl;
    return status;
}

void Driver::settle() {
    // Let queued work (Activate, deferred unloads) run to completion.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents(QEventLoop::AllEvents);
    }
}

// line_number_ also counts blank and comment lines, so errors name the script's real lines; the
// first non-zero status stops the script and is returned.
int Driver::run(QTextStream& script, const QString& script_name) {
    script_name_ = script_name;
    while (!script.atEnd()) {
        const QString raw = script.readLine();
        ++line_number_;
        // Leading blanks only: trailing ones may be typed text.
        qsizetype first = 0;
        while (first < raw.size() && raw.at(first).isSpace()) ++first;
        const QString line = raw.mid(first);
        if (line.isEmpty() || line.startsWith('#')) continue;
        const int status = perform(line);
        if (status != 0) return status;
    }
    return 0;
}

// Every command is followed by settle, so the next line (and any expect) sees the effects of this
// one.
int Driver::perform(const QString& line) {
    const int status = execute(line);
    settle();
    return status;
}

// take drains the recorded messages, so each dump or expect shows only the messages raised since
// the previous one; the printed images are drained and thrown away.
QJsonObject Driver::state(SheetItems items) {
    settle();
    printing_->take();  // nothing reports them; a long run would keep every image
    return state_dump(messages_->take(), ended_, items);
}

// If the program is still running, its windows are kept and it is simply registered and started
// again; only after an end is everything reset.
int Driver::start() {
    auto& windows = WindowServices::get();
    if (ended_) {
        // The user starts the program again: nothing of the previous run remains.
        settle();
        windows.reset();
        ended_ = false;
    }
    register_program_windows();
    start_program();
    return 0;
}

// Each round waits up to 20 ms for events, so background work can post its results; after 180 s
// the wait fails with status 1.
int Driver::wait_for(Form* form) {
    // Long enough for a tolerance run of the default size under the sanitizers.
    constexpr qint64 kLongestWaitMs = 180000;
    QElapsedTimer clock;
    clock.start();
    while (form->is_working()) {
        if (clock.elapsed() > kLongestWaitMs)
            return fail(1, form->objectName() + " is still working after 180 s");
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    }
    return 0;
}

// The command is everything up to the first blank. For "type Form4.Text1  12 ", the command is
// "type", raw_rest is "Form4.Text1  12 " and args are Form4.Text1 and 12.
int Driver::execute(const QString& line) {
    const qsizetype space = line.indexOf(' ');
    const QString command = space < 0 ? line.trimmed() : line.left(space);
    const QString raw_rest = space < 0 ? QString() : line.mid(space + 1);
    const QString rest = raw_rest.trimmed();
    const QStringList args = rest.split(' ', Qt::SkipEmptyParts);
    auto& windows = WindowServices::get();

    // A start with arguments matches no branch and ends up as an unknown command.
    if (command == "start" && args.isEmpty()) return start();
    if (command == "dump" || command == "expect") {
        const QJsonObject current = state();
        if (command == "dump") {
            out_ << QString::fromUtf8(QJsonDocument(current).toJson(QJsonDocument::Compact))
                 << Qt::endl;
            return 0;
        }
        QJsonParseError error{};
        // The wanted object is the whole trimmed rest, so it may contain blanks.
        const QJsonDocument wanted = QJsonDocument::fromJson(rest.toUtf8(), &error);
        if (error.error != QJsonParseError::NoError || !wanted.isObject()) {
            return fail(2, "expect needs a JSON object: " + error.errorString());
        }
        QString why;
        if (!json_matches(wanted.object(), current, why))
            return fail(1, "expectation failed: " + why);
        return 0;
    }
    if (command == "language" && args.size() == 1) {
        const std::optional<Language> language = language_named(args[0]);
        if (!language) return fail(2, "language takes ja or en: " + line);
        QString error;
        // Translations are looked for relative to the directory of the running executable.
        const QString directory = translations_directory(QCoreApplication::applicationDirPath());
        if (!use_language(*language, directory, &error)) return fail(2, error);
        return 0;
    }
    if (command == "english" && args.isEmpty()) {
        const QStringList left = japanese_left(state());
        if (!left.isEmpty()) return fail(1, "Japanese left in English:\n  " + left.join("\n  "));
        return 0;
    }
    if (command == "refuse") {
        if (rest.isEmpty()) return fail(2, "refuse needs a command");
        // quiet_ hides the inner command's error, and user_refusal_ is cleared so that only the
        // inner command can set it.
        quiet_ = true;
        user_refusal_ = false;
        // Starts at the first character of the trimmed rest: leading blanks are dropped and
        // trailing ones kept, as typed text needs them.
        const int status = execute(raw_rest.mid(raw_rest.indexOf(rest.front())));
        quiet_ = false;
        // An inner status 2 with user_refusal_ set is the expected outcome; status 2 without it
        // means the line is wrong; status 1 passes through; success becomes a failure.
        if (status == 2 && user_refusal_) return 0;
        if (status == 2) return fail(2, refusal_);  // the line itself is wrong
        return status != 0 ? status : fail(1, "carried out what a user cannot do: " + rest);
    }
    if (command == "save") {
        if (rest.isEmpty()) return fail(2, "save needs a path");
        // A relative path is the scenario's own fixture beside it, wherever the driver runs.
        const QFileInfo script(script_name_);
        const bool from_file = script_name_ != QLatin1String("<stdin>");
        // The path is queued for the next file dialog that the program opens.
        file_dialogs_->queue(
            QFileInfo(rest).isRelative() && from_file ? script.absoluteDir().filePath(rest) : rest);
        return 0;
    }
    if (command == "random") {
        bool seed_ok = false;
        bool count_ok = false;
        const quint32 seed = args.value(0).toUInt(&seed_ok);
        const int count = args.value(1).toInt(&count_ok);
        // A missing argument comes back as an empty string, whose conversion fails; a count of
        // zero is accepted.
        if (args.size() != 2 || !seed_ok || !count_ok || count < 0)
            return fail(2, "random needs a seed and a count: " + line);
        // The player drives the program through this same driver.
        RandomPlayer player(*this, out_, err_);
        return player.play(seed, count);
    }

    static const QStringList kCommandsWithTarget{"click", "type", "enter",  "key",
                                                 "cell",  "menu", "choose", "activate",
                                                 "close", "shot", "wait"};
    if (!kCommandsWithTarget.contains(command)) return fail(2, "unknown command: " + line);
    if (args.isEmpty()) return fail(2, "missing target in: " + line);
    const QString target_name = args[0];
    const QStringList parts = target_name.split('.');
    Target target;
    // After the program has ended, no window is found, so every command with a target is refused
    // as something a user cannot do.
    target.form = ended_ ? nullptr : windows.find(parts[0]);
    if (!target.form) return user_cannot("no loaded window " + parts[0]);
    if (parts.size() > 1) {
        // findChildren searches the whole widget tree under the window, and the first control with
        // that name is used.
        for (QWidget* w : target.form->findChildren<QWidget*>(parts[1])) {
            target.control = w;
            break;
        }
        if (!target.control) return fail(2, "no control " + target_name);
    }
    Form* form = target.form;
    QWidget* control = target.control;
    const QString window_name = form->objectName();
    // shot and wait are handled before the visibility check, so they also work on hidden windows.
    if (command == "shot" && args.size() == 2 && !control) {
        settle();
        return window_image(form).save(args[1]) ? 0 : fail(2, "cannot write " + args[1]);
    }
    if (command == "wait" && !control && args.size() == 1) return wait_for(form);
    // Whatever else a user does happens in a window they can see.
    if (!form->isVisible()) return user_cannot(window_name + " is hidden");

    if (command == "activate" && !control && args.size() == 1) {
        form->activateWindow();
        windows.window_activated(form);
        return 0;
    }
    if (command == "close" && !control && args.size() == 1) {
        form->close();
        return 0;
    }
    if (command == "key" && args.size() == 2) {
        const auto stroke = key_named(args[1]);
        if (!stroke)
            return fail(2, "no key named " + args[1] + " (" + key_names().join(", ") + ")");
        // Keys reach only the active window, as they would from a real keyboard.
        if (windows.active_window() != window_name)
            return user_cannot(window_name + " is not the active window: keys go to " +
                               windows.active_window());
        if (control) {
            if (!usable(form, control)) return user_cannot(target_name + " is hidden or disabled");
            const QWidget* holder = focus_control(form);
            if (holder != control)
                return user_cannot(target_name + " does not have the focus; " +
                                   (holder ? holder->objectName() : QStringLiteral("nothing")) +
                                   " has");
        }
        // The stroke goes to the widget that holds the focus, or to the window when nothing does.
        QWidget* receiver = form->focusWidget() ? form->focusWidget() : form;
        QTest::keyClick(receiver, stroke->key, stroke->modifiers);
        return 0;
    }
    if (command == "menu" && args.size() >= 2) {
        QWidget* owner = control ? control : form;
        if (control && !usable(form, control))
            return user_cannot(target_name + " is hidden or disabled");
        // The entry is all the text after the target, so entries of several words match;
        // args.size() >= 2 only ensures that there is one.
        const QString entry = text_after_target(raw_rest, target_name);
        for (QAction* action : context_menu(owner)) {
            if (action->text() != entry) continue;
            if (!action->isEnabled()) return user_cannot("the entry " + entry + " is disabled");
            action->trigger();
            return 0;
        }
        return user_cannot(target_name + " has no right-click menu entry " + entry);
    }
    // Every command still unhandled at this point needs a control.
    if (!control) return fail(2, "unknown command or missing control: " + line);
    if (!usable(form, control)) return user_cannot(target_name + " is hidden or disabled");

    if (command == "click" && args.size() == 1) {
        // The click lands at the centre of the control, in its own coordinates.
        QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
        return 0;
    }
    if (command == "type") {
        if (!takes_typing(control)) return user_cannot(target_name + " takes no typing");
        // The control takes the focus first, as a click would give it, and settle lets the focus
        // events run before any character arrives.
        control->setFocus(Qt::MouseFocusReason);
        settle();
        for (const QChar ch : text_after_target(raw_rest, target_name)) type_character(control, ch);
        return 0;
    }
    if (command == "enter" && args.size() == 1) {
        if (!takes_typing(control)) return user_cannot(target_name + " takes no typing");
        QTest::keyClick(control, Qt::Key_Return);
        return 0;
    }
    if (command == "choose" && args.size() >= 2) {
        auto* combo = qobject_cast<QComboBox*>(control);
        if (!combo) return fail(2, target_name + " is not a combo box");
        // findText looks for an exact match of the whole text after the target.
        const int index = combo->findText(text_after_target(raw_rest, target_name));
        if (index < 0) return user_cannot(target_name + " has no item " + args[1]);
        combo->setFocus(Qt::MouseFocusReason);
        // Focus is given first, then the item is chosen, in the order a user's mouse would do it.
        combo->setCurrentIndex(index);
        return 0;
    }
    if (command == "cell" && args.size() == 3) {
        auto* grid = qobject_cast<FlexGrid*>(control);
        if (!grid) return fail(2, target_name + " is not a grid");
        bool row_ok = false;
        bool col_ok = false;
        const int row = args[1].toInt(&row_ok);
        const int col = args[2].toInt(&col_ok);
        // Row and column must both be numbers inside the grid's current size.
        if (!row_ok || !col_ok || row < 0 || col < 0 || row >= grid->rowCount() ||
            col >= grid->columnCount()) {
            return fail(2, "no cell " + args[1] + " " + args[2] + " in " + target_name);
        }
        grid->click_cell(row, col);
        return 0;
    }
    // Reached by a known command with the wrong number of arguments, such as click with an extra
    // word.
    return fail(2, "unknown command: " + line);
}

}  // namespace morvanex::drive
