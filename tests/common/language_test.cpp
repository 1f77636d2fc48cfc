// SPDX-License-Identifier: GPL-3.0-or-later
// The program in English: texts translated where they are shown, Japanese untouched.
#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "activefilter/messages.h"
#include "afpsn/messages.h"
#include "common/language/language.h"
#include "common/language/shown_text.h"
#include "handycalc/messages.h"
#include "lcfilter/messages.h"
#include "rcfilter/messages.h"
#include "rfpsn/messages.h"

namespace morvanex {
namespace {

QString in_english(const std::string& own) {
    return shown_text(QString::fromStdString(own));
}

class LanguageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(use_language(Language::English, translations_directory(QString())));
    }
    void TearDown() override { use_language(Language::Japanese, QString()); }
};

TEST(LanguageChoice, NamesAndMissingTranslations) {
    EXPECT_EQ(language_named(u"ja"), Language::Japanese);
    EXPECT_EQ(language_named(u"en"), Language::English);
    EXPECT_EQ(language_named(u"EN"), std::nullopt);
    EXPECT_EQ(language_named(u""), std::nullopt);

    QString error;
    EXPECT_FALSE(use_language(Language::English, QStringLiteral("/nonexistent"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("/nonexistent")));
    EXPECT_EQ(current_language(), Language::Japanese);
    // Nothing loaded: every text is shown as written.
    const QString own = QStringLiteral(" ０ではけいさんできまへん！");
    EXPECT_EQ(shown_text(own), own);
}

TEST_F(LanguageTest, TranslatesEachLineAndPutsNumbersBack) {
    struct Case {
        std::string own;
        std::string shown;
    };
    const std::vector<Case> cases = {
        // The blanks of the old layout go with the Japanese.
        {" ０ではけいさんできまへん！", "Cannot calculate with zero."},
        {"　　　 警告", "Warning"},
        // Lines joined by carriage returns are translated one by one; empty lines stay.
        {"周波数を入れてください。\r\rC の値を入れてください。",
         "Enter a frequency.\r\rEnter a value for C."},
        // A composed line: its numbers are looked up as %1, %2 and put back.
        {afpsn::rc_refusal_message(afpsn::RcRefusal::NoSuchStage, 8).text,
         "This design has no stage in that column. Choose a cell in columns 1 to 8."},
        {afpsn::rc_refusal_message(afpsn::RcRefusal::NoSuchStage, 10).text,
         "This design has no stage in that column. Choose a cell in columns 1 to 10."},
        // The English of the windows gets its spelling mended.
        {"and ZL >> the last Resister of each line.", "and ZL >> the last resistor of each line."},
        // What has no translation is shown as written: units, numbers, English.
        {"3.95KΩ", "3.95KΩ"},
        {"  Strict Warning", "  Strict Warning"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(in_english(c.own).toStdString(), c.shown) << c.own;
        EXPECT_EQ(shown_text(c.own), c.shown) << c.own;
    }
}

// Every refusal of every tool, for every box: no Japanese left in English.
TEST_F(LanguageTest, EveryToolMessageIsEnglish) {
    std::vector<Message> messages;
    // Each enumeration is walked past its last value; the message functions answer an
    // unknown value with an empty message.
    const auto each = [](int count, const std::function<void(int)>& f) {
        for (int i = 0; i < count; ++i) f(i);
    };
    constexpr int kValues = 12;
    each(kValues, [&](int i) {
        messages.push_back(afpsn::run_refusal_message(static_cast<afpsn::Settings::Refusal>(i)));
        messages.push_back(afpsn::rc_refusal_message(static_cast<afpsn::RcRefusal>(i), 7));
        messages.push_back(lcfilter::entry_message(static_cast<lcfilter::EntryResult>(i)));
        messages.push_back(lcfilter::run_refusal_message(static_cast<lcfilter::Refusal>(i)));
        const auto rc_entry = static_cast<rcfilter::Settings::EntryRefusal>(i);
        messages.push_back(rcfilter::cutoff_entry_message(rc_entry));
        messages.push_back(rcfilter::key_capacitor_entry_message(rc_entry));
        messages.push_back(
            rcfilter::redraw_refusal_message(static_cast<rcfilter::Settings::Refusal>(i)));
        each(kValues, [&](int box) {
            messages.push_back(activefilter::entry_message(
                static_cast<activefilter::Box>(box), static_cast<activefilter::EntryCheck>(i)));
            messages.push_back(rfpsn::rc_refusal_message(static_cast<rfpsn::RcBox>(box),
                                                         static_cast<rfpsn::RcRefusal>(i)));
            messages.push_back(rfpsn::hf_refusal_message(static_cast<rfpsn::HfBox>(box),
                                                         static_cast<rfpsn::HfRefusal>(i)));
            const auto check = static_cast<handycalc::EntryCheck>(i);
            messages.push_back(handycalc::pad_message(static_cast<handycalc::PadBox>(box), check));
            messages.push_back(
                handycalc::level_message(static_cast<handycalc::LevelBox>(box), check));
            messages.push_back(
                handycalc::resonance_message(static_cast<handycalc::ResonanceBox>(box), check));
            messages.push_back(
                handycalc::measure_message(static_cast<handycalc::MeasureBox>(box),
                                           static_cast<handycalc::MeasureRefusal>(i)));
        });
    });
    messages.push_back(afpsn::centre_not_a_number_message());
    messages.push_back(afpsn::design_failed_message());

    int japanese = 0;
    for (const Message& m : messages) {
        for (const std::string& own : {m.text, m.title}) {
            if (has_japanese(QString::fromStdString(own))) ++japanese;
            EXPECT_FALSE(has_japanese(in_english(own))) << own;
        }
    }
    // The walk did reach the messages: most of them are Japanese as written.
    EXPECT_GT(japanese, 60);
}

}  // namespace
}  // namespace morvanex
