/*
 * Checks resources::string_text, which maps a string number to its stored text. The tests look up
 * texts shown word for word, the empty text for unknown numbers, and one stored reference per
 * number. They also check that every theorem row's name and statement numbers lead to a text, that
 * tips 3000 onward open with their headings, and that sentence pieces continue a partly typed
 * prefix. Theorem cases take their numbers from resources::theorem_rows through row_of, so they
 * test both the row's string number and the text it points to.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "resources/resources.h"
#include "resources/theorem_list.h"

namespace {

// One expected lookup: string_text(number) must equal text exactly. It is used for fixed numbers
// and for numbers read from theorem rows.
struct string_case {
  int number;
  const char* text;
};

// Texts the program shows word for word: messages, status-bar hints, headers,
// sentence pieces and theorem names, from all parts of the program.
constexpr string_case quoted_cases[] = {
    {1088, "任意点"},
    {250, "是否要保存"},
    {251, "新的运行结果?"},
    {1232, "推理过程结束；共推出"},
    {753, "条信息."},
    {110, "重名，请重新输入。"},
    {1126, "你打开的不是Corvane文件，请重试！"},
    {728, "已存在,是否要覆盖?"},
    {839, "□"},
    {192, "⊙"},
    {137, "∠"},
    {875, "△"},
    {772, "√"},
    {811, "π"},
    {856, "°"},
    {828, "、"},
    {1134, "已知："},
    {1044, "求证："},
    {1135, "求："},
    {847, "证明:"},
    {848, "解:"},
    {845, "(证毕)"},
    {950, "在平面上任取一个点□"},
    {955, "在平面上任取六个点□、□、□、□、□、□"},
    {1042, "在平面上任取个五点□、□、□、□、□"},
    {1123, "作图板—新问题"},
    {1124, "答题板—新问题"},
    {750, "正在推理，请等待！"},
    {1529, "问题的待证结论可能有错，有关信息请查阅信息库！"},
    {3017, "作近似计算?"},
    {383, "等量代换"},
    {469, "垂直平分线的性质定理"},
    {695, "面积法的共边定理"},
    {1109, "信息库·三点共线(共"},
    {121, "作两相切圆，用鼠标确定切点或相切圆的圆心"},
    {765, "打印机未准备好"},
    {1330, "过□点垂直□□的直线交⊙□_于□"},
};

TEST(StringTable, QuotedTextsAreExact) {
  // Each mismatch names its string number, so a single run lists every wrong text.
  for (const string_case& c : quoted_cases)
    EXPECT_EQ(resources::string_text(c.number), c.text) << "string " << c.number;
}

// Zero, negative, small and far-out-of-range numbers all come back as the empty text, not as an
// error.
TEST(StringTable, UnknownNumbersGiveAnEmptyText) {
  for (int number : {0, -1, 1, 99999})
    EXPECT_EQ(resources::string_text(number), "") << "string " << number;
}

TEST(StringTable, TheSameNumberGivesTheSameStoredText) {
  // Callers keep the reference, for example as a window caption.
  EXPECT_EQ(&resources::string_text(1088), &resources::string_text(1088));
  // Unknown numbers share one stored empty text, so 0 and -5 give the same address.
  EXPECT_EQ(&resources::string_text(0), &resources::string_text(-5));
}

}  // namespace

namespace {

// The theorem list's row of theorem `rule`.
const resources::theorem_row& row_of(int rule) {
  // The first row whose number equals rule is returned. Callers pass only numbers that have a row.
  return *std::find_if(std::begin(resources::theorem_rows), std::end(resources::theorem_rows),
                       [rule](const resources::theorem_row& row) { return row.number == rule; });
}

TEST(StringTable, EveryTheoremHasANameAndAStatement) {
  for (const resources::theorem_row& row : resources::theorem_rows) {
    EXPECT_NE(resources::string_text(row.name_string), "") << "name of rule " << row.number;
    // The approximate computation row carries only a name, so it is skipped for the statement
    // check.
    if (row.number == resources::rule_approximate_computation) continue;
    EXPECT_NE(resources::string_text(row.statement_string), "") << "statement of rule " << row.number;
  }
  // Fixed numbers next to the theorem strings are pinned word for word: 374 and 373 before the
  // name and statement pairs, 707 and 708 after them.
  EXPECT_EQ(resources::string_text(374), "作近似(浮点)计算");
  EXPECT_EQ(resources::string_text(707), "角平分线定理推论");
  EXPECT_EQ(resources::string_text(708), "弦切角逆定理");
  EXPECT_EQ(resources::string_text(373), "补充定理");
}

TEST(StringTable, TheoremNamesAndQuotedStatementsAreExact) {
  // The numbers come from the theorem rows, so a row that points at the wrong string fails even if
  // the table text is right.
  const string_case cases[] = {
      {row_of(resources::rule_menelaus).name_string, "美奈劳斯定理"},
      {row_of(resources::rule_quadratic_formula).name_string, "一元二次方程求根公式"},
      {row_of(resources::rule_substitution).name_string, "等量代换"},
      {row_of(resources::rule_substitution).statement_string,
       "等量代换:等量加(减)等量和(差)相等,等量乘(除非零)等量积(商)相等."},
      {row_of(resources::rule_angle_sum).statement_string, "三角形三个内角的和等于180°."},
      {row_of(resources::rule_hl).name_string, "直角三角形全等的判:斜边,直角边公理."},
      {row_of(resources::rule_pythagoras).statement_string, "直角三角形两直角边的平方和等于斜边的平方."},
      {row_of(resources::rule_equal_directed_angles).statement_string,
       "相等的一对有向角的一组对应边平行(垂直),另一组对应边也平行(垂直)"},
      {row_of(resources::rule_incentre).name_string, "内心定理"},
  };
  for (const string_case& c : cases)
    EXPECT_EQ(resources::string_text(c.number), c.text) << "string " << c.number;
}

TEST(StringTable, TipsStartWithTheirHeadings) {
  const char* headings[] = {"一、用来解题：", "二、设置监护密码", "三、作动态图",
                            "四、 作图形变换：设置变换图形（直线、多边形、圆）", "五、 测量", "六、 点操作：",
                            "七、 画 圆：", "八、1. 画单个圆的切线：", "九、画相切圆：", "十、 作平行线和垂线：",
                            "十一、1. 作角平分线：", "十二、作多边形和梯形：", "十三、作线段的中点：",
                            "十四、作线段的定比分点：", "十五、作等长线段", "十六、作定长线段："};
  // Tips are numbered 3000 to 3015, one for each heading in order. rfind(heading, 0) == 0 holds
  // only when the tip starts with that heading, and the size check demands text after it.
  for (int i = 0; i < 16; ++i) {
    const std::string& tip = resources::string_text(3000 + i);
    EXPECT_EQ(tip.rfind(headings[i], 0), 0u) << "tip " << 3000 + i;
    EXPECT_GT(tip.size(), std::string(headings[i]).size()) << "tip " << 3000 + i << " has no body";
  }
}

TEST(StringTable, MessagesWithoutAFixedWordingStillSaySomething) {
  // The legal notice of the toolbar and the application title.
  EXPECT_NE(resources::string_text(740), "");
  // The title is pinned exactly, while the notice at 740 only has to be non-empty.
  EXPECT_EQ(resources::string_text(284), "Corvane");
}

// A sentence being typed shows the letters typed so far followed by the rest of
// the sentence with "□" or "_" in the places still to fill. The pieces that the
// composer puts after the letters must read that way.
struct partial_sentence_case {
  // The prefix the composer already shows before the piece.
  const char* typed;  // what stands before the piece
  int piece;          // string number of the piece
  const char* shown;  // the whole text shown
};

// The pieces are checked against the whole line, not on their own. For example, "线段A" plus piece
// 1028 must give "线段A□的垂直平分线上取一点□", so piece 1028 is the text after "A".
constexpr partial_sentence_case partial_sentence_cases[] = {
    {"线段", 1027, "线段□□的垂直平分线上取一点□"},
    {"线段A", 1028, "线段A□的垂直平分线上取一点□"},
    {"线段AB", 1029, "线段AB的垂直平分线上取一点□"},
    {"线段AB", 1030, "线段AB的垂直平分线上取一点"},
    {"A", 994, "A□=□□+□□"},
    {"AB=C", 996, "AB=C□+□□"},
    {"A", 988, "A□:□□=□□:□□"},
    {"AB:CD=E", 992, "AB:CD=E□:□□"},
    {"A", 1063, "A□的垂直平分线与□□交于□"},
    {"AB", 1064, "AB的垂直平分线与□□交于□"},
    {"AB", 1059, "AB的垂直平分线与⊙□_交于□"},
    {"线段A", 944, "线段A□，□□的比"},
    {"线段AB，C", 946, "线段AB，C□的比"},
    {"A", 826, "A□、□□、□□三直线共点."},
    {"AB、C", 829, "AB、C□、□□三直线共点."},
    {"∠A", 1012, "∠A□□=∠□□□+∠□□□"},
    {"∠ABC=∠D", 1016, "∠ABC=∠D□□+∠□□□"},
    {"∠ABC=∠DEF", 1018, "∠ABC=∠DEF+∠□□□"},
    {"⊙O", 913, "⊙O(_)上任取一点□"},
    {"⊙O(A", 914, "⊙O(A)上任取一点□"},
    {"A", 932, "A是直线□□与⊙□_的一个交点"},
    {"A是直线BC与⊙O", 935, "A是直线BC与⊙O(_)的一个交点"},
    {"E", 975, "E是⊙□_和⊙□_的一个交点"},
    {"E是⊙O(A", 978, "E是⊙O(A)和⊙□_的一个交点"},
    {"直线A", 1022, "直线A□与⊙□_相切于□."},
    {"直线AB与⊙O(C", 1025, "直线AB与⊙O(C)相切于□."},
    {"过⊙O", 1000, "过⊙O(_)上的点□的切线交□□于□"},
    {"过⊙O(A)上的点P的切线交C", 1003, "过⊙O(A)上的点P的切线交C□于□"},
    {"过⊙O(A", 892, "过⊙O(A)上的点□的切线交⊙□_于□"},
    {"作⊙O", 900, "作⊙O(_)和⊙□_的公切线□□"},
    {"作⊙O(A)和⊙P(B", 903, "作⊙O(A)和⊙P(B)的公切线□□"},
    {"以A", 920, "以A□为直径作⊙□("},
    {"过P", 981, "过P作⊙□_的切线"},
};

TEST(StringTable, SentencePiecesContinueThePartlyTypedText) {
  // const char* plus the std::string from string_text builds a std::string, which is compared with
  // shown.
  for (const partial_sentence_case& c : partial_sentence_cases)
    EXPECT_EQ(c.typed + resources::string_text(c.piece), c.shown) << "string " << c.piece;
}

}  // namespace
