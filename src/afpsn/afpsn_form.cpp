#include "afpsn/afpsn_form.h"

namespace morvanex {

AfpsnForm::AfpsnForm() : Form(QStringLiteral("Form4"), QStringLiteral("Wide range AFPSN design ")) {
    set_size_twips(10695, 8685);
}
void AfpsnForm::on_load() {}
void AfpsnForm::on_activate() {}

}  // namespace morvanex
