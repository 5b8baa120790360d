#include "scl/geometry/Position.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Vivor::scl;

namespace positiontest {
namespace {

struct Edges
{
    int left, right, centerX, top, bottom, centerY;
};

struct AlignedCase
{
    const char* name;
    CPosition position;
    Edges expected;
};

struct SetterCase
{
    const char* name;
    void (CPosition::*set)(std::int32_t);
    int (CPosition::*get)() const;
};

} // namespace
} // namespace positiontest

using namespace positiontest;

TEST(PositionTest, HalfRoundedTakesHalvesAwayFromZero)
{
    const std::vector<std::pair<int, int>> cases = {
        {5, 3}, {4, 2}, {-5, -3}, {-4, -2}, {1, 1}, {-1, -1}, {0, 0}, {7, 4}, {2147483647, 1073741824}};
    for (const auto& [length, half] : cases)
        EXPECT_EQ(halfRounded(length), half) << length;
}

TEST(PositionTest, EdgesAndCentresFollowTheAlignment)
{
    const std::vector<AlignedCase> cases = {
        {"start", {10, 20, 5, 7, haLeft, vaTop}, {10, 15, 13, 20, 27, 24}},
        {"centre", {10, 20, 5, 7, haCenter, vaMiddle}, {7, 12, 10, 16, 23, 20}},
        {"end", {10, 20, 5, 7, haRight, vaBottom}, {5, 10, 8, 13, 20, 17}},
        {"unknown alignment is the end", {10, 20, 5, 7, 7, 7}, {5, 10, 8, 13, 20, 17}},
        {"negative alignment is the end", {10, 20, 5, 7, -1, -1}, {5, 10, 8, 13, 20, 17}},
        {"negative width centred", {0, 0, -5, -5, haCenter, vaMiddle}, {3, -2, 0, 3, -2, 0}},
        {"even size centred", {0, 0, 4, 4, haCenter, vaMiddle}, {-2, 2, 0, -2, 2, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CPosition& p = c.position;
        EXPECT_EQ(p.left(), c.expected.left);
        EXPECT_EQ(p.alignedLeft(), c.expected.left);
        EXPECT_EQ(p.right(), c.expected.right);
        EXPECT_EQ(p.centerX(), c.expected.centerX);
        EXPECT_EQ(p.top(), c.expected.top);
        EXPECT_EQ(p.alignedTop(), c.expected.top);
        EXPECT_EQ(p.bottom(), c.expected.bottom);
        EXPECT_EQ(p.centerY(), c.expected.centerY);

        EXPECT_EQ(p.topLeft(), CPoint(c.expected.left, c.expected.top));
        EXPECT_EQ(p.topCenter(), CPoint(c.expected.centerX, c.expected.top));
        EXPECT_EQ(p.topRight(), CPoint(c.expected.right, c.expected.top));
        EXPECT_EQ(p.leftCenter(), CPoint(c.expected.left, c.expected.centerY));
        EXPECT_EQ(p.center(), CPoint(c.expected.centerX, c.expected.centerY));
        EXPECT_EQ(p.rightCenter(), CPoint(c.expected.right, c.expected.centerY));
        EXPECT_EQ(p.bottomLeft(), CPoint(c.expected.left, c.expected.bottom));
        EXPECT_EQ(p.bottomCenter(), CPoint(c.expected.centerX, c.expected.bottom));
        EXPECT_EQ(p.bottomRight(), CPoint(c.expected.right, c.expected.bottom));

        EXPECT_EQ(p.rect(), QRect(c.expected.left, c.expected.top, p.width, p.height));
    }
}

TEST(PositionTest, SettersPutTheEdgeOnTheValueAndKeepSizeAndAlignment)
{
    const std::vector<SetterCase> setters = {
        {"setLeft", &CPosition::setLeft, &CPosition::left},
        {"setCenterX", &CPosition::setCenterX, &CPosition::centerX},
        {"setRight", &CPosition::setRight, &CPosition::right},
        {"setTop", &CPosition::setTop, &CPosition::top},
        {"setCenterY", &CPosition::setCenterY, &CPosition::centerY},
        {"setBottom", &CPosition::setBottom, &CPosition::bottom},
    };
    for (const int align : {0, 1, 2, 9}) {
        for (const int width : {5, 4, -5, 0}) {
            for (const auto& s : setters) {
                for (const int value : {-13, 0, 40}) {
                    CPosition p(3, 8, width, width + 2, align, align);
                    p.widthGiven = true;
                    (p.*s.set)(value);
                    SCOPED_TRACE(testing::Message() << s.name << " align " << align << " width " << width);
                    EXPECT_EQ((p.*s.get)(), value);
                    EXPECT_EQ(p.width, width);
                    EXPECT_EQ(p.height, width + 2);
                    EXPECT_EQ(p.hAlign, align);
                    EXPECT_EQ(p.vAlign, align);
                    EXPECT_TRUE(p.widthGiven);
                }
            }
        }
    }
}

TEST(PositionTest, ConstructorsClearTheFlagsAndTakeTheRectangleCornerAsAnchor)
{
    const CPosition fromRect(QRect(10, 10, 20, 20), haCenter, vaMiddle);
    EXPECT_EQ(fromRect, CPosition(10, 10, 20, 20, haCenter, vaMiddle));
    EXPECT_EQ(fromRect.left(), 0);
    EXPECT_EQ(fromRect.top(), 0);
    EXPECT_FALSE(fromRect.widthGiven);
    EXPECT_FALSE(fromRect.heightGiven);

    const CPosition plain(QRect(QPoint(-3, 4), QPoint(6, 4)));
    EXPECT_EQ(plain, CPosition(-3, 4, 10, 1, haLeft, vaTop));

    const CPosition fromParts(CPoint(1, 2), CSize(3, 4), haRight, vaMiddle);
    EXPECT_EQ(fromParts, CPosition(1, 2, 3, 4, haRight, vaMiddle));
    EXPECT_EQ(fromParts.size(), CSize(3, 4));

    const CPosition empty;
    EXPECT_TRUE(empty.isNull());
    EXPECT_EQ(empty.hAlign, haLeft);
    EXPECT_EQ(empty.vAlign, vaTop);
}

TEST(PositionTest, ContainsIncludesTheStartEdgesOnly)
{
    const CPosition p(10, 20, 5, 7, haCenter, vaMiddle);
    EXPECT_TRUE(p.contains(p.topLeft()));
    EXPECT_TRUE(p.contains(CPoint(p.right() - 1, p.bottom() - 1)));
    EXPECT_FALSE(p.contains(CPoint(p.right(), p.top())));
    EXPECT_FALSE(p.contains(CPoint(p.left(), p.bottom())));
    EXPECT_FALSE(p.contains(CPoint(p.left() - 1, p.top())));
    EXPECT_FALSE(CPosition(0, 0, 0, 0).contains(CPoint(0, 0)));
}

TEST(PositionTest, NullnessAndEqualityIgnoreTheFlags)
{
    CPosition a(1, 2, 3, 4, haCenter, vaBottom);
    CPosition b = a;
    b.widthGiven = true;
    EXPECT_EQ(a, b);
    b.hAlign = haLeft;
    EXPECT_NE(a, b);

    CPosition aligned(0, 0, 0, 0, haRight, vaBottom);
    aligned.heightGiven = true;
    EXPECT_TRUE(aligned.isNull());
    EXPECT_FALSE(CPosition(0, 0, 0, 1).isNull());
}

TEST(PositionTest, UnitedTakesTheBoundingBoxOrTheNonNullSide)
{
    CPosition centred(1, 2, 3, 4, haCenter, vaMiddle);
    centred.widthGiven = true;
    const CPosition united = CPosition().united(centred);
    EXPECT_EQ(united, centred);
    EXPECT_TRUE(united.widthGiven);

    EXPECT_EQ(centred.united(CPosition(0, 0, 0, 0, haRight, vaBottom)), centred);
    EXPECT_TRUE(centred.united(CPosition()).widthGiven);

    const CPosition box = CPosition(0, 0, 10, 10).united(CPosition(20, 20, 5, 5));
    EXPECT_EQ(box, CPosition(0, 0, 25, 25, haLeft, vaTop));

    // Aligned rectangles are united by their edges, not their anchors.
    CPosition a(10, 10, 10, 10, haRight, vaBottom);
    a.heightGiven = true;
    const CPosition aligned = a.united(CPosition(10, 10, 4, 4, haCenter, vaMiddle));
    EXPECT_EQ(aligned, CPosition(0, 0, 12, 12, haLeft, vaTop));
    EXPECT_FALSE(aligned.heightGiven);
}

TEST(PositionTest, IntersectedUsesTheAlignedRectangles)
{
    EXPECT_EQ(CPosition(0, 0, 10, 10).intersected(CPosition(20, 20, 5, 5)), CPosition());
    EXPECT_EQ(CPosition(0, 0, 10, 10).intersected(CPosition(10, 0, 5, 5)), CPosition());
    EXPECT_EQ(CPosition(0, 0, 10, 10).intersected(CPosition(2, 2, 0, 5)), CPosition());

    CPosition a(10, 10, 10, 10, haRight, vaBottom);
    a.widthGiven = true;
    const CPosition common = a.intersected(CPosition(5, 5, 10, 10, haCenter, vaMiddle));
    EXPECT_EQ(common, CPosition(0, 0, 10, 10, haLeft, vaTop));
    EXPECT_FALSE(common.widthGiven);
    EXPECT_EQ(CPosition(0, 0, 10, 10).intersected(CPosition(5, 6, 10, 10)), CPosition(5, 6, 5, 4));
}

TEST(PositionTest, ScaledRoundsOrTruncates)
{
    struct Case
    {
        CPosition input;
        double factor;
        bool round;
        CPosition expected;
    };
    const std::vector<Case> cases = {
        {{1, 1, 3, 3}, 1.5, true, {2, 2, 5, 5}},
        {{1, 1, 3, 3}, 1.5, false, {1, 1, 4, 4}},
        {{-1, -3, 3, 5, haCenter, vaBottom}, 1.5, true, {-2, -5, 5, 8, haCenter, vaBottom}},
        {{-1, -3, 3, 5, haCenter, vaBottom}, 1.5, false, {-1, -4, 4, 7, haCenter, vaBottom}},
        {{7, 9, 11, 13}, 0.0, true, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        CPosition input = c.input;
        input.widthGiven = input.heightGiven = true;
        const CPosition result = input.scaled(c.factor, c.round);
        EXPECT_EQ(result, c.expected) << c.factor << " " << c.round;
        EXPECT_EQ(result.x, c.expected.x);
        EXPECT_EQ(result.y, c.expected.y);
        EXPECT_FALSE(result.widthGiven);
        EXPECT_FALSE(result.heightGiven);
    }
}
