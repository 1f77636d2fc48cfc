// SPDX-License-Identifier: GPL-3.0-or-later
// The window, canvas and dialog layer on Qt's offscreen platform.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <numbers>

#include "common/numbers.h"
#include "common/ui/entry_box.h"
#include "common/ui/form.h"
#include "common/ui/message_service.h"
#include "common/ui/print_service.h"
#include "common/ui/sheet_renderer.h"
#include "common/ui/window_services.h"

using namespace morvanex;

namespace {

// Raised in CountingForm's constructor and lowered in its destructor, so a case can tell a window
// really destroyed from one only hidden.
int g_forms_alive = 0;

// A window that counts its Activate handler runs and owns a window-level value.
class CountingForm : public Form {
  public:
    explicit CountingForm(const QString& name) : Form(name, name) {
        ++g_forms_alive;
        // 3000 by 2000 twips gives every counting window a size of its own before it is shown.
        set_size_twips(3000, 2000);
    }
    ~CountingForm() override { --g_forms_alive; }
    // 42 shows on_load ran; a window loaded again after unload gets it afresh.
    void on_load() override { value = 42; }
    void on_activate() override { ++activations; }
    int value = 0;
    int activations = 0;
};

// What a window may take from another, and a window that takes it.
class TextHandover {
  public:
    virtual void take(const QString& text) = 0;

  protected:
    // Protected and non-virtual: no one can delete a window through this interface, so the window
    // layer keeps ownership.
    ~TextHandover() = default;
};

class TakingForm : public Form, public TextHandover {
  public:
    explicit TakingForm(const QString& name) : Form(name, name) { set_size_twips(3000, 2000); }
    void take(const QString& text) override { taken = text; }
    QString taken;
};

// Five rounds of deferred deletes and posted events, since one event may post another, so windows
// closed with deleteLater are gone and queued activations delivered before a case checks.
void settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// QRect's bottom and right are inclusive, so every pixel of the area is tested; a gray below 128
// counts as dark.
int dark_pixels(const QImage& image, QRect area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) ++n;
    return n;
}

}  // namespace

class UiServicesTest : public QObject {
    Q_OBJECT
  private:
    RecordingMessageService* messages_ = nullptr;
    bool ended_ = false;

    // Each case starts from a reset singleton: ended_ cleared, an end action that only records,
    // and a recording message service.
    void register_forms() {
        auto& w = WindowServices::get();
        w.reset();
        ended_ = false;
        w.set_end_action([this] { ended_ = true; });
        auto recorder = std::make_unique<RecordingMessageService>();
        // The pointer is taken before ownership moves to the services, which keep the recorder
        // alive until the next reset.
        messages_ = recorder.get();
        w.set_messages(std::move(recorder));
        // Each name gets a factory making a fresh CountingForm, so a window unloaded and shown
        // again is a new object.
        for (const char* name : {"Form4", "Form9", "Form1"}) {
            w.register_window(name, [name] { return new CountingForm(name); });
        }
    }

  private slots:
    void arcsTurnCounterClockwiseOnScreenWhateverTheYDirection() {
        // A quarter arc from 0 to pi/2 must lie in the upper-right quadrant as seen.
        for (const bool y_down : {true, false}) {
            // 1500 twips over 100 pixels makes 15 twips a pixel.
            Sheet sheet(1500, 1500);  // 100 x 100 pixels
            if (y_down) {
                sheet.scale(0, 0, 100, 100);
            } else {
                sheet.scale(0, 100, 100, 0);
            }
            // Centre (50, 50) with radius 40: a quarter from 0 to pi/2 counter-clockwise should
            // darken the area from x 55 to 94 and y 5 to 44.
            sheet.arc(50, 50, 40, 0, std::numbers::pi / 2);
            const QImage image = sheet_to_image(sheet, {255, 255, 255});
            QVERIFY2(dark_pixels(image, QRect(55, 5, 40, 40)) > 20, y_down ? "y down" : "y up");
            QCOMPARE(dark_pixels(image, QRect(55, 55, 40, 40)), 0);
            QCOMPARE(dark_pixels(image, QRect(5, 5, 40, 40)), 0);
        }
        // An end angle of 0 ends at the rightmost point: pi/2 to 0 is three quarters.
        Sheet sheet(1500, 1500);
        sheet.scale(0, 0, 100, 100);
        // From pi/2 counter-clockwise around to 0 passes through the left and bottom, so the
        // lower-left area darkens and the upper-right stays blank.
        sheet.arc(50, 50, 40, std::numbers::pi / 2, 0);
        const QImage image = sheet_to_image(sheet, {255, 255, 255});
        QVERIFY(dark_pixels(image, QRect(5, 55, 40, 40)) > 20);
        QCOMPARE(dark_pixels(image, QRect(55, 5, 40, 40)), 0);
    }

