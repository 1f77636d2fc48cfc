// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu laid out with the real fonts: every text can be read whole, nothing covers the
// notice, and the sample graph's labels keep apart.
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include "app/app_windows.h"
#include "app/menu_drawing.h"
#include "app/menu_form.h"
#include "common/ui/fonts.h"
#include "common/ui/sheet_view.h"
#include "common/ui/twips.h"
#include "common/ui/window_services.h"
#include "support/sheet_items.h"

using namespace morvanex;
using morvanex::testing::texts_of;

namespace {

// The box a printed text takes on its canvas (its advance by one line), in pixels of `widget`.
QRectF text_rect(const QWidget* widget, const TextItem& text) {
    const QFontMetricsF metrics(face_font(text.face, text.size, text.bold), widget);
    const double k = 1.0 / twips_per_pixel(widget);
    return {text.mapping.x_twips(text.x) * k, text.mapping.y_twips(text.y) * k,
            metrics.horizontalAdvance(QString::fromStdString(text.text)), metrics.height()};
}

// Glyphs are drawn on whole pixels: boxes that share less than a pixel do not touch.
bool overlap(const QRectF& a, const QRectF& b) {
    const QRectF shared = a.intersected(b);
    return shared.width() >= 1 && shared.height() >= 1;
}

// How far a text's blanks and letters reach to the right of its top-left corner.
double advance(const QWidget* widget, const TextItem& text, const std::string& part) {
    const QFontMetricsF metrics(face_font(text.face, text.size, text.bold), widget);
    return text.mapping.x_twips(text.x) / twips_per_pixel(widget) +
           metrics.horizontalAdvance(QString::fromStdString(part));
}

QString describe(const TextItem& text) {
    return QStringLiteral("\"%1\" at (%2, %3)")
        .arg(QString::fromStdString(text.text))
        .arg(text.x)
        .arg(text.y);
}

}  // namespace

class MenuLayoutTest : public QObject {
    Q_OBJECT
  private:
    MenuForm* menu_ = nullptr;

  private slots:
    void init() {
        WindowServices::get().reset();
        register_program_windows();
        menu_ = qobject_cast<MenuForm*>(WindowServices::get().show(QStringLiteral("Form1")));
        QVERIFY(menu_);
    }
    void cleanup() { WindowServices::get().reset(); }

    void everyCaptionFitsItsControl() {
        for (QLabel* label : menu_->findChildren<QLabel*>()) {
            const QFontMetricsF metrics(label->font(), label);
            QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->objectName()));
            QVERIFY2(metrics.ascent() + metrics.descent() <= label->height(),
                     qPrintable(label->objectName()));
        }
        for (QPushButton* button : menu_->findChildren<QPushButton*>()) {
            const QFontMetricsF metrics(button->font(), button);
            const int margins = 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin);
            QVERIFY2(metrics.horizontalAdvance(button->text()) + margins <= button->width(),
                     qPrintable(button->objectName()));
        }
        auto* frame = menu_->findChild<QGroupBox*>(QStringLiteral("Frame1"));
        QVERIFY(frame);
        QCOMPARE(frame->title(), QStringLiteral("     NENU     "));
    }

    // The title is centred, so it stays clear of the picture on its left exactly when it
    // stays clear of the version label on its right, which lies closer.
    void titleClearsThePictureAndTheVersion() {
        auto* title = menu_->findChild<QLabel*>(QStringLiteral("Label1"));
        auto* version = menu_->findChild<QLabel*>(QStringLiteral("Label2"));
        QVERIFY(title && version);
        const double width = QFontMetricsF(title->font(), title).horizontalAdvance(title->text());
        const double right = title->geometry().center().x() + width / 2;
        QVERIFY2(right <= version->x(), qPrintable(QString::number(right)));
        QVERIFY(title->geometry().center().x() - width / 2 >= menu_->picture()->geometry().right());
        QVERIFY(title->font().pointSizeF() >= 48);  // still the big title
    }

    void noticeIsReadableWholeAndUncovered() {
        const std::vector<TextItem> texts = texts_of(menu_->sheet());
        QCOMPARE(texts.size(), notice_lines().size() + 2);  // heading, lines, picture caption
        const QRectF client = menu_->rect();
        std::vector<QRectF> placed;
        for (const TextItem& text : texts) {
            const QRectF rect = text_rect(menu_, text);
            QVERIFY2(client.contains(rect), qPrintable(describe(text)));
            for (QWidget* control : menu_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                QVERIFY2(!rect.intersects(control->geometry()),
                         qPrintable(describe(text) + " under " + control->objectName()));
            }
            placed.push_back(rect);
        }
        // The heading shares its place with the first grey line, whose blanks make room.
        const TextItem& heading = texts[0];
        const TextItem& first = texts[1];
        const std::string blanks = first.text.substr(0, first.text.find_first_not_of(' '));
        QVERIFY(advance(menu_, heading, heading.text) + 4 <= advance(menu_, first, blanks));
        for (size_t i = 0; i < placed.size(); ++i) {
            for (size_t j = i + 1; j < placed.size(); ++j) {
                if (i == 0 && j == 1) continue;
                QVERIFY2(!overlap(placed[i], placed[j]), qPrintable(describe(texts[i])));
            }
        }
    }

    void sampleGraphLabelsKeepApart() {
        const SheetView* picture = menu_->picture();
        const std::vector<TextItem> texts = texts_of(picture->sheet());
        QVERIFY2(texts.size() >= 20, "axes and annotation drawn");  // 5 + 15 axis labels at least
        // A label may reach past the edge by a fraction of a pixel.
        const QRectF canvas = QRectF(picture->rect()).adjusted(-1, -1, 1, 1);
        for (size_t i = 0; i < texts.size(); ++i) {
            const QRectF a = text_rect(picture, texts[i]);
            QVERIFY2(canvas.contains(a), qPrintable(describe(texts[i])));
            for (size_t j = i + 1; j < texts.size(); ++j) {
                QVERIFY2(!overlap(a, text_rect(picture, texts[j])),
                         qPrintable(describe(texts[i]) + " and " + describe(texts[j])));
            }
        }
    }
};

QTEST_MAIN(MenuLayoutTest)
#include "menu_layout_test.moc"
