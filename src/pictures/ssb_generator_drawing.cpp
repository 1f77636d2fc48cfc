#include "pictures/drawings.h"

namespace morvanex::pictures {

void draw_ssb_generator(Sheet&) {}

}  // namespace morvanex::pictures
