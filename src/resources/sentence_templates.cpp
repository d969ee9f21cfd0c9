#include "resources/sentence_templates.h"

#include "resources/string_table.h"

namespace resources {

namespace {

// Which string holds the template of each code. Several conclusions share the
// text of a condition (an equality reads the same whether given or asked).
struct template_source {
  int code;
  int string_number;
};

constexpr template_source template_sources[] = {
    {-54, 285}, {-53, 286}, {-52, 287}, {-51, 288}, {-50, 289}, {-48, 290}, {-47, 291},
    {-46, 292}, {-45, 293}, {-43, 294}, {-42, 295}, {-41, 296}, {-40, 297}, {-39, 298},
    {-38, 299}, {-37, 300}, {-36, 301}, {-35, 302}, {-34, 303}, {-33, 304}, {-32, 305},
    {-31, 306}, {-30, 307}, {-24, 308}, {-23, 309}, {-22, 310}, {-21, 311}, {-20, 312},
    {-19, 313}, {-18, 314}, {-17, 315}, {-16, 316}, {-15, 317}, {-14, 318}, {-13, 319},
    {-12, 320}, {-11, 321}, {-10, 322}, {-9, 323},  {-8, 324},  {-7, 325},  {-6, 326},
    {-5, 327},  {-4, 328},  {-3, 329},  {-2, 330},  {-1, 331},  {0, 332},   {1, 333},
    {2, 334},   {3, 335},   {4, 336},   {5, 337},   {6, 338},   {7, 339},   {8, 340},
    {9, 341},   {10, 342},  {11, 343},  {12, 344},  {13, 345},  {14, 346},  {15, 347},
    // The perpendicular twin of code 10 has no template string of its own; it
    // reads like its conditions-menu caption, so that the sentence started from
    // that item has slots to type into.
    {16, 1330}, {18, 348},  {19, 349},  {20, 350},  {21, 351},  {22, 352},  {23, 353},
    {24, 354},  {25, 331},  {26, 355},  {27, 334},  {28, 335},  {29, 356},  {30, 328},
    {31, 325},  {32, 297},  {33, 301},  {34, 300},  {35, 358},  {36, 359},  {37, 360},
    {39, 361},  {40, 316},  {41, 314},  {42, 315},  {43, 319},  {44, 320},  {45, 321},
    {46, 322},  {47, 362},  {48, 317},  {49, 318},  {50, 363},  {51, 298},  {52, 299},
    {53, 327},  {54, 326},  {55, 296},  {56, 364},  {57, 365},  {58, 366},  {59, 367},
    {60, 368},  {61, 369},  {62, 290},  {63, 291},  {64, 292},  {65, 293},  {66, 370},
    {67, 371},  {68, 357},  {69, 372},
};

}  // namespace

std::string sentence_template_text(int code) {
  // The general segment-expression sentences are a single value slot, filled
  // with a typed expression; no string holds them.
  if (code == -49 || code == 38) return "_";
  for (const template_source& source : template_sources)
    if (source.code == code) return string_text(source.string_number);
  return {};
}

}  // namespace resources
