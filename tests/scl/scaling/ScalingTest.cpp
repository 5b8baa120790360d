#include "scl/scaling/Scaler.h"
#include "scl/scaling/Scaling.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Vivor::scl;

namespace scalingtest {
namespace {

CScaling proportional(bool round = false)
{
    CScaling rule(CScaling::Proportional, CScaling::Proportional, CScaling::Proportional,
                  CScaling::Proportional);
    rule.roundResults = round;
    return rule;
}

CScaling withTable()
{
    CScaling rule = proportional();
    rule.addFactor(1.5f, 0.9f);
    rule.addFactor(0.5f, 1.2f);
    rule.addFactor(2.0f, 0.8f);
    return rule;
}

} // namespace
} // namespace scalingtest

using namespace scalingtest;

TEST(ScalingTest, AddFactorKeepsOneSortedEntryPerFrom)
{
    CScaling rule;
    rule.addFactor(2.0f, 0.8f);
    rule.addFactor(0.5f, 1.2f);
    rule.addFactor(1.5f, 0.7f);
    rule.addFactor(1.5f, 0.9f);
    const std::vector<CScaling::Factor> expected = {{0.5f, 1.2f}, {1.5f, 0.9f}, {2.0f, 0.8f}};
    EXPECT_EQ(rule.factors(), expected);
    rule.clearFactors();
    EXPECT_TRUE(rule.factors().empty());
}

TEST(ScalingTest, ScaleCorrectsByTheTableEntryTheRatioReached)
{
    struct Case
    {
        float ratio;
        int expected; // of 100, truncated
    };
    const std::vector<Case> cases = {
        {3.0f, 240},  // 300 × 0.8: from 2.0 up
        {2.0f, 160},  // exactly at from
        {1.75f, 157}, // 175 × 0.9
        {1.5f, 135},  // 150 × 0.9
        {1.25f, 150}, // growing: the last entry reached is 0.5, × 1.2
        {1.0f, 100},  // no correction
        {0.75f, 67},  // 75 × 0.9: the first entry not below the ratio
        {0.5f, 60},   // 50 × 1.2
        {0.25f, 30},  // 25 × 1.2
    };
    const CScaling rule = withTable();
    for (const auto& c : cases)
        EXPECT_EQ(rule.scale(100, c.ratio), c.expected) << c.ratio;
}

TEST(ScalingTest, ScaleRoundsOrTruncates)
{
    EXPECT_EQ(proportional(false).scale(3, 1.5f), 4);
    EXPECT_EQ(proportional(true).scale(3, 1.5f), 5);
    EXPECT_EQ(proportional(false).scale(-3, 1.5f), -4);
    EXPECT_EQ(proportional(true).scale(-3, 1.5f), -5);
}

TEST(ScalingTest, ScaleOffsetCorrectsByTheRatioOfTheSum)
{
    const CScaling rule = withTable();
    EXPECT_EQ(rule.scaleOffset(50, 20), 84);   // ratio 1.4: reaches 0.5, × 1.2
    EXPECT_EQ(proportional().scaleOffset(50, 20), 70); // no table
    EXPECT_EQ(rule.scaleOffset(50, 50), 80);   // ratio 2.0: × 0.8
    EXPECT_EQ(rule.scaleOffset(100, -50), 60); // ratio 0.5: × 1.2
    EXPECT_EQ(rule.scaleOffset(50, 0), 50);
    // A zero value has no ratio: the offset alone, uncorrected.
    EXPECT_EQ(rule.scaleOffset(0, 30), 30);
    EXPECT_EQ(rule.scaleOffset(0, -30), -30);
    EXPECT_EQ(rule.scaleOffset(0, 0), 0);
}

TEST(ScalingTest, ScalerSizesFollowTheSizeModes)
{
    struct Case
    {
        const char* name;
        CScaling rule;
        CSize design;
        CSize current;
        int input;
        int expected;
    };
    CScaling save = proportional();
    save.saveProportions = true;
    CScaling offset(CScaling::Keep, CScaling::Keep, CScaling::Offset, CScaling::Offset);
    CScaling keep(CScaling::Proportional, CScaling::Proportional, CScaling::Keep, CScaling::Keep);
    CScaling unknown(0, 0, 9, 9);
    CScaling shrinking = withTable();

    const std::vector<Case> cases = {
        {"proportional", proportional(), {100, 100}, {150, 100}, 10, 15},
        {"proportional truncated", proportional(), {100, 100}, {150, 100}, 3, 4},
        {"proportional rounded", proportional(true), {100, 100}, {150, 100}, 3, 5},
        {"save proportions takes the smaller ratio", save, {100, 100}, {200, 150}, 10, 15},
        {"offset", offset, {300, 100}, {320, 100}, 50, 70},
        {"offset never below one", offset, {300, 100}, {200, 100}, 50, 1},
        {"keep", keep, {100, 100}, {300, 300}, 17, 17},
        {"unknown mode keeps", unknown, {100, 100}, {300, 300}, 17, 17},
        {"positive never below one", proportional(), {100, 100}, {10, 100}, 3, 1},
        {"zero stays zero", proportional(), {100, 100}, {10, 100}, 0, 0},
        {"negative passes", proportional(), {100, 100}, {10, 100}, -30, -3},
        {"design width lands on the current width", proportional(), {3, 100}, {10, 100}, 3, 10},
        {"one off only for the design width", shrinking, {100, 100}, {300, 100}, 100, 240},
        {"zero design width keeps the value", proportional(), {0, 100}, {320, 100}, 40, 40},
        {"zero design width with zero current", proportional(), {0, 0}, {0, 0}, 40, 40},
    };
    for (const auto& c : cases) {
        const CScaler scaler(c.design, c.current, c.rule);
        EXPECT_EQ(scaler.scaleX(c.input), c.expected) << c.name;
        // The same rule on the other axis, with the sizes exchanged.
        CScaling turned = c.rule;
        std::swap(turned.widthMode, turned.heightMode);
        const CScaler vertical({c.design.height, c.design.width}, {c.current.height, c.current.width}, turned);
        EXPECT_EQ(vertical.scaleY(c.input), c.expected) << c.name << " (vertical)";
    }
}

