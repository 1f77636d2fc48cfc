// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/message_service.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QMessageBox>

#include "common/language/shown_text.h"
#include "common/ui/window_services.h"

namespace morvanex {

QString message_display_text(const QString& text) {
    QString out = text;
    // Pairs are replaced first, so "a\r\nb" becomes "a\nb" with one break, not two. Lone carriage
    // returns follow.
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(QChar('\r'), QChar('\n'));
    return out;
}

void QtMessageService::show(const QString& text, const QString& title) {
    // Parented to the active window, which may be null when no window of the program is active.
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title);
    // Plain text, so a message containing "<" is never read as rich text.
    box.setTextFormat(Qt::PlainText);
    box.setText(message_display_text(text));
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    // Some styles put an icon on standard buttons; an empty icon removes it.
    box.button(QMessageBox::Ok)->setIcon(QIcon());  // a plain OK, as every message has
    // Application-modal: exec() blocks every window of the program until OK is pressed.
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void RecordingMessageService::show(const QString& text, const QString& title) {
    // Nothing is shown, and the call returns at once, as if OK had been pressed. Messages are kept
    // in the order shown.
    shown_.push_back({title, text});
}

std::vector<RecordingMessageService::Message> RecordingMessageService::take() {
    std::vector<Message> out;
    // Swapping leaves shown_ empty, so each message is handed out by one take() only.
    out.swap(shown_);
    return out;
}

void message_box(const QString& text, const QString& title) {
    // Translated here, so that a recorded message is what the user read.
    WindowServices::get().messages().show(shown_text(text), shown_text(title));
}

void message_box(const Message& message) {
    // The core's strings are std::string; fromStdString reads them as UTF-8 before they are
    // translated.
    message_box(QString::fromStdString(message.text), QString::fromStdString(message.title));
}

}  // namespace morvanex
