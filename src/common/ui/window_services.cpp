// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/window_services.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <QTimer>
#include <algorithm>

#include "common/ui/file_dialog_service.h"
#include "common/ui/form.h"
#include "common/ui/message_service.h"
#include "common/ui/print_service.h"

namespace morvanex {

namespace {
// Brings a window to the front; Qt's offscreen platform (tests, the driver) has no stacking.
void bring_to_front(Form* form) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) form->raise();
    form->activateWindow();
}
}  // namespace

WindowServices& WindowServices::get() {
    static WindowServices* services = new WindowServices();  // lives as long as the program
    return *services;
}

WindowServices::WindowServices()
    : end_action_([] { QCoreApplication::exit(0); }),
      messages_(std::make_unique<QtMessageService>()),
      printing_(std::make_unique<QtPrintService>()),
      file_dialogs_(std::make_unique<QtFileDialogService>()) {}

WindowServices::~WindowServices() = default;

void WindowServices::register_window(const QString& name, Factory factory) {
    factories_[name] = std::move(factory);
}

bool WindowServices::is_registered(const QString& name) const {
    return factories_.count(name) > 0;
}

Form* WindowServices::find(const QString& name) const {
    for (const auto& form : loaded_) {
        if (form && form->objectName() == name) return form;
    }
    return nullptr;
}

std::vector<Form*> WindowServices::loaded() const {
    std::vector<Form*> out;
    for (const auto& form : loaded_) {
        if (form) out.push_back(form);
    }
    return out;
}

bool WindowServices::is_unloading(const Form* form) const {
    return std::any_of(unloading_.begin(), unloading_.end(),
                       [form](const QPointer<Form>& f) { return f == form; });
}

Form* WindowServices::load(const QString& name) {
    if (Form* form = find(name)) return form;
    const auto factory = factories_.find(name);
    if (factory == factories_.end() || ended_) return nullptr;
    Form* form = factory->second();
    form->grow_to_fit_controls();
    connect(form, &Form::unload_requested, this, [this, form] { unload(form->objectName()); });
    connect(form, &Form::became_active, this, [this, form] { window_activated(form); });
    loaded_.emplace_back(form);
    form->on_load();
    form->place_initial_focus();
    return form;
}

Form* WindowServices::show(const QString& name) {
    Form* form = load(name);
    if (!form) return nullptr;
    form->show();
    bring_to_front(form);
    // Showing makes the window active at once; the platform's own notice of it comes later
    // (or never, without a desktop) and is then recognised as no change.
    window_activated(form);
    return form;
}

Form* WindowServices::switch_window(const QString& from, const QString& to) {
    // Checked first: unloading the only window with nowhere to go would end the program.
    if (!is_registered(to)) return nullptr;
    unload(from);
    return show(to);
}

void WindowServices::hide(const QString& name) {
    if (Form* form = find(name)) {
        form->hide();
        after_unload();
    }
}

void WindowServices::unload(const QString& name) {
    Form* form = find(name);
    if (!form) return;
    loaded_.erase(std::remove(loaded_.begin(), loaded_.end(), form), loaded_.end());
    recently_active_.erase(std::remove(recently_active_.begin(), recently_active_.end(), name),
                           recently_active_.end());
    rule_.window_unloaded(name.toStdString());
    unloading_.emplace_back(form);
    form->set_unloading();
    form->hide();
    // The handler that asked for the unload may belong to this very window: destroy it once
    // control is back in the event loop.
    form->deleteLater();
    after_unload();
}

void WindowServices::after_unload() {
    if (after_unload_queued_) return;
    after_unload_queued_ = true;
    QTimer::singleShot(0, this, [this] {
        after_unload_queued_ = false;
        unloading_.erase(std::remove(unloading_.begin(), unloading_.end(), nullptr),
                         unloading_.end());
        if (ended_) return;
        if (loaded_.empty()) {
            // The last window is gone: nothing is left for the user to work with.
            end();
            return;
        }
        // When the active window went away, the most recently active window that is still
        // shown becomes active, as a desktop's window manager does.
        QWidget* active = QApplication::activeWindow();
        const bool program_window_active =
            active && std::any_of(loaded_.begin(), loaded_.end(), [active](const auto& f) {
                return f == active && f->isVisible();
            });
        if (program_window_active) return;
        for (auto it = recently_active_.rbegin(); it != recently_active_.rend(); ++it) {
            Form* form = find(*it);
            if (form && form->isVisible()) {
                bring_to_front(form);
                window_activated(form);
                return;
            }
        }
    });
}

void WindowServices::end() {
    if (ended_) return;
    ended_ = true;
    for (Form* form : loaded()) {
        unloading_.emplace_back(form);
        form->set_unloading();
        form->hide();
        form->deleteLater();
    }
    loaded_.clear();
    recently_active_.clear();
    rule_ = ActivationRule();
    if (end_action_) end_action_();
}

void WindowServices::window_activated(Form* form) {
    if (!form || ended_ || is_unloading(form) || !find(form->objectName())) return;
    const QString name = form->objectName();
    recently_active_.erase(std::remove(recently_active_.begin(), recently_active_.end(), name),
                           recently_active_.end());
    recently_active_.push_back(name);
    if (!rule_.window_activated(name.toStdString())) return;
    // Activate runs after the handler that caused it, as the platform would deliver it.
    QPointer<Form> target(form);
    QMetaObject::invokeMethod(
        this,
        [this, target] {
            if (target && !is_unloading(target) && !ended_) target->on_activate();
        },
        Qt::QueuedConnection);
}

MessageService& WindowServices::messages() {
    return *messages_;
}
void WindowServices::set_messages(std::unique_ptr<MessageService> service) {
    messages_ = std::move(service);
}
PrintService& WindowServices::printing() {
    return *printing_;
}
void WindowServices::set_printing(std::unique_ptr<PrintService> service) {
    printing_ = std::move(service);
}
FileDialogService& WindowServices::file_dialogs() {
    return *file_dialogs_;
}
void WindowServices::set_file_dialogs(std::unique_ptr<FileDialogService> service) {
    file_dialogs_ = std::move(service);
}

void WindowServices::reset() {
    for (Form* form : loaded()) delete form;
    loaded_.clear();
    unloading_.clear();
    recently_active_.clear();
    factories_.clear();
    rule_ = ActivationRule();
    ended_ = false;
}

}  // namespace morvanex
