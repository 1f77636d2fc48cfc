// The R and C table window: what the scenario dump cannot show (the background of cells that
// are not current, the printed image).
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "app/app_windows.h"
#include "common/ui/entry_box.h"
#include "common/ui/flex_grid.h"
#include "common/ui/form.h"
#include "common/ui/message_service.h"
#include "common/ui/print_service.h"
#include "common/ui/window_services.h"

using namespace morvanex;

namespace {

constexpr Rgb kCellWhite{255, 255, 255};

void settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

template <class T>
T* control(const QString& window, const QString& name) {
    Form* form = WindowServices::get().find(window);
    return form ? form->findChild<T*>(name) : nullptr;
}

}  // namespace

class RcTableFormTest : public QObject {
    Q_OBJECT
  private:
    RecordingPrintService* printing_ = nullptr;
    FlexGrid* grid_ = nullptr;

  private slots:
    void init() {
        auto& windows = WindowServices::get();
        windows.reset();
        windows.set_messages(std::make_unique<RecordingMessageService>());
        auto printing = std::make_unique<RecordingPrintService>();
        printing_ = printing.get();
        windows.set_printing(std::move(printing));
        windows.set_end_action([] {});
        register_program_windows();
        start_program();
        settle();
        control<QPushButton>("Form4", "Command5")->click();
        settle();
        grid_ = control<FlexGrid>("Form2", "MSFlexGrid1");
        QVERIFY(grid_);
    }

    void cleanup() { WindowServices::get().reset(); }

    void only_the_current_cell_is_dark_grey() {
        grid_->click_cell(3, 5);
        QCOMPARE(grid_->cell_background(3, 5), colours::dark_grey);
        QCOMPARE(grid_->cell_background(1, 1), kCellWhite);

        grid_->click_cell(1, 1);
        QCOMPARE(grid_->cell_background(3, 5), kCellWhite);

        // An edit moves the current cell to the computed partner, and the grey with it.
        auto* entry = control<EntryBox>("Form2", "Text1");
        QTest::keyClicks(entry, "20");
        QTest::keyClick(entry, Qt::Key_Return);
        QCOMPARE(grid_->current_row(), 2);
        QCOMPARE(grid_->cell_background(2, 1), colours::dark_grey);
        QCOMPARE(grid_->cell_background(1, 1), kCellWhite);

        // So do the arrow keys; the fixed row and column stay out of reach.
        QTest::keyClick(grid_, Qt::Key_Right);
        QCOMPARE(grid_->cell_background(2, 2), colours::dark_grey);
        QCOMPARE(grid_->cell_background(2, 1), kCellWhite);
        QTest::keyClick(grid_, Qt::Key_Left);
        QTest::keyClick(grid_, Qt::Key_Left);
        QCOMPARE(grid_->current_col(), 1);
        QCOMPARE(grid_->cell_background(2, 1), colours::dark_grey);
    }

    void print_prints_the_table_window() {
        control<QPushButton>("Form2", "Command3")->click();
        QCOMPARE(printing_->jobs().size(), 1u);
        QCOMPARE(printing_->jobs()[0].window, QStringLiteral("Form2"));
        QVERIFY(!printing_->jobs()[0].image.isNull());
    }
};

QTEST_MAIN(RcTableFormTest)
#include "rc_table_form_test.moc"
