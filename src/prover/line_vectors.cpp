/*
 * Holds the prover's line-vector records, with slot 0 kept empty so records count from 1, and
 * registers them with the figure's table registry so they are saved, restored per layer and reset
 * with the others.
 */
#include "prover/line_vectors.h"

#include "figure/data/registry.h"
#include "figure/data/table_counts.h"

namespace prover {

std::vector<line_vector_rec> line_vectors(1);

namespace {

const bool registered = figure::register_table(
    {"line_vectors",
     [](int layer) { figure::save_records(line_vectors, figure::table_counts.line_vectors_count, layer); },
     [](int layer, const figure::table_counts_rec& saved) {
       figure::restore_records(line_vectors, saved.line_vectors_count, figure::table_counts.line_vectors_count, layer);
     },
     [] { line_vectors.assign(1, {}); }});

}  // namespace

}  // namespace prover