TEST(ScalerTest, DesignLengthOneOffBecomesTheCurrentLength)
{
    // 150 × 0.9934 truncates to 149, one off the current length.
    CScaling oneOff = proportional();
    oneOff.addFactor(1.5f, 0.9934f);
    const CScaler scaler({100, 100}, {150, 150}, oneOff);
    EXPECT_EQ(scaler.scaleX(100), 150);
    EXPECT_EQ(scaler.scaleY(100), 150);
    EXPECT_EQ(scaler.scaleX(200), 298);

    // Two off is left as it is.
    CScaling twoOff = proportional();
    twoOff.addFactor(1.5f, 0.99f);
    EXPECT_EQ(CScaler({100, 100}, {150, 150}, twoOff).scaleX(100), 148);
}

TEST(ScalerTest, PositionsScaleByThePositionModesWithoutMinimum)
{
    CScaling rule(CScaling::Proportional, CScaling::Offset, CScaling::Proportional, CScaling::Keep);
    const CScaler scaler({100, 200}, {150, 180}, rule);

    CPoint point(10, 50);
    scaler.scalePoint(point);
    EXPECT_EQ(point, CPoint(15, 30));

    CPoint tiny(0, 20);
    scaler.scalePoint(tiny);
    EXPECT_EQ(tiny, CPoint(0, 0));

    CPosition position(10, 50, 20, 7, haCenter, vaBottom);
    position.widthGiven = true;
    scaler.scalePosition(position);
    EXPECT_EQ(position, CPosition(15, 30, 30, 7, haCenter, vaBottom));
    EXPECT_TRUE(position.widthGiven);
    EXPECT_FALSE(position.heightGiven);

    CSize size(20, 7);
    scaler.scaleSize(size);
    EXPECT_EQ(size, CSize(30, 7));
}

TEST(ScalerTest, PositionsTakeTheSmallerRatioOnlyWithBothFlags)
{
    CScaling rule = proportional();
    rule.saveProportions = true;
    const CSize design(100, 100);
    const CSize current(200, 150);

    CPoint alone(10, 10);
    CScaler(design, current, rule).scalePoint(alone);
    EXPECT_EQ(alone, CPoint(20, 15));

    rule.scalePositionsOnProportionalResizing = true;
    CPoint both(10, 10);
    CScaler(design, current, rule).scalePoint(both);
    EXPECT_EQ(both, CPoint(15, 15));

    rule.saveProportions = false;
    CPoint flagOnly(10, 10);
    CScaler(design, current, rule).scalePoint(flagOnly);
    EXPECT_EQ(flagOnly, CPoint(20, 15));
}

TEST(ScalerTest, ScaleValueUsesTheHeightModeOnly)
{
    struct Case
    {
        const char* name;
        CScaling rule;
        CSize current;
        double input;
        double expected;
    };
    CScaling save = proportional();
    save.saveProportions = true;
    const CScaling widthOnly(CScaling::Keep, CScaling::Keep, CScaling::Proportional, CScaling::Keep);
    const std::vector<Case> cases = {
        {"height ratio", proportional(), {300, 150}, 12.0, 18.0},
        {"smaller ratio", save, {120, 150}, 10.0, 12.0},
        {"height not proportional", widthOnly, {300, 300}, 12.0, 12.0},
        {"positive never vanishes", proportional(), {100, 0}, 12.0, 1.0},
        {"zero stays", proportional(), {100, 0}, 0.0, 0.0},
        {"negative passes", proportional(), {100, 50}, -4.0, -2.0},
    };
    for (const auto& c : cases) {
        const CScaler scaler({100, 100}, c.current, c.rule);
        EXPECT_DOUBLE_EQ(scaler.scaleValue(c.input), c.expected) << c.name;
    }

    // No design size (a scaler made from a rule alone): nothing to scale by.
    const CScaler unsized(proportional());
    EXPECT_DOUBLE_EQ(unsized.scaleValue(12.0), 12.0);
    EXPECT_EQ(unsized.scaleX(12), 12);
}

TEST(ScalerTest, SettersReplaceSizesAndRule)
{
    CScaler scaler({100, 100}, {100, 100});
    EXPECT_EQ(scaler.scaleX(10), 10);
    scaler.setScaling(proportional());
    scaler.setSizes({100, 100}, {300, 50});
    EXPECT_EQ(scaler.scaleX(10), 30);
    EXPECT_EQ(scaler.scaleY(10), 5);
}
