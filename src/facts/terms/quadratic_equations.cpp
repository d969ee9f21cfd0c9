/*
 * Keeps the records of equations in x and writes one as text. Each coefficient becomes a signed
 * piece: the x² piece, then the x piece, whose sign handling depends on whether an x² piece came
 * before it, then the constant. The first root follows the pieces.
 */
#include "facts/terms/quadratic_equations.h"

namespace facts {

std::vector<fact_rec<quadratic_equation_layer_rec>> quadratic_equations(1);

namespace {

// Registration with the fact tables runs once, during static initialisation, through this
// constant's initializer.
const bool declared = quadratic_equations_table::declare();

bool absent(const std::string& k) { return k.empty() || k == "0"; }
// "@" serves as a minus sign as well as "-", so "@1" counts as −1.
bool minus_one(const std::string& k) { return k == "-1" || k == "@1"; }
bool negative(const std::string& k) { return !k.empty() && (k[0] == '-' || k[0] == '@'); }

// A sum or difference past its first character needs parentheses before
// a power of x.
bool compound(const std::string& k) { return k.find_first_of("+-", 1) != std::string::npos; }

std::string square_part(const std::string& a) {
  if (absent(a)) return {};
  if (a == "1") return "x^2";
  if (minus_one(a)) return "-x^2";
  return (compound(a) ? "(" + a + ")" : a) + "x^2";
}

std::string linear_part(const std::string& b, bool after_square) {
  if (absent(b)) return {};
  if (b == "1") return after_square ? "+x" : "x";
  if (minus_one(b)) return "-x";
  if (!after_square) return b + "x";
  // For example, b = "a-1" after x² gives "+(a-1)x".
  if (compound(b)) return "+(" + b + ")x";
  // A negative b brings its own sign: b = "-3" gives "-3x", and b = "3" gives "+3x".
  return (negative(b) ? "" : "+") + b + "x";
}

std::string constant_part(const std::string& c) {
  if (absent(c)) return {};
  // The constant always carries a sign, so c = "5" gives "+5".
  if (c == "1") return "+1";
  if (minus_one(c)) return "-1";
  return (negative(c) ? "" : "+") + c;
}

}  // namespace

std::string quadratic_equation_text(const quadratic_equation_layer_rec& layer) {
  const std::string square = square_part(layer.a);
  // Traced: a "1", b "-3", c "2" give "x^2" + "-3x" + "+2", which is "x^2-3x+2".
  const std::string polynomial = square + linear_part(layer.b, !square.empty()) + constant_part(layer.c);
  // Only root1 is written; root2 does not appear in the text.
  return "!" + polynomial + "~= 0 ; x = !" + layer.root1 + "~";
}

std::string quadratic_equation_text(int record) {
  return quadratic_equation_text(quadratic_equations_table::live(record));
}

}  // namespace facts
