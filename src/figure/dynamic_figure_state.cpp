/*
 * Defines the namespace-level dynamic_figure_rec object dynamic_figure for the figure model.
 */
#include "figure/data/dynamic_figure_state.h"

namespace figure {

dynamic_figure_rec dynamic_figure;

}  // namespace figure