    void textIsPlacedByItsTopLeftCorner() {
        Sheet sheet(1500, 1500);
        sheet.set_font_size(12);
        // 300 twips at 15 twips a pixel is 20 pixels.
        sheet.print_at(300, 300, "MMMM");  // top-left at pixel (20, 20)
        const QImage image = sheet_to_image(sheet, {255, 255, 255});
        // Nothing above row 19 or left of column 19: the text starts at its top-left corner, not
        // at its baseline.
        QCOMPARE(dark_pixels(image, QRect(0, 0, 100, 19)), 0);
        QCOMPARE(dark_pixels(image, QRect(0, 0, 19, 100)), 0);
        QVERIFY(dark_pixels(image, QRect(20, 20, 60, 25)) > 20);
    }

    void entryBoxFiltersKeysAcceptsOnEnterAndClearsOnClick() {
        QWidget window;
        auto* box = new EntryBox(&window, "Text1");
        auto* mark = new QLabel("OK", &window);
        box->set_ok_mark(mark);
        window.show();
        QSignalSpy accepted(box, &EntryBox::accepted);
        // The default policy lets digits and the point through and drops the letter, minus and
        // comma, leaving 1.5.
        QTest::keyClicks(box, "1a.-,5");
        QCOMPARE(box->text(), QString("1.5"));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(accepted.count(), 1);
        // A click empties the box and hides its OK mark; show_ok_mark brings the mark back.
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(box->text(), QString());
        QVERIFY(mark->isHidden());
        box->show_ok_mark();
        QVERIFY(!mark->isHidden());

        // SignedNumber keeps the minus the default policy dropped.
        auto* signed_box = new EntryBox(&window, "Text9", KeyPolicy::SignedNumber);
        QTest::keyClicks(signed_box, "-10");
        QCOMPARE(signed_box->text(), QString("-10"));
        auto* poles = new EntryBox(&window, "Text3", KeyPolicy::DigitsZeroToEight);
        // DigitsZeroToEight drops the 9 but keeps the point, giving 2.5.
        QTest::keyClicks(poles, "92.5");
        QCOMPARE(poles->text(), QString("2.5"));
    }

