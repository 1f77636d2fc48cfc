// SPDX-License-Identifier: GPL-3.0-or-later
// What the user sees for a text written in the program's own language. The texts stay in
// the core as Japanese; they are translated where they reach the screen or the terminal
// (the sheet renderer, the message service, the captions of the common controls, the
// command line's refusals), keyed by the Japanese text itself.
#pragma once

#include <QString>
#include <string>

namespace morvanex {

// In Japanese, the text unchanged. In English, each line translated on its own (help texts
// are lines joined by carriage returns); the blanks around a translated line were the old
// layout's and go. A line composed with numbers inside ("columns 1 to 8") is looked up with the
// numbers as %1, %2 ... and the numbers put back into the translation. A line without translation
// stays as it is.
QString shown_text(const QString& own);
std::string shown_text(const std::string& own);

// Whether any Japanese letter or full-width form is left in a text.
bool has_japanese(const QString& text);

}  // namespace morvanex
