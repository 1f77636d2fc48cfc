// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <cstdio>
#include <optional>

#include "app/app_windows.h"
#include "app/early_answers.h"
#include "app/first_paint_exit.h"
#include "app/language_choice.h"
#include "common/ui/program_icon.h"
#include "common/ui/remembered_settings.h"
#include "common/ui/vector_state_filter.h"
#include "common/ui/window_services.h"

int main(int argc, char* argv[]) {
    // --help and --version answer without a display; without one the windows cannot open.
    if (const std::optional<int> status =
            morvanex::answer_before_windows(argc, argv, stdout, stderr)) {
        return *status;
    }
    QApplication app(argc, argv);
    morvanex::keep_vector_state_clean(app);
    QApplication::setApplicationName(QStringLiteral("Morvanex"));
    QApplication::setDesktopFileName(QStringLiteral("morvanex"));
    QApplication::setWindowIcon(morvanex::program_icon());
    // The window services end the program when its last window goes.
    QApplication::setQuitOnLastWindowClosed(false);
    // Before any window is built: the windows take their texts as they are built.
    if (!morvanex::choose_program_language(QApplication::arguments())) return 2;

    if (qEnvironmentVariableIsSet(morvanex::kExitAfterFirstPaintVariable)) {
        morvanex::exit_after_first_design_paint();
    }
    // The windows of our own remember what the user set there in the user's own file.
    morvanex::remember_settings_in(morvanex::user_settings_file());
    morvanex::register_program_windows();
    morvanex::start_program();
    if (morvanex::WindowServices::get().loaded().empty()) {
        std::fprintf(stderr, "morvanex: no window to show\n");
        return 1;
    }
    return QApplication::exec();
}