    void clearOnFocusIgnoresFocusComingBackWithTheWindow() {
        QWidget window;
        auto* other = new QLineEdit(&window);
        auto* box = new EntryBox(&window, "Text1");
        box->set_clear_on_focus(true);
        window.show();
        box->setText("12");
        // Focus is moved away first, so the next focus event arrives as focus coming back.
        other->setFocus();
        QFocusEvent returning(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        // ActiveWindowFocusReason means the window itself got focus back; the box keeps its text.
        QApplication::sendEvent(box, &returning);
        QCOMPARE(box->text(), QString("12"));  // a message box closed over the window
        QFocusEvent entering(QEvent::FocusIn, Qt::TabFocusReason);
        // Tabbing in is a real entry, so the box clears.
        QApplication::sendEvent(box, &entering);
        QCOMPARE(box->text(), QString());
    }

    void windowValuesLiveFromLoadToUnload() {
        register_forms();
        auto& w = WindowServices::get();
        // show loads the window, which runs on_load before returning.
        auto* form = static_cast<CountingForm*>(w.show("Form4"));
        QCOMPARE(form->value, 42);
        QCOMPARE(g_forms_alive, 1);
        w.hide("Form4");
        QVERIFY(w.find("Form4"));  // hiding keeps the window and its values
        w.unload("Form4");
        QVERIFY(!w.find("Form4"));
        w.show("Form1");
        // The unloaded Form4 is deleted later; after settling, Form1 is the only live window.
        settle();
        QCOMPARE(g_forms_alive, 1);
        // A fresh object, loaded again, so its value is 42 once more.
        auto* again = static_cast<CountingForm*>(w.show("Form4"));
        QCOMPARE(again->value, 42);
        QCOMPARE(again->activations, 0);  // Activate comes after the handler, not inside it
        settle();
        QCOMPARE(again->activations, 1);
        // Reset unloads every window so the next case starts with none.
        w.reset();
    }

    void aWindowIsHandedItsInputByNameAlone() {
        register_forms();
        auto& w = WindowServices::get();
        w.register_window("Taker", [] { return new TakingForm("Taker"); });
        // show_as shows the window and gives it as the interface, or null where the window lacks
        // it or no such name is registered.
        TextHandover* taker = w.show_as<TextHandover>("Taker");
        QVERIFY(taker);
        taker->take("hello");
        QCOMPARE(dynamic_cast<TakingForm*>(w.find("Taker"))->taken, QStringLiteral("hello"));
        QVERIFY(w.find("Taker")->isVisible());
        // A window that takes no such input is shown all the same, and nothing is handed.
        QVERIFY(!w.show_as<TextHandover>("Form9"));
        QVERIFY(w.find("Form9")->isVisible());
        QVERIFY(!w.show_as<TextHandover>("NoSuchWindow"));
        w.reset();
    }

    // Only activation moving between the program's own windows runs on_activate.
    void activateFollowsTheProgramsWindowsOnly() {
        register_forms();
        auto& w = WindowServices::get();
        auto* form4 = static_cast<CountingForm*>(w.show("Form4"));
        settle();
        QCOMPARE(form4->activations, 1);

        // A message box over the window: activation returns to the same window.
        message_box("text", "title");
        // Reported by hand, as when the message box closes and the window gets activation back;
        // its count must stay 1.
        w.window_activated(form4);
        settle();
        QCOMPARE(form4->activations, 1);
        QCOMPARE(messages_->shown().size(), size_t(1));

        // A picture window opens and is closed with its close box: Form4 redraws.
        w.show("Form9");
        settle();
        // The close box unloads Form9, and activation going back to Form4 runs its handler a
        // second time.
        w.find("Form9")->close();
        settle();
        QVERIFY(!w.find("Form9"));
        QCOMPARE(form4->activations, 2);
        w.reset();
    }

    void endUnloadsEverythingAndTheLastWindowEndsTheProgram() {
        register_forms();
        auto& w = WindowServices::get();
        w.show("Form4");
        w.show("Form9");
        // end unloads every window and runs the end action; after settling every CountingForm has
        // been destroyed.
        w.end();
        settle();
        QVERIFY(ended_);
        QVERIFY(w.loaded().empty());
        QCOMPARE(g_forms_alive, 0);

        // Registering again clears ended_, so the check below shows the last window closing ends
        // the program on its own.
        register_forms();
        w.show("Form1");
        settle();
        w.find("Form1")->close();
        settle();
        QVERIFY(ended_);
        w.reset();
    }

    void unloadThenShowInOneHandlerDoesNotEndTheProgram() {
        register_forms();
        auto& w = WindowServices::get();
        w.show("Form4");
        settle();
        // For a moment no window is loaded; Form1 is shown before events are processed, and the
        // program must not end on that moment.
        w.unload("Form4");
        w.show("Form1");
        settle();
        QVERIFY(!ended_);
        QVERIFY(w.find("Form1"));
        w.reset();
    }

    void messageTextsBreakLinesAtCarriageReturns() {
        // Each carriage return becomes a line break, and two in a row leave an empty line.
        QCOMPARE(message_display_text("a\r\rb\rc"), QString("a\n\nb\nc"));
    }

    void printingTakesTheWindowImage() {
        register_forms();
        auto& w = WindowServices::get();
        auto recorder = std::make_unique<RecordingPrintService>();
        // The pointer is kept before the services take ownership of the recorder.
        auto* printed = recorder.get();
        w.set_printing(std::move(recorder));
        Form* form = w.show("Form4");
        w.printing().print_window(form);
        QCOMPARE(printed->jobs().size(), size_t(1));
        QCOMPARE(printed->jobs()[0].window, QString("Form4"));
        // The printed image is the window's own picture, at the window's size.
        QCOMPARE(printed->jobs()[0].image.size(), form->size());
        w.reset();
    }
};

QTEST_MAIN(UiServicesTest)
#include "ui_services_test.moc"
