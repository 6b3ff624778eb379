#include "platform/core/Rect.h"
#include "platform/core/RectFunctions.h"

#include <gtest/gtest.h>

#include <ostream>

static void PrintTo(const RECT& r, std::ostream* os)
{
    *os << "(" << r.left << "," << r.top << "," << r.right << "," << r.bottom << ")";
}

namespace {

::testing::AssertionResult SameRect(const RECT& actual, const RECT& expected)
{
    if (EqualRect(&actual, &expected))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << testing::PrintToString(actual) << ", want "
                                         << testing::PrintToString(expected);
}

TEST(RectTest, PtInRectExcludesRightAndBottomEdges)
{
    const CRect rect(10, 20, 30, 40);
    struct Case {
        int x, y;
        BOOL inside;
    };
    const Case cases[] = {
        {10, 20, TRUE}, {29, 39, TRUE}, {30, 25, FALSE}, {15, 40, FALSE}, {9, 25, FALSE}, {15, 19, FALSE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rect.PtInRect(CPoint(c.x, c.y)), c.inside) << c.x << "," << c.y;
        EXPECT_EQ(PtInRect(&rect, CPoint(c.x, c.y)), c.inside);
    }
    EXPECT_FALSE(CRect(5, 5, 5, 10).PtInRect(CPoint(5, 5)));
}

TEST(RectTest, EmptinessAndNullness)
{
    EXPECT_TRUE(CRect().IsRectEmpty());
    EXPECT_TRUE(CRect().IsRectNull());
    EXPECT_TRUE(CRect(5, 5, 5, 9).IsRectEmpty());
    EXPECT_TRUE(CRect(9, 5, 5, 9).IsRectEmpty());
    EXPECT_FALSE(CRect(5, 5, 5, 9).IsRectNull());
    EXPECT_FALSE(CRect(0, 0, 1, 1).IsRectEmpty());
}

TEST(RectTest, IntersectUnionAndSubtract)
{
    struct Case {
        const char* name;
        RECT a, b;
        BOOL intersects;
        RECT intersection;
        RECT unionRect;
    };
    const Case cases[] = {
        {"overlap", {0, 0, 10, 10}, {5, 5, 15, 15}, TRUE, {5, 5, 10, 10}, {0, 0, 15, 15}},
        {"touching edges", {0, 0, 10, 10}, {10, 0, 20, 10}, FALSE, {0, 0, 0, 0}, {0, 0, 20, 10}},
        {"disjoint", {0, 0, 10, 10}, {20, 20, 30, 30}, FALSE, {0, 0, 0, 0}, {0, 0, 30, 30}},
        {"contained", {0, 0, 10, 10}, {2, 3, 4, 5}, TRUE, {2, 3, 4, 5}, {0, 0, 10, 10}},
        {"empty ignored", {0, 0, 10, 10}, {50, 50, 50, 60}, FALSE, {0, 0, 0, 0}, {0, 0, 10, 10}},
        {"both empty", {3, 3, 3, 3}, {7, 7, 2, 2}, FALSE, {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        CRect result(1, 2, 3, 4);
        EXPECT_EQ(result.IntersectRect(&c.a, &c.b), c.intersects) << c.name;
        EXPECT_TRUE(SameRect(result, c.intersection)) << c.name;
        EXPECT_TRUE(SameRect(CRect(c.a) & c.b, c.intersection)) << c.name;
        CRect joined(1, 2, 3, 4);
        joined.UnionRect(&c.a, &c.b);
        EXPECT_TRUE(SameRect(joined, c.unionRect)) << c.name;
        EXPECT_TRUE(SameRect(CRect(c.a) | c.b, c.unionRect)) << c.name;
    }

    struct Cut {
        const char* name;
        RECT from, cut;
        BOOL nonEmpty;
        RECT expected;
    };
    const Cut cuts[] = {
        {"top band", {0, 0, 10, 10}, {-5, -5, 15, 4}, TRUE, {0, 4, 10, 10}},
        {"bottom band", {0, 0, 10, 10}, {0, 6, 10, 20}, TRUE, {0, 0, 10, 6}},
        {"left band", {0, 0, 10, 10}, {-1, -1, 3, 11}, TRUE, {3, 0, 10, 10}},
        {"right band", {0, 0, 10, 10}, {7, 0, 10, 10}, TRUE, {0, 0, 7, 10}},
        {"hole in the middle", {0, 0, 10, 10}, {2, 2, 8, 8}, TRUE, {0, 0, 10, 10}},
        {"corner", {0, 0, 10, 10}, {5, 5, 15, 15}, TRUE, {0, 0, 10, 10}},
        {"covers all", {0, 0, 10, 10}, {-1, -1, 11, 11}, FALSE, {0, 0, 0, 0}},
        {"disjoint", {0, 0, 10, 10}, {20, 20, 30, 30}, TRUE, {0, 0, 10, 10}},
    };
    for (const Cut& c : cuts) {
        CRect result;
        EXPECT_EQ(result.SubtractRect(&c.from, &c.cut), c.nonEmpty) << c.name;
        EXPECT_TRUE(SameRect(result, c.expected)) << c.name;
    }
}

TEST(RectTest, IntersectAndUnionInPlace)
{
    CRect rect(0, 0, 10, 10);
    rect &= CRect(5, -5, 20, 5);
    EXPECT_TRUE(SameRect(rect, {5, 0, 10, 5}));
    rect |= CRect(0, 0, 1, 1);
    EXPECT_TRUE(SameRect(rect, {0, 0, 10, 5}));
    rect &= CRect(100, 100, 200, 200);
    EXPECT_TRUE(rect.IsRectNull());
}

TEST(RectTest, CornersAreReferencesIntoTheRect)
{
    CRect rect(1, 2, 3, 4);
    rect.TopLeft() = CPoint(-5, -6);
    rect.BottomRight().Offset(10, 10);
    EXPECT_TRUE(SameRect(rect, {-5, -6, 13, 14}));
    const CRect& constant = rect;
    EXPECT_EQ(&constant.TopLeft().x, &rect.left);
    EXPECT_EQ(&constant.BottomRight().y, &rect.bottom);
    EXPECT_EQ(rect.CenterPoint(), CPoint(4, 4));
    EXPECT_EQ(rect.Size(), CSize(18, 20));
    EXPECT_EQ(rect.Width(), 18);
    EXPECT_EQ(rect.Height(), 20);
}

TEST(RectTest, InflateDeflateOffsetAndMove)
{
    CRect rect(10, 10, 20, 20);
    rect.InflateRect(1, 2);
    EXPECT_TRUE(SameRect(rect, {9, 8, 21, 22}));
    rect.DeflateRect(CSize(1, 2));
    EXPECT_TRUE(SameRect(rect, {10, 10, 20, 20}));
    rect.InflateRect(1, 2, 3, 4);
    EXPECT_TRUE(SameRect(rect, {9, 8, 23, 24}));
    rect.DeflateRect(CRect(1, 2, 3, 4));
    EXPECT_TRUE(SameRect(rect, {10, 10, 20, 20}));
    EXPECT_TRUE(SameRect(rect + CRect(1, 1, 1, 1), {9, 9, 21, 21}));
    EXPECT_TRUE(SameRect(rect - CRect(1, 1, 1, 1), {11, 11, 19, 19}));

    EXPECT_TRUE(SameRect(rect + CPoint(5, -5), {15, 5, 25, 15}));
    EXPECT_TRUE(SameRect(rect - CSize(5, 5), {5, 5, 15, 15}));
    rect += CPoint(1, 1);
    rect -= CSize(2, 2);
    EXPECT_TRUE(SameRect(rect, {9, 9, 19, 19}));

    rect.MoveToXY(100, 200);
    EXPECT_TRUE(SameRect(rect, {100, 200, 110, 210}));
    rect.MoveToY(0);
    EXPECT_TRUE(SameRect(rect, {100, 0, 110, 10}));

    CRect reversed(30, 40, 10, 20);
    reversed.NormalizeRect();
    EXPECT_TRUE(SameRect(reversed, {10, 20, 30, 40}));
    EXPECT_TRUE(SameRect(CRect(CPoint(1, 2), CSize(3, 4)), {1, 2, 4, 6}));
    EXPECT_TRUE(SameRect(CRect(10, -10, 15, 3).MulDiv(3, 2), {15, -15, 23, 5}));
}

TEST(RectTest, PointAndSizeOperators)
{
    EXPECT_EQ(CPoint(MAKELPARAM(-3, 40)), CPoint(-3, 40));
    EXPECT_EQ(CSize(static_cast<DWORD>(MAKELONG(7, -2))), CSize(7, -2));
    EXPECT_EQ(CPoint(5, 7) - CPoint(2, 3), CSize(3, 4));
    EXPECT_EQ(CPoint(5, 7) - CSize(2, 3), CPoint(3, 4));
    EXPECT_EQ(-CPoint(1, -2), CPoint(-1, 2));
    EXPECT_EQ(CSize(1, 2) + CPoint(3, 4), CPoint(4, 6));
    EXPECT_TRUE(SameRect(CPoint(1, 1) + CRect(0, 0, 2, 2), {1, 1, 3, 3}));
    CPoint point(1, 1);
    point += CSize(2, 3);
    point -= CPoint(1, 1);
    EXPECT_EQ(point, CPoint(2, 3));
}

TEST(RectTest, FreeFunctionsRefuseNullPointers)
{
    RECT rect{};
    EXPECT_FALSE(SetRect(nullptr, 0, 0, 1, 1));
    EXPECT_FALSE(IntersectRect(&rect, nullptr, &rect));
    EXPECT_FALSE(UnionRect(nullptr, &rect, &rect));
    EXPECT_FALSE(EqualRect(&rect, nullptr));
    EXPECT_TRUE(IsRectEmpty(nullptr));
    EXPECT_FALSE(PtInRect(nullptr, POINT{0, 0}));
    EXPECT_TRUE(SetRect(&rect, 1, 2, 3, 4));
    EXPECT_TRUE(OffsetRect(&rect, 1, 1));
    EXPECT_TRUE(InflateRect(&rect, 1, 1));
    EXPECT_TRUE(SameRect(rect, {1, 2, 5, 6}));
}

} // namespace
