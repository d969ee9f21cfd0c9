/*
 * Fills resources::theorems at start-up: first the textbook contents from the fixed table plus one
 * string-table entry, then the rule table from resources::theorem_rows. Each contents entry pairs
 * its text with a section code. The progress-mode commands compare a rule's section code with
 * these codes. A heading usually carries a code covering its sections: the angle heading has 108,
 * the code of its last section 1.8, and chapter one's heading has 200. The rule table's default
 * selection leaves a few supplementary formulas out.
 */
#include "app/theorems.h"

#include "resources/string_table.h"

namespace app {

namespace {

using resources::textbook_entry_rec;

// Entries 1 to 104; entry 105 is a string of the string table.
const textbook_entry_rec textbook_table[] = {
    {"第一章 基本概念", 200},
    {"  一  直线,射线,线段", 103},
    {"    1.1  直线", 101},
    {"    1.2  射线和线段", 102},
    {"    1.3  线段的比较和度量", 103},
    {"    1.4  线段的和,差于画法", 104},
    {"  二  角", 108},
    {"    1.5  角", 105},
    {"    1.6  角的比较与度量", 106},
    {"    1.7  角的和差与画法", 107},
    {"    1.8  角的分类", 108},
    {"第二章 相交线,平行线", 300},
    {"  一  相交线,垂线", 203},
    {"    2.1  相交线,对顶角", 202},
    {"    2.2  垂线", 202},
    {"    2.3  同位角,内错角,同旁内角", 203},
    {"  二  平行线", 207},
    {"    2.4  平行线", 204},
    {"    2.5  平行公理", 205},
    {"    2.6  平行线的判定", 206},
    {"    2.7  平行线的性质", 207},
    {"  三  命题,定理,证明", 209},
    {"    2.8  命题,定理", 208},
    {"    2.9  证明", 209},
    {"第三章 三角形", 400},
    {"  一  三角形", 303},
    {"   3.1  关于三角形的一些概念", 301},
    {"   3.2  三角形三条边的关系", 302},
    {"   3.3  三角形的内角和", 303},
    {"  二  全等三角形", 309},
    {"   3.4  三角形全等的判定", 304},
    {"   3.5  三角形全等的判定", 305},
    {"   3.6  三角形全等的判定", 306},
    {"   3.7  直角三角形全等的判定", 307},
    {"   3.8  角的平分线", 308},
    {"   3.9  角的平分线", 309},
    {"  三  尺规作图", 311},
    {"   3.10  基本作图", 310},
    {"   3.11  作图题举例", 311},
    {"  四  等腰三角形", 315},
    {"   3.12  等腰三角形的性质", 312},
    {"   3.13  等腰三角形的判定", 313},
    {"   3.14  线段的垂直平分线", 314},
    {"   3.15  轴对称和轴对称图形", 315},
    {"  五  勾股定理", 317},
    {"   3.16  勾股定理", 316},
    {"   3.17  勾股定理的逆定理", 317},
    {"第四章  四边形", 500},
    {"  一  四边形", 402},
    {"   4.1  四边形", 401},
    {"   4.2  多边形的内角和", 402},
    {"  二  平行四边形", 407},
    {"   4.3  平行四边形及其性质", 403},
    {"    4.4  平行四边形的判定", 404},
    {"    4.5  矩形,菱性", 405},
    {"    4.6  正方形", 406},
    {"    4.7  中心对称和中心对称图形", 407},
    {"  三  梯形", 410},
    {"    4.8  梯形", 408},
    {"    4.9  平行线分线段定理", 409},
    {"    4.10  三角形,梯形的中位线", 410},
    {"第五章  相似形", 600},
    {"  一  比例线段", 502},
    {"    5.1  比例线段", 501},
    {"    5.2 平行线分线段成比例定理", 502},
    {"  二  相似三角形", 506},
    {"    5.3  相似三角形", 503},
    {"    5.4  三角形相似的判定", 504},
    {"    5.5  三角形相似的性质", 505},
    {"    5.6  相似多边形", 506},
    {"第六章  解直角三角形", 602},
    {"  一  锐角三角函数", 303},
    {"    6.1  正弦和余弦", 601},
    {"    6.2  正切和余切", 602},
    {"  二  解直角三角形", 605},
    {"    6.3  解直角三角形", 603},
    {"    6.4  应用举例", 604},
    {"    6.5  实习作业", 605},
    {"第七章  圆", 303},
    {"  一  圆的有关性质", 800},
    {"    7.1  圆", 706},
    {"    7.2  过三点的圆", 702},
    {"    7.3  垂直于弦的直径", 703},
    {"    7.4  圆心角,弧,弦,弦心距之间的关系", 704},
    {"    7.5  圆周角", 705},
    {"    7.6  圆的内接四边形", 706},
    {"  二  直线和圆的位置关系", 712},
    {"    7.7  直线和圆的位置关系", 707},
    {"    7.8  切线的判定和性质", 708},
    {"    7.9  三角形的内切圆", 709},
    {"   *7.10  切线长定理", 710},
    {"   *7.11  弦切角", 711},
    {"   *7.12  和圆有关的比例线段", 712},
    {"  三  圆和圆的位置关系", 715},
    {"    7.13  圆和圆的位置关系", 713},
    {"    7.14  两圆的公切段", 714},
    {"    7.15  相切在作图中的应用", 715},
    {"  四  正多边形和圆", 721},
    {"    7.16  正多边形和圆", 716},
    {"    7.17  正多边形的有关计算", 717},
    {"    7.18  画正多边形", 718},
    {"    7.19  圆周长,弧长", 719},
    {"    7.20  圆,扇形,弓形的面积", 720},
    {"    7.21  圆柱和圆锥的侧面展开面", 721},
};

// The last entry takes its text from the string table, and its code 900 is above every code in the
// table.
constexpr int supplementary_theorems_entry = 105;
constexpr int supplementary_theorems_text = 373;
constexpr int supplementary_theorems_section = 900;

void build_textbook_contents() {
  auto& contents = resources::theorems.textbook_contents;
  // The reset leaves index 0 and any slot not written at its default; the table fills slots from 1
  // in order.
  contents = {};
  int entry = 1;
  for (const textbook_entry_rec& e : textbook_table) contents[entry++] = e;
  contents[supplementary_theorems_entry] = {resources::string_text(supplementary_theorems_text),
                                           supplementary_theorems_section};
  // Until the pupil picks a progress, every rule's section counts as taught to the commands that
  // compare section codes.
  resources::theorems.progress_section_code = resources::all_sections_taught;
}

// Every theorem starts selected but the approximate computation and the
// supplementary formulas from the sine law to the common-height theorem.
bool selected_at_start(int r) {
  // Rules from rule_sine_law to rule_common_height are both left out, as is the approximate
  // computation.
  return r != resources::rule_approximate_computation &&
         (r < resources::rule_sine_law || r > resources::rule_common_height);
}

// The whole table is reset first, so a rule missing from theorem_rows keeps default fields, and a
// row with statement_string 0 keeps an empty statement.
void build_rules() {
  resources::theorems.rules = {};
  for (const resources::theorem_row& row : resources::theorem_rows) {
    resources::rule_rec& r = resources::rule(row.number);
    r.name = resources::string_text(row.name_string);
    if (row.statement_string != 0) r.statement = resources::string_text(row.statement_string);
    r.section_code = row.section_code;
    r.selected = selected_at_start(row.number) ? 1 : 0;
  }
}

}  // namespace

// Contents first: its step also sets the progress, which the rule step does not touch.
void build_theorem_tables() {
  build_textbook_contents();
  build_rules();
}

}  // namespace app
