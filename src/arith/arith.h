// Exact arithmetic on value strings.
#pragma once

#include "arith/add.h"
#include "arith/common_factors.h"
#include "arith/conjugate.h"
#include "arith/divide.h"
#include "arith/multiply.h"
#include "arith/numeric.h"
#include "arith/parentheses.h"
#include "arith/polynomial.h"
#include "arith/quadratic.h"
#include "arith/square_root.h"
#include "arith/subexpressions.h"
#include "arith/sum_factors.h"
#include "arith/support.h"
#include "arith/term_products.h"
#include "arith/terms.h"
#include "arith/value_string.h"
