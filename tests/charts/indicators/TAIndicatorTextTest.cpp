/*
 * Checks the texts an indicator makes from a number: the value itself, its unit, the value at the
 * cursor on a scale, and whether a string reads as a formula. The id, the type of the symbol and
 * its decimals together choose the format. A string loader that turns a resource id into "#id"
 * stands in for the resources, so the tests see which string was chosen and not its wording. The
 * loader is shared by the whole process, so a test that installs one removes it at its end.
 */
#include "charts/indicators/TAIndicator.h"

#include "charts/TAObj.h"
#include "outside/muStock/StockAttr.h"
#include "outside/muUtil/StrUtil.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A symbol of a given type and price decimals, without the quote library.
class CTestAttr : public CStockAttr {
public:
    // Sets the inherited fields directly; type 1 is used below for a stock, types 2 and 3 for an
    // index.
    CTestAttr(int nType, int nDecimals)
    {
        m_nType = nType;
        m_attr.m_nDecimals = nDecimals;
    }
};

class CTextProbe : public CTAIndicator {
public:
    CTextProbe(UINT nID, CTAObj* pOwner = nullptr)
        : CTAIndicator(CTAIndicatorInfo(nID, 1, CString(), NoParams()), pOwner)
    {
    }
    void SetScale(double dMax, double dMin, double dStep)
    {
        m_dMax = dMax;
        m_dMin = dMin;
        m_dScaleStep = dStep;
    }
    // The string starts as "untouched", so a call that writes nothing can be told from one that
    // writes an empty text.
    std::string Value(CStockAttr* pAttr, double dValue, int nDecimals = 0, BOOL bTwoDecimals = FALSE, int nLine = 0)
    {
        CString str("untouched");
        FormatValue(pAttr, 0, &str, dValue, nLine, nDecimals, bTwoDecimals);
        return str.GetString();
    }

private:
    // A static inside a function is built on first use, so it is ready when the constructor passes
    // it to the base class, before any member of the probe exists.
    static const CArray<int, int>& NoParams()
    {
        static const CArray<int, int> arNone;
        return arNone;
    }
};

TEST(TAIndicatorTextTest, ValueTextsById)
{
    CString::SetStringLoader([](UINT nID, CString& out) -> BOOL {
        out.Format("#%u", nID);
        return TRUE;
    });
    CTestAttr stock(1, 2);
    // The id decides most of the format. Id 210 shows a fraction as a percentage, 0.123 as 12 or
    // 12.30, and zero as dashes. Ids 3001 and 3009 take the value as a whole number of the
    // smallest price unit: 12345 with 2 decimals is 12345 / 100 = 123.45. Id 2007 shortens 123456
    // to 123K. A missing value gives string 41169 under both ids tried.
    struct Case {
        UINT nID;
        double dValue;
        int nDecimals;
        BOOL bTwoDecimals;
        const char* expected;
    } cases[] = {
        {22, 12.6, 0, FALSE, "13"},
        {28, 12.6, 0, FALSE, "12.6000"},
        {210, 0.0, 0, FALSE, "--"},
        {210, 0.123, 0, FALSE, "12"},
        {210, 0.123, 0, TRUE, "12.30"},
        {3001, 12345.0, 2, FALSE, "123.45"},
        {3009, 12345.0, 2, TRUE, "123.45"},
        {2010, 1.23456, 0, FALSE, "1.2346"},
        {2007, 123456.0, 0, FALSE, "123K"},
        {2, 1234.4, 0, FALSE, "1234"},
        {1, 1234.5, 0, FALSE, "1234.50"},
        {1001, TA_EMPTY_VALUE, 0, FALSE, "#41169"},
        {22, TA_EMPTY_VALUE, 0, FALSE, "#41169"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CTextProbe(c.nID).Value(&stock, c.dValue, c.nDecimals, c.bTwoDecimals), c.expected) << c.nID;
    // Without a symbol nothing is written.
    EXPECT_EQ(CTextProbe(22).Value(nullptr, 12.6), "untouched");
    // A scaled type divides by 10000.
    CTestAttr index(2, 2);
    // 123450000 / 10000 = 12345, shown without the two decimals a stock gets under the same id.
    EXPECT_EQ(CTextProbe(1).Value(&index, 123450000.0), "12345");
    CString::SetStringLoader(nullptr);
}

TEST(TAIndicatorTextTest, UnitsAndScaleValues)
{
    CString::SetStringLoader([](UINT nID, CString& out) -> BOOL {
        out.Format("#%u", nID);
        return TRUE;
    });
    CTestAttr stock(1, 2);
    CString str;
    // Id 10 always asks for the unit of its third line.
    CTextProbe(10).GetValueUnitText(&stock, 0, 150.0, 0, &str);
    EXPECT_STREQ(str, "#41062");
    // The line passed changes as well, but it is the fall of the value from 150 to 50 that picks
    // another unit.
    CTextProbe(10).GetValueUnitText(&stock, 0, 50.0, 1, &str);
    EXPECT_STREQ(str, "#41167");
    CTextProbe(1001).GetValueUnit(&stock, 0, 1.0, 0, &str);
    EXPECT_STREQ(str, "#41063");
    CTestAttr index(3, 2);
    CTextProbe(1).GetValueUnit(&index, 0, 1.0, 0, &str);
    // For an index the unit is made of two strings, one after the other.
    EXPECT_STREQ(str, "#41167#41059");
    str = "kept";
    // An id without a unit leaves the string as it was, so a caller that reuses one string must
    // clear it first.
    CTextProbe(3001).GetValueUnit(&stock, 0, 1.0, 0, &str);
    EXPECT_STREQ(str, "kept");

    CTextProbe tlb(1031);
    tlb.SetScale(101.0, 100.0, 0.5);
    // The answer is the text for a missing value, even though 100.5 lies inside the range of 100
    // to 101.
    tlb.FormatScaleValue(&stock, 0, 100.5, &str, 0);
    EXPECT_STREQ(str, "#41169");

    CTextProbe rsi(1013);
    rsi.SetScale(60.0, 20.0, 0.5);
    // The step 0.5 has one decimal, so the value is written with two.
    rsi.FormatScaleValue(&stock, 0, 33.25, &str, 0);
    // One decimal more at the cursor than the step has.
    EXPECT_STREQ(str, "33.25");
    CString::SetStringLoader(nullptr);
}

TEST(TAIndicatorTextTest, FormulaTexts)
{
    // Letters, digits, brackets, operators, spaces, "=" and "%" pass, and so does an empty string.
    // One comma or any Chinese character makes the text fail.
    EXPECT_TRUE(CTAIndicator::IsFormulaText(""));
    EXPECT_TRUE(CTAIndicator::IsFormulaText("MA(5)+EMA(10)/2 = 50%"));
    EXPECT_FALSE(CTAIndicator::IsFormulaText("MA(5),EMA(10)"));
    EXPECT_FALSE(CTAIndicator::IsFormulaText("均線"));
}

} // namespace
