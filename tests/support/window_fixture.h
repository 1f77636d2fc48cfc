// SPDX-License-Identifier: GPL-3.0-or-later
// What a window test needs: the program started as a user starts it, with message boxes and
// printing recorded instead of shown, and the event loop run until the windows are quiet.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QWidget>
#include <memory>

#include "app/app_windows.h"
#include "common/ui/form.h"
#include "common/ui/message_service.h"
#include "common/ui/print_service.h"
#include "common/ui/window_services.h"

namespace morvanex::testing {

// Runs posted events, deferred deletions and queued activations until nothing is left.
inline void settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// A control of a loaded window by its documented name, or nullptr.
template <class T>
T* control(const QString& window, const QString& name) {
    Form* form = WindowServices::get().find(window);
    return form ? form->findChild<T*>(name) : nullptr;
}

// A control of a window the test holds; the test stops at once when it is missing.
template <class T>
T* control(QWidget* form, const char* name) {
    T* found = form->findChild<T*>(QString::fromLatin1(name));
    if (!found) qFatal("no control %s", name);
    return found;
}

// What a file holds (empty when it cannot be read): what an export wrote.
inline QByteArray file_contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct StartedProgram {
    RecordingMessageService* messages = nullptr;  // owned by the window services
    RecordingPrintService* printing = nullptr;
};

// Forgets every window, installs the recorders and starts the program.
inline StartedProgram start_recorded_program() {
    auto& windows = WindowServices::get();
    windows.reset();
    windows.set_end_action([] {});
    StartedProgram started;
    auto messages = std::make_unique<RecordingMessageService>();
    started.messages = messages.get();
    windows.set_messages(std::move(messages));
    auto printing = std::make_unique<RecordingPrintService>();
    started.printing = printing.get();
    windows.set_printing(std::move(printing));
    register_program_windows();
    start_program();
    settle();
    return started;
}

}  // namespace morvanex::testing
