#include <gtest/gtest.h>

#include <string>

#include "resources/resources.h"

namespace {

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
  for (const string_case& c : quoted_cases)
    EXPECT_EQ(resources::string_text(c.number), c.text) << "string " << c.number;
}

TEST(StringTable, UnknownNumbersGiveAnEmptyText) {
  for (int number : {0, -1, 1, 99999})
    EXPECT_EQ(resources::string_text(number), "") << "string " << number;
}

TEST(StringTable, TheSameNumberGivesTheSameStoredText) {
  // Callers keep the reference, for example as a window caption.
  EXPECT_EQ(&resources::string_text(1088), &resources::string_text(1088));
  EXPECT_EQ(&resources::string_text(0), &resources::string_text(-5));
}

}  // namespace
