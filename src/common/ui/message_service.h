// SPDX-License-Identifier: GPL-3.0-or-later
// Every message of the program: a modal box with a text, a title and one OK button, without
// an icon. Pieces of a longer text are joined by carriage returns; each starts a new line.
#pragma once

#include <QString>
#include <vector>

#include "common/message.h"

namespace morvanex {

class MessageService {
  public:
    virtual ~MessageService() = default;
    // Returns when the user has dismissed the box.
    virtual void show(const QString& text, const QString& title) = 0;
};

class QtMessageService : public MessageService {
  public:
    void show(const QString& text, const QString& title) override;
};

// Answers every box with OK at once and keeps what was shown (tests, the scenario driver).
class RecordingMessageService : public MessageService {
  public:
    struct Message {
        QString title;
        QString text;
    };
    void show(const QString& text, const QString& title) override;
    const std::vector<Message>& shown() const { return shown_; }
    std::vector<Message> take();

  private:
    std::vector<Message> shown_;
};

// Shows a message through the program's message service.
void message_box(const QString& text, const QString& title);
// The same for a message the core composed.
void message_box(const Message& message);

// Carriage returns as the line breaks a label shows.
QString message_display_text(const QString& text);

}  // namespace morvanex
