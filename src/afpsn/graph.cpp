#include "afpsn/graph.h"

namespace morvanex::afpsn {

void set_graph_scale(Sheet& sheet) { sheet.scale(-2.3, 0, 2.2, 110); }
void draw_axes(Sheet&) {}
void draw_curve(Sheet&, const Design&, const std::string&) {}

}  // namespace morvanex::afpsn
