// SPDX-License-Identifier: GPL-3.0-or-later
// Form3: the RF PSN worksheet. The left half is the RC calculator over its phase splitter
// drawing, the right half the coupled-winding network's calculator over its drawing.
#pragma once

#include "common/ui/tool_form.h"
#include "rfpsn/design.h"
#include "rfpsn/entries.h"

class QAction;

namespace morvanex {

class EntryBox;

class RfPsnForm : public ToolForm {
    Q_OBJECT
  public:
    RfPsnForm();

    // Places the window and sets the high-frequency network's frequency and impedance.
    void on_load() override;
    // Every activation brings the RC calculator back to 455 kHz and 1000 ohms and redraws
    // both networks; the high-frequency network keeps what the user entered.
    void on_activate() override;

    const rfpsn::RcNetwork& rc_network() const { return rc_; }
    const rfpsn::HfNetwork& hf_network() const { return hf_; }

  private:
    void build_controls();
    EntryBox* rc_box(rfpsn::RcBox box) const;
    void accept_rc(rfpsn::RcBox box);
    void accept_hf(rfpsn::HfBox box);
    // Writes the RC boxes from the network: all of them at activation, all but the
    // frequency box after an accepted entry.
    void show_rc_texts(bool after_entry);

    rfpsn::RcNetwork rc_;
    rfpsn::HfNetwork hf_;
    QAction* rc_response_entry_ = nullptr;
    QAction* response_entry_ = nullptr;  // the high-frequency network's
    EntryBox* frequency_box_ = nullptr;
    EntryBox* resistor1_box_ = nullptr;
    EntryBox* resistor2_box_ = nullptr;
    EntryBox* capacitor1_box_ = nullptr;
    EntryBox* capacitor2_box_ = nullptr;
    EntryBox* hf_frequency_box_ = nullptr;
    EntryBox* inductance_box_ = nullptr;
    EntryBox* impedance_box_ = nullptr;
};

}  // namespace morvanex
