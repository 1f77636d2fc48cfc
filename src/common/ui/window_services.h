// SPDX-License-Identifier: GPL-3.0-or-later
// Load, Show, Hide, Unload, End and Activate for every window of the program, with the
// message-box and printing services they use. Windows reach each other only through here.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "common/activation_rule.h"

namespace morvanex {

class FileDialogService;
class Form;
class MessageService;
class PrintService;

class WindowServices : public QObject {
    Q_OBJECT
  public:
    using Factory = std::function<Form*()>;

    static WindowServices& get();

    void register_window(const QString& name, Factory factory);
    bool is_registered(const QString& name) const;

    // Creates the window and runs its Load handler, unless it is loaded already.
    Form* load(const QString& name);
    // Loads the window if needed, displays it, brings it to the front and makes it the
    // active window (its Activate handler runs when the handler that showed it has finished).
    Form* show(const QString& name);
    // Shows the window as show() does and returns it as the handover `Input` it implements,
    // so that a window hands another its input knowing only its name and what it takes. Null
    // when the name is no window of the program or the window takes no such input.
    template <class Input>
    Input* show_as(const QString& name) {
        return dynamic_cast<Input*>(show(name));
    }
    // Hides the window; its values stay.
    void hide(const QString& name);
    // Destroys the window, its drawing and its values.
    void unload(const QString& name);
    // The navigation rule between tool windows: unloads `from`, then shows `to`, so one tool
    // window is open at a time. A target that is not a window of the program (a tool not
    // built yet) leaves everything as it is. Returns the shown window, or nullptr.
    Form* switch_window(const QString& from, const QString& to);
    // Stops the program at once: every window is unloaded.
    void end();

    Form* find(const QString& name) const;
    template <class T>
    T* find_as(const QString& name) const {
        return qobject_cast<T*>(find(name));
    }
    // Loaded windows in the order they were loaded.
    std::vector<Form*> loaded() const;
    bool has_ended() const { return ended_; }
    // The window of the program that was active last (empty when none is).
    QString active_window() const { return QString::fromStdString(rule_.active_window()); }
    bool is_unloading(const Form* form) const;

    // What End does after unloading the windows (the application quits; the scenario
    // driver only records it).
    void set_end_action(std::function<void()> action) { end_action_ = std::move(action); }

    // A window of the program became the active window.
    void window_activated(Form* form);

    MessageService& messages();
    void set_messages(std::unique_ptr<MessageService> service);
    PrintService& printing();
    void set_printing(std::unique_ptr<PrintService> service);
    FileDialogService& file_dialogs();
    void set_file_dialogs(std::unique_ptr<FileDialogService> service);

    // Forgets every window and registration (between tests).
    void reset();

  private:
    WindowServices();
    ~WindowServices() override;
    void after_unload();

    std::map<QString, Factory> factories_;
    std::vector<QPointer<Form>> loaded_;
    std::vector<QPointer<Form>> unloading_;
    std::vector<QString> recently_active_;  // most recent last
    ActivationRule rule_;
    bool ended_ = false;
    bool after_unload_queued_ = false;
    std::function<void()> end_action_;
    std::unique_ptr<MessageService> messages_;
    std::unique_ptr<PrintService> printing_;
    std::unique_ptr<FileDialogService> file_dialogs_;
};

}  // namespace morvanex
