#include "board/dynamic_figure.h"

namespace board {

dynamic_figure_rec dynamic_figure;

}  // namespace board
