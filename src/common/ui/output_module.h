// SPDX-License-Identifier: GPL-3.0-or-later
// Printing and SVG writing need Qt's print support and SVG libraries, which are large and slow
// to load; they live in a module of their own (src/output/), opened the first time the user
// prints or an SVG is written, so that start-up neither links nor loads them
// (see common/ui/module_loader.h).
#pragma once

#include <QSize>
#include <QString>
#include <optional>

class QIODevice;
class QImage;
class QPainter;
class QWidget;

namespace morvanex {

// What became of a print job.
enum class PrintOutcome : int { Printed = 0, Cancelled = 1, PrinterFailed = 2 };

// The module's entry points, exported as C names so that they can be looked up by name.
extern "C" {
// Prints the image of `window` on the default printer, or through the print dialog where no
// printer is configured. Returns a PrintOutcome.
using PrintImageFunction = int (*)(QWidget* window, const QImage* image);
// Writes an SVG of `size` pixels at 96 dpi into `device`, open for writing, whose content
// `paint` draws with the painter given.
using WriteSvgFunction = bool (*)(QIODevice* device, QSize size,
                                  void (*paint)(QPainter* painter, void* context), void* context);
}
inline constexpr char kPrintImageSymbol[] = "morvanex_print_image";
inline constexpr char kWriteSvgSymbol[] = "morvanex_write_svg";
inline constexpr char kOutputModuleFile[] = "morvanex-output.so";

struct OutputModule {
    PrintImageFunction print_image = nullptr;
    WriteSvgFunction write_svg = nullptr;
};

// Opens the module in `directory` (once opened, it stays for the life of the program). Returns
// nothing, and the reason in `error`, when it is missing or incomplete.
std::optional<OutputModule> load_output_module(const QString& directory, QString* error);

}  // namespace morvanex
