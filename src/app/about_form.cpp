// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/about_form.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>

#include "common/about/build_facts.h"
#include "common/ui/flex_grid.h"
#include "common/ui/window_names.h"

namespace morvanex {

namespace {

// Column indices of the libraries grid; kColumns counts them and sizes both the grid and the
// headings array.
enum Column { kNameColumn, kVersionColumn, kLicenceColumn, kUseColumn, kColumns };

QString qtext(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

AboutForm::AboutForm()
    : LayoutForm(window_names::about, QStringLiteral("About Morvanex"), QStringLiteral(" About"),
                 {880, 440}) {
    build_controls();
}

void AboutForm::build_controls() {
    const about::BuildFacts facts = about::build_facts();
    // The copyable text is built once, when the window is made, so Copy gives the same facts the
    // window shows.
    facts_text_ = qtext(about::facts_text(facts, "Morvanex"));

    add_row(this, {piece::Figure{.name = QStringLiteral("Version"),
                                 .text = QStringLiteral("Morvanex ") + qtext(facts.version),
                                 .bold = true},
                   piece::Stretch{}});
    add_row(this, {piece::Words{QStringLiteral("Design aid for radio amateurs and electronic "
                                               "circuit designers.")}});
    add_row(this, {piece::Words{QStringLiteral("Built from commit")},
                   piece::Figure{.name = QStringLiteral("Commit"), .text = qtext(facts.commit)},
                   piece::Stretch{}});
    // The note's text is set afterwards because it is filled in with arg.
    QLabel* licence = add_note(this, QStringLiteral("Licence"));
    licence->setText(
        QStringLiteral("Morvanex is free software under the %1 (%2): you may share and change it "
                       "under its terms. It comes with no warranty. The licence's text is in "
                       "/usr/share/common-licenses/GPL-3 on Debian systems and at "
                       "https://www.gnu.org/licenses/gpl-3.0.html.")
            .arg(qtext(facts.licence_name), qtext(facts.licence)));

    add_row(this, {piece::Words{QStringLiteral("Libraries it uses:")}});
    // One row more than there are libraries: row 0 holds the headings.
    const int rows = static_cast<int>(facts.libraries.size()) + 1;
    FlexGrid* libraries = add_grid(this, QStringLiteral("Libraries"), rows, kColumns, 1);
    const char* headings[kColumns] = {"Library", "Version", "Licence", "Used for"};
    for (int c = 0; c < kColumns; ++c)
        libraries->set_cell_text(0, c, QString::fromUtf8(headings[c]));
    for (int r = 1; r < rows; ++r) {
        // Grid row r shows library r - 1, since the headings take row 0.
        const about::Library& library = facts.libraries[static_cast<std::size_t>(r - 1)];
        libraries->set_cell_text(r, kNameColumn, qtext(library.name));
        libraries->set_cell_text(r, kVersionColumn, qtext(library.version));
        libraries->set_cell_text(r, kLicenceColumn, qtext(library.licence));
        libraries->set_cell_text(r, kUseColumn, qtext(library.use));
    }
    // Sized only after every cell is filled, so the widths fit the longest text.
    libraries->resizeColumnsToContents();

    // The Status piece between the two buttons is where copy_facts shows its confirmation.
    add_row(this, {piece::Button{.name = QStringLiteral("Copy"),
                                 .caption = QStringLiteral("Copy"),
                                 .tooltip = QStringLiteral(
                                     "Copy the version, commit, licence and libraries as text, "
                                     "for a bug report"),
                                 .on_click = [this] { copy_facts(); }},
                   piece::Status{},
                   piece::Button{.name = QStringLiteral("Close"),
                                 .caption = QStringLiteral("Close"),
                                 .on_click = [this] { emit unload_requested(); }}});
}

void AboutForm::copy_facts() {
    QGuiApplication::clipboard()->setText(facts_text_);
    show_status(QStringLiteral("Copied to the clipboard"));
}

}  // namespace morvanex
