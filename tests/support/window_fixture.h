// What a window test needs: the program started as a user starts it, with message boxes and
// printing recorded instead of shown, and the event loop run until the windows are quiet.
#pragma once

#include <QCoreApplication>
#include <QString>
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
