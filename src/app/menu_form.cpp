#include "app/menu_form.h"

namespace morvanex {

MenuForm::MenuForm()
    : Form(QStringLiteral("Form1"), QStringLiteral(" Convenient Tools for electronic circuit designers")) {
    set_size_twips(12060, 9330);
}
void MenuForm::on_load() {}

}  // namespace morvanex
