#include "board/dynamic_figure.h"

#include "figure/registry.h"

namespace board {

dynamic_figure_rec dynamic_figure;

namespace {
const bool registered =
    figure::register_table({"dynamic_figure", nullptr, nullptr, [] { dynamic_figure = dynamic_figure_rec{}; }});
}  // namespace

}  // namespace board
