/*
 * Paints the elements a fact's text names onto the board, mostly with a widened pen and in colours
 * that cycle, then combines the board with a saved picture. highlight_fact_on_board clears the
 * board and chooses by fact kind; for most kinds it hands the text to fact_text_walk, which reads
 * it character by character from position 1. Capital letters are read as point names and grouped
 * into segments, outlines or filled polygons. The signs 过, ⊙, ∠ and △ and a few phrases select
 * circles, angles and triangles, and most drawn elements move the walk on to the next of four
 * colours.
 */
#include "construct/highlight.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "construct/polygon_fill.h"
#include "figure/arcs.h"
#include "figure/circles.h"
#include "figure/constructions.h"
#include "figure/data/settings.h"
#include "figure/data/tables.h"
#include "figure/data/tool_state.h"
#include "figure/paint.h"
#include "figure/points.h"
#include "platform/canvas.h"
#include "platform/ui.h"
#include "statement/characters.h"
#include "statement/point_names.h"

namespace construct {

namespace {

// Light magenta, light green, light cyan, green: one per element, in turn.
constexpr int highlight_colours[] = {13, 10, 11, 2};
// The length in pixels of each angle mark, measured from the vertex along each side.
constexpr int angle_mark_length = 20;

platform::canvas& board_picture() { return figure::board(); }

// The pen is at least 2 wide while highlighting; every widen_pen is followed by restore_pen, which
// returns the pen to the configured width.
void widen_pen() { platform::set_pen_width(board_picture(), std::max<int>(figure::settings.pen_width, 2)); }
void restore_pen() { platform::set_pen_width(board_picture(), figure::settings.pen_width); }

void highlight_segment(figure::place from, figure::place to, platform::colour colour) {
  widen_pen();
  figure::paint_line_styled(board_picture(), colour, figure::style_plain, from, to, 0);
  restore_pen();
}

void highlight_polygon_outline(const std::vector<int>& points, platform::colour colour) {
  widen_pen();
  for (std::size_t i = 0; i < points.size(); ++i) {
    const figure::place from = figure::place_of(points[i]);
    const figure::place to = figure::place_of(points[(i + 1) % points.size()]);
    platform::draw_line(board_picture(), from.x, from.y, to.x, to.y, colour);
  }
  restore_pen();
}

void highlight_circle(int circle, int colour_number) {
  // An invalid circle number draws nothing. A circle with a centre is drawn from its radius.
  // Without a centre, its first three points on the circle (counted from 1) and the colour number
  // go to circumcentre_of_three_points, and with fewer points nothing is drawn.
  if (!figure::valid_circle(circle)) return;
  platform::canvas& target = board_picture();
  platform::set_fill_style(target, platform::fill_style::transparent);
  widen_pen();
  const auto& layer = figure::circle_at(circle);
  if (layer.centre > 0) {
    const figure::place c = figure::place_of(layer.centre);
    platform::draw_circle(target, c.x, c.y, layer.radius, figure::palette(colour_number));
  } else if (layer.points_on.count >= 3) {
    int cx = 0, cy = 0, radius = 0;
    figure::circumcentre_of_three_points(figure::place_of(layer.points_on.at(1)), figure::place_of(layer.points_on.at(2)),
                                         figure::place_of(layer.points_on.at(3)), colour_number, cx, cy, radius, -1);
  }
  restore_pen();
}

// The circle of the first arc with ends p and q (either way round).
void highlight_arc_circle(int p, int q, int colour_number) {
  // Nothing is drawn when no arc joins p and q.
  for (int arc = 1; arc <= figure::table_counts.arcs_count; ++arc) {
    const auto& a = figure::arc_at(arc);
    if ((a.first_end == p && a.second_end == q) || (a.first_end == q && a.second_end == p)) {
      highlight_circle(a.circle, colour_number);
      return;
    }
  }
}

// The point 20 pixels out from the vertex towards `ray`, the side's length
// taken in whole pixels; false for a side without length.
bool mark_end(figure::place vertex, figure::place ray, figure::place& end) {
  const double dx = ray.x - vertex.x, dy = ray.y - vertex.y;
  // Example: for vertex (0,0) and ray (30,40) the length is 50, so the end is (12,16).
  const int length = figure::round_even(std::sqrt(dx * dx + dy * dy));
  if (length == 0) return false;
  end = {figure::round_even(vertex.x + angle_mark_length * dx / length),
         figure::round_even(vertex.y + angle_mark_length * dy / length)};
  return true;
}

void highlight_angle(int ray1, int vertex, int ray2, platform::colour colour, platform::fill_style fill) {
  const figure::place v = figure::place_of(vertex), r1 = figure::place_of(ray1), r2 = figure::place_of(ray2);
  figure::place e1, e2;
  // Both marks must exist; a zero-length side leaves the board untouched.
  if (!mark_end(v, r1, e1) || !mark_end(v, r2, e2)) return;
  platform::canvas& target = board_picture();
  widen_pen();
  platform::set_fill_colour(target, colour);
  platform::set_fill_style(target, platform::fill_style::transparent);
  platform::draw_line(target, v.x, v.y, r1.x, r1.y, colour);
  platform::draw_line(target, v.x, v.y, r2.x, r2.y, colour);
  platform::draw_line(target, v.x, v.y, e1.x, e1.y, colour);
  platform::draw_line(target, v.x, v.y, e2.x, e2.y, colour);
  // The two marks and the 1-pixel line from e1 to e2 enclose a small triangle, and the fill starts
  // at its centroid: for v (0,0), e1 (12,16) and e2 (20,0) it starts at (11,5).
  platform::set_pen_width(target, 1);
  platform::draw_line(target, e1.x, e1.y, e2.x, e2.y, colour);
  platform::set_fill_style(target, fill);
  platform::flood_fill(target, figure::round_even((v.x + e1.x + e2.x) / 3.0),
                       figure::round_even((v.y + e1.y + e2.y) / 3.0), colour);
  restore_pen();
}

// The walk over a fact's text; positions count from 1.
class fact_text_walk {
 public:
  explicit fact_text_walk(const std::string& text) : chars_(statement::characters_of(text)) {}

