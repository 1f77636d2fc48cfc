// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/export_button.h"

#include <QPushButton>
#include <QWidget>

#include "common/ui/file_dialog_service.h"
#include "common/ui/named_controls.h"
#include "common/ui/remembered_settings.h"
#include "common/ui/window_services.h"

namespace morvanex {

// The lambda copies spec, write and written by value, so they outlive this call. The connection's
// context is parent, so the handler goes away with the parent.
QPushButton* export_button(QWidget* parent, const ExportButtonSpec& spec,
                           std::function<bool(const QString& path)> write,
                           std::function<void(const QString& path)> written) {
    QPushButton* button = named_button(parent, spec.name, spec.caption);
    QObject::connect(button, &QPushButton::clicked, parent, [=] {
        // The dialog opens in the folder of the last export, from whichever window.
        const QString folder = remembered_export_folder();
        const QString suggested =
            folder.isEmpty() ? spec.suggested : folder + QLatin1Char('/') + spec.suggested;
        const QString path = WindowServices::get().file_dialogs().save_path(
            parent->window(), spec.caption, suggested, spec.filter);
        // An empty path means the dialog was cancelled: nothing is written and the remembered
        // folder stays as it was.
        if (path.isEmpty()) return;
        // After a failed write the folder is not remembered and written is not called, since write
        // has already shown its message.
        if (!write(path)) return;
        remember_export_folder(path);
        written(path);
    });
    return button;
}

}  // namespace morvanex
