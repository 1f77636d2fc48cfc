#include "pictures/drawings.h"

namespace morvanex::pictures {

void draw_ssb_detector(Sheet&) {}

}  // namespace morvanex::pictures
