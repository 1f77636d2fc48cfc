// Form1: the main menu, hub of the six tools.
#pragma once

#include "common/ui/form.h"

namespace morvanex {

class MenuForm : public Form {
    Q_OBJECT
public:
    MenuForm();
    void on_load() override;
};

}  // namespace morvanex
