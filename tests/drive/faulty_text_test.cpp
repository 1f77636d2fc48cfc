// SPDX-License-Identifier: GPL-3.0-or-later
// The rule by which the random-event run judges every number the program shows.
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include "faulty_text.h"

using namespace morvanex::drive;

// Each test case feeds text to faulty_number, exponent_number or faulty_texts and compares the
// result exactly, so a changed spelling of a fault breaks a row.
class FaultyTextTest : public QObject {
    Q_OBJECT
  private slots:
    // The fault column holds the exact substring faulty_number should return, or an empty string
    // when the text shows nothing faulty.
    void faultyNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fault");
        // A failed computation, however the number formatting spells it.
        QTest::newRow("nan") << "nan"
                             << "nan";
        // The fault is cut out of the surrounding text with its sign, so "x = " and " Hz" are left
        // out.
        QTest::newRow("negative nan") << "x = -nan Hz"
                                      << "-nan";
        QTest::newRow("NaN") << "NaN"
                             << "NaN";
        QTest::newRow("inf") << " inf "
                             << "inf";
        QTest::newRow("negative inf") << "-inf"
                                      << "-inf";
        QTest::newRow("Infinity") << "Infinity"
                                  << "Infinity";
        // Only the letters after "1.#" are returned, not the whole token.
        QTest::newRow("printf style") << "1.#INF"
                                      << "INF";
        // A tiny negative value rounded to nothing keeps its sign.
        QTest::newRow("-0") << "-0"
                            << "-0";
        // A negative zero counts whether its point comes before the zero, after it, or with more
        // zeros, as these rows show.
        QTest::newRow("-0.") << "-0."
                             << "-0.";
        QTest::newRow("-.0") << "-.0"
                             << "-.0";
        QTest::newRow("-.00 in a sentence") << "at -.00 dB"
                                            << "-.00";
        QTest::newRow("-0.000") << "-0.000"
                                << "-0.000";
        // A unit written straight after the number does not hide the negative zero.
        QTest::newRow("-0 with a unit") << "-0dB"
                                        << "-0";
        // Numbers and words that only look alike.
        QTest::newRow("zero") << "0"
                              << "";
        // A zero without a minus, or a minus in front of a non-zero digit, is an ordinary number.
        QTest::newRow("point fifty") << ".50"
                                     << "";
        QTest::newRow("-.05") << "-.05"
                              << "";
        QTest::newRow("-0.5") << "-0.5"
                              << "";
        QTest::newRow("-61.23") << "-61.23"
                                << "";
        QTest::newRow("-10") << "-10"
                             << "";
        // A minus that follows a digit is a subtraction, so "-0" here is no negative zero.
        QTest::newRow("a difference") << "10-0"
                                      << "";
        QTest::newRow("a lone sign") << "-"
                                     << "";
        QTest::newRow("Information") << "Information"
                                     << "";
        // "inf" inside a longer word is no fault, while "Infinity" as a whole word is.
        QTest::newRow("infinite") << "infinite"
                                  << "";
        QTest::newRow("financial") << "financial"
                                   << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void faultyNumber() {
        QFETCH(QString, text);
        QFETCH(QString, fault);
        QCOMPARE(faulty_number(text), fault);
    }

    // The exponent column holds the exact number exponent_number should find, or an empty string
    // when none is present.
    void exponentNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("exponent");
        QTest::newRow("with a prefix after") << "2.55e+299M"
                                             << "2.55e+299";
        QTest::newRow("with a unit after") << "L1 1.184e+12H"
                                           << "1.184e+12";
        QTest::newRow("in a sentence") << "at least 45.00 dB down at 1e+20 Hz"
                                       << "1e+20";
        QTest::newRow("negative exponent") << "-3.2E-15"
                                           << "-3.2E-15";
        // SI prefixes, exponents glued to a name, and a spaced "1 e 5" are not exponent numbers.
        QTest::newRow("SI text") << "4.822M"
                                 << "";
        QTest::newRow("a name") << "Form1e2"
                                << "";
        QTest::newRow("a word") << "1 e 5"
                                << "";
    }
    void exponentNumber() {
        QFETCH(QString, text);
        QFETCH(QString, exponent);
        QCOMPARE(exponent_number(text), exponent);
    }

    // An exponent the user typed is theirs wherever it shows again; one the program made up
    // is a fault.
    void exponentsTypedAreTheUsers() {
        // LoadR holds the typed "1e20". Note and the message repeat it, so they pass. Part shows
        // an exponent nobody typed.
        const char* dump = R"({"windows":[{"name":"LcDesigner","caption":"c","controls":{
              "LoadR":{"text":"1e20"},
              "Note":{"text":"Load 1e20 is out of range"},
              "Part":{"text":"1.184e+12H"}}}],
            "messages":[{"title":"t","text":"1e20?"}],"ended":false})";
        const QJsonObject state = QJsonDocument::fromJson(dump).object();
        QStringList where;
        // The second argument maps "window.control" to the text the user typed there.
        for (const FaultyText& fault : faulty_texts(state, {{"LcDesigner.LoadR", "1e20"}}))
            where << fault.where;
        QCOMPARE(where, QStringList{"LcDesigner.Part"});
    }

    // Each place a dump shows a text is read: caption, control, grid cell, list item, menu
    // entry, canvas text, message. Lines are no texts; a box keeps what the user typed.
    void faultyTextsNameWhereTheyAre() {
        // Every place in this dump shows a fault except Text1, whose "-0" is typed, Good's "-0.5",
        // the grid's "1" and "2", List1's "1", the line item, and the " 90 " text.
        const char* dump = R"({"windows":[{"name":"Form4","caption":"inf","menu":["-0"],
            "controls":{
              "Label1":{"text":"-0."},
              "Text1":{"text":"-0"},
              "Text2":{"text":"-.0"},
              "List1":{"text":"","items":["1","nan"]},
              "Grid":{"text":"1","cells":[["","1"],["2","-0.00"]],"menu":["Response...","NaN"]},
              "Good":{"text":"-0.5"}},
            "sheets":{"Picture1":{"items":[{"type":"line","text":"nan"},
                                            {"type":"text","text":" 90 "},
                                            {"type":"text","text":"-inf"}]}}}],
            "messages":[{"title":"t","text":"-nan"}],"ended":false})";
        const QJsonObject state = QJsonDocument::fromJson(dump).object();
        QStringList where;
        for (const FaultyText& fault : faulty_texts(state, {{"Form4.Text1", "-0"}})) {
            where << fault.where;
        }
        // Places come in the order caption, menu, controls by name, sheet items, then messages.
        // Cell "1 1" is row 1, column 1 counting from 0. Item 2 is the third sheet item, and the
        // line before it is skipped.
        const QStringList expected{
            "Form4 caption", "Form4 menu",       "Form4.Grid cell 1 1", "Form4.Grid menu",
            "Form4.Label1",  "Form4.List1 item", "Form4.Text2",         "Form4.Picture1 item 2",
            "message 1"};
        QCOMPARE(where, expected);
    }
};

// The test runs without an application object because it uses no widgets.
QTEST_APPLESS_MAIN(FaultyTextTest)
#include "faulty_text_test.moc"
