#include "afpsn/rc_table_form.h"

namespace morvanex {

RcTableForm::RcTableForm() : Form(QStringLiteral("Form2"), QStringLiteral("RC Table")) {
    set_size_twips(10830, 8235);
}
void RcTableForm::on_load() {}
void RcTableForm::fill_from(const AfpsnForm&) {}

}  // namespace morvanex
