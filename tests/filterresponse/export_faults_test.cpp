// SPDX-License-Identifier: GPL-3.0-or-later
// Every export of the filter response window (on the LC filter window's start bandpass) and of
// the LC designer window (on the ladder it opens with) against the file faults of
// support/export_faults.h: modes kept, read-only files and folders refused, links written
// through, a full disk that keeps the old file, the longest name, no temporary file.
#include <QTest>
#include <functional>
#include <map>

#include "common/ui/window_names.h"
#include "filterresponse/filter_response_form.h"
#include "lcfilter/designer/lc_designer_form.h"
#include "lcfilter/response_handover.h"
#include "support/export_faults.h"
#include "support/window_fixture.h"

using namespace morvanex;
using testing::ExportUnderTest;

class FilterExportFaultsTest : public QObject {
    Q_OBJECT
  private:
    RecordingMessageService* messages_ = nullptr;
    std::map<QString, ExportUnderTest> exports_;

  private slots:
    void initTestCase() {
        testing::prepare_for_full_disk();
        messages_ = testing::start_recorded_program().messages;
        auto& windows = WindowServices::get();
        windows.show(window_names::filter_response);
        windows.show(window_names::lc_designer);
        testing::settle();
        auto* response = windows.find_as<FilterResponseForm>(window_names::filter_response);
        auto* designer = windows.find_as<LcDesignerForm>(window_names::lc_designer);
        QVERIFY(response && designer);
        response->show_filter(lcfilter::designed_filter(lcfilter::Settings{}));
        testing::settle();
        QVERIFY(messages_->take().empty());
        using std::placeholders::_1;
        exports_ = {
            {QStringLiteral("response png"),
             {std::bind(&FilterResponseForm::export_png, response, _1), "PNG"}},
            {QStringLiteral("response svg"),
             {std::bind(&FilterResponseForm::export_svg, response, _1), "</svg>"}},
            {QStringLiteral("response csv"),
             {std::bind(&FilterResponseForm::export_csv, response, _1), "Frequency (Hz),"}},
            {QStringLiteral("response parts"),
             {std::bind(&FilterResponseForm::export_parts, response, _1),
              "Part,Kind,Ideal,Chosen,Error (%)\n"}},
            {QStringLiteral("response spice"),
             {std::bind(&FilterResponseForm::export_spice, response, _1), "\n.end"}},
            {QStringLiteral("response touchstone"),
             {std::bind(&FilterResponseForm::export_touchstone, response, _1), "\n# Hz S "}},
            {QStringLiteral("designer spice"),
             {std::bind(&LcDesignerForm::export_spice, designer, _1), "\n.end"}},
            {QStringLiteral("designer touchstone"),
             {std::bind(&LcDesignerForm::export_touchstone, designer, _1), "\n# Hz S "}},
        };
    }

    void faults_data() {
        QStringList names;
        for (const auto& [name, e] : exports_) names << name;
        testing::add_fault_rows(names);
    }

    void faults() {
        QFETCH(QString, export_name);
        QFETCH(QString, fault);
        testing::check_file_fault(exports_.at(export_name), fault, *messages_);
    }
};

QTEST_MAIN(FilterExportFaultsTest)
#include "export_faults_test.moc"
