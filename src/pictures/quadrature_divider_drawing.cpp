#include "pictures/drawings.h"

namespace morvanex::pictures {

void draw_quadrature_divider(Sheet&) {}

}  // namespace morvanex::pictures