  void run() {
    const int n = int(chars_.size());
    int i = 1;
    while (i <= n) {
      // Every handler returns a position past i, so the walk always ends. A capital with at most 9
      // characters after it goes to short_capital and any other capital to long_capital; every
      // other character goes to sign.
      const char32_t c = at(i);
      if (c >= U'A' && c <= U'Z')
        i = n - i <= 9 ? short_capital(i) : long_capital(i);
      else
        i = sign(i, c);
    }
  }

 private:
  // Positions out of range read as U'\0', which names no point and matches no phrase character, so
  // look-ahead near the end needs no separate checks.
  char32_t at(int i) const { return i >= 1 && i <= int(chars_.size()) ? chars_[i - 1] : U'\0'; }
  // The point the character at i names; 0 when it names none.
  int point(int i) const {
    const char32_t c = at(i);
    if (c < U'A' || c > U'Z') return 0;
    // Only one-letter names A–Z are looked up.
    return statement::point_index_by_name(std::string(1, char(c)));
  }
  bool follows(int i, const std::u32string& phrase) const {
    for (std::size_t k = 0; k < phrase.size(); ++k)
      if (at(i + int(k)) != phrase[k]) return false;
    return true;
  }
  int colour_number() const { return highlight_colours[colour_index_]; }
  platform::colour colour() const { return figure::palette(colour_number()); }
  // The fill style number is 4 plus the colour index.
  platform::fill_style fill() const { return static_cast<platform::fill_style>(4 + colour_index_); }
  // Cycles 0,1,2,3,0, so the fifth element reuses the first colour.
  void advance() { colour_index_ = (colour_index_ + 1) % 4; }

  void segment(int p, int q) {
    highlight_segment(figure::place_of(p), figure::place_of(q), colour());
  }
  void circle_of_three(int p, int q, int r) {
    // Skipped when any point is missing or no stored circle passes through the three; in that case
    // the colour does not advance.
    if (p == 0 || q == 0 || r == 0) return;
    const int circle = figure::find_circle_through_three_points(p, q, r);
    if (circle == 0) return;
    highlight_circle(circle, colour_number());
    advance();
  }

  int sign(int i, char32_t c) {
    if (c == U'过') {
      // The forms 过PQR的圆 and 过PQR作圆 have their points at i+1..i+3 and the phrase at i+4 and i+5;
      // the walk resumes after the phrase.
      if (follows(i + 4, U"的圆") || follows(i + 4, U"作圆")) {
        circle_of_three(point(i + 1), point(i + 2), point(i + 3));
        return i + 7;
      }
      // Here one character separates the points, which sit at i+2, i+4 and i+6, with 作圆 at i+7.
      if (follows(i + 7, U"作圆")) {
        circle_of_three(point(i + 2), point(i + 4), point(i + 6));
        return i + 10;
      }
      // 过 followed by a single point: each later 交 or 为 followed by a point gives a segment from
      // that first point, each in its own colour. The walk resumes at i+1, so the letters after 过
      // are read again.
      if (const int from = point(i + 1); from != 0 && point(i + 2) == 0) {
        for (int k = i + 1; k < int(chars_.size()); ++k) {
          if (at(k) != U'交' && at(k) != U'为') continue;
          if (const int to = point(k + 1)) {
            segment(from, to);
            advance();
          }
        }
      }
      return i + 1;
    }
    if (c == U'⊙') {
      const int centre = point(i + 1), through = point(i + 3);
      // The centre is at i+1 and a point on the circle at i+3; if either is missing, only two
      // characters are skipped.
      if (centre == 0 || through == 0) return i + 2;
      highlight_circle(figure::find_and_show_circle(centre, through, 0), colour_number());
      advance();
      return i + 5;
    }
    if (c == U'∠') {
      const int r1 = point(i + 1), v = point(i + 2), r2 = point(i + 3);
      // The angle r1-v-r2 is drawn with its filled mark; all four characters are skipped even when
      // a point is missing.
      if (r1 != 0 && v != 0 && r2 != 0) {
        highlight_angle(r1, v, r2, colour(), fill());
        advance();
      }
      return i + 4;
    }
    if (c == U'△') {
      const int a = point(i + 1), b = point(i + 2), d = point(i + 3);
      if (a != 0 && b != 0 && d != 0) {
        copy_polygon_positions({a, b, d}, colour(), fill());
        advance();
      }
      return i + 4;
    }
    return i + 1;
  }

