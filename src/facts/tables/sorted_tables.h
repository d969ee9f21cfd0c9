// The index operations on a sorted table named by its selector, and the
// rebuilding of a table's columns.
#pragma once

#include "facts/data/sorted_tables.h"

namespace facts {

// Takes `record` out of every sort order of its table: its entries leave,
// a zero enters at the front of each order and u rises by one. Without
// keep the record's status becomes deleted (255). A record that does not
// stand in every searched order changes nothing.
void delete_fact_from_indexes(index_selector selector, int record, keep_record keep);

// Files a record that is out of the index under the key it holds now: in
// every order it goes directly in front of an equal key, and u falls by
// one. A record already in an order, or a table with no record out, changes
// nothing.
void insert_fact_into_indexes(index_selector selector, int record);

// Every column of the table written anew in key order from the records that
// are indexed now, after keys changed in place; records out of the index
// stay out, behind the zeros of the front.
void rebuild_sort_columns(const sorted_table_rec& table);

}  // namespace facts
