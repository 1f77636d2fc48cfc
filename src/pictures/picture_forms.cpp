#include "pictures/picture_forms.h"

namespace morvanex {

Form* make_ssb_generator_form() { return new Form(QStringLiteral("Form9"), QStringLiteral("Protoype 455 SSB Generator Circuit")); }
Form* make_quadrature_divider_form() { return new Form(QStringLiteral("Form10"), QStringLiteral("90 degrees at Any Frequency")); }
Form* make_ssb_detector_form() { return new Form(QStringLiteral("Form13"), QStringLiteral("455KHz PSN type Detector / prototype")); }

}  // namespace morvanex