  // A capital letter with at most 9 characters after it.
  int short_capital(int i) {
    // Example: AB=CD has 5 characters. At i=1 four follow and r is '=', so AB is drawn without
    // advancing. '=' is skipped. At i=4 one follows, so CD is drawn and the colour advances, which
    // gives AB and CD the same colour.
    const int after = int(chars_.size()) - i;
    const int p = point(i);
    if (after <= 2) {
      if (after >= 1 && p != 0 && point(i + 1) != 0) {
        segment(p, point(i + 1));
        advance();
        return i + 2;
      }
      return i + 1;
    }
    const int q = point(i + 1), r = point(i + 2), s = point(i + 3);
    if (p != 0 && q != 0 && r == 0) {
      // A segment among others: the last pair advances the colour.
      segment(p, q);
      return i + 2;
    }
    // Four points in a row close to the end are outlined, not filled.
    if (p != 0 && q != 0 && r != 0 && s != 0) {
      highlight_polygon_outline({p, q, r, s}, colour());
      advance();
      return i + 4;
    }
    return i + 1;
  }

  // A capital letter with 10 or more characters after it.
  int long_capital(int i) {
    // The points at i, i+2 and i+4 come before 四点共圆 at i+7; the circle holding the first three is
    // highlighted and the walk jumps to i+12.
    if (follows(i + 7, U"四点共圆")) {
      const int p = point(i), q = point(i + 2), r = point(i + 4);
      const int circle = p && q && r ? figure::circle_holding_three_points(p, q, r) : 0;
      if (circle == 0) return i + 1;
      highlight_circle(circle, colour_number());
      advance();
      return i + 12;
    }
    const int p = point(i), q = point(i + 1);
    if (q == 0) return i + 1;
    // Here four points in a row are filled as a polygon, and a point followed by a non-point gives
    // a segment. Any other case skips one character.
    if (const int r = point(i + 2)) {
      const int s = point(i + 3);
      if (s == 0 || p == 0) return i + 1;
      copy_polygon_positions({p, q, r, s}, colour(), fill());
      advance();
      return i + 4;
    }
    if (p == 0) return i + 1;
    segment(p, q);
    advance();
    return i + 2;
  }

  std::u32string chars_;
  // Starts at 0, so the first element of each text takes colour 13.
  int colour_index_ = 0;
};

}  // namespace

void highlight_fact_on_board(int fact_kind, int, const std::string& text) {
  platform::canvas& target = board_picture();
  platform::canvas& saved = platform::picture("Draw_form.Picture1");
  auto& shown = figure::tool_state.transform_preview_shown;
  // The block copy between the saved picture and the board runs only while the preview flag is
  // off; setting the flag keeps later calls from repeating it.
  if (!shown) {
    platform::copy_block(saved, 0, 0, platform::canvas_width(saved), platform::canvas_height(saved), target, 0, 0,
                         platform::raster_op::source_copy);
    shown = true;
  }
  platform::clear_canvas(target);
  platform::set_draw_mode(target, platform::draw_mode::copy_pen);
  // For arc values, the first two characters, when they are capitals, name the arc's ends, and
  // that arc's circle is drawn in palette colour 0. Facts of equal arcs paint nothing, and every
  // other kind is walked.
  if (fact_kind == fact_kind_arc_value) {
    const auto chars = statement::characters_of(text);
    const auto named = [&chars](std::size_t i) {
      return i < chars.size() && chars[i] >= U'A' && chars[i] <= U'Z'
                 ? statement::point_index_by_name(std::string(1, char(chars[i])))
                 : 0;
    };
    highlight_arc_circle(named(0), named(1), 0);
  } else if (fact_kind != fact_kind_equal_arcs) {
    fact_text_walk(text).run();
  }
  // The painted board is combined with the saved picture by a source-AND copy. The board is then
  // set to not-xor pen, the configured pen width and transparent fill.
  platform::copy_picture(target, saved, platform::raster_op::source_and);
  platform::set_draw_mode(target, platform::draw_mode::not_xor_pen);
  platform::set_pen_width(target, figure::settings.pen_width);
  platform::set_fill_style(target, platform::fill_style::transparent);
}

}  // namespace construct
