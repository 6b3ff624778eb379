#include "quotedata/QuoteCellDraw.h"

#include "outside/muStock/StockKey.h"
#include "outside/muUtil/ExchAuthUtil.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "tests/quotedata/CellPixels.h"

#include <gtest/gtest.h>

#include <map>

using zultest::CCellCanvas;
using zultest::CIndexColors;

namespace {

constexpr int kNoValue = static_cast<int>(0x80000000);

// A quote whose fields the test sets; texts are the plain numbers.
class CFixtureKey : public CStockKey {
public:
    CFixtureKey()
    {
        BaseAttr attr {};
        attr.m_nSymbolType = 1;
        SetAttr(attr);
    }
    int GetField(int nFieldID) const override
    {
        const auto it = m_fields.find(nFieldID);
        return it != m_fields.end() ? it->second : kNoValue;
    }
    int GetFieldString(int nFieldID, CString& strText, int) const override
    {
        const auto text = m_texts.find(nFieldID);
        const int nValue = GetField(nFieldID);
        if (text != m_texts.end())
            strText = text->second;
        else if (nValue == kNoValue)
            strText = "--";
        else
            strText.Format("%d", nValue);
        return nValue;
    }
    std::map<int, int> m_fields;
    std::map<int, CString> m_texts;
};

class QuoteCellDrawTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_font.CreateFont(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
            CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "DejaVu Sans");
        m_pCanvas = std::make_unique<CCellCanvas>(kWidth, kHeight);
        // The day's limits around a reference of 1000; the last at the limit up.
        m_key.m_fields = {{5, 0}, {6, 1000}, {10, 1100}, {11, 900}, {48, 1100}, {82, 1090}, {714, EXCHAUTH_REALTIME},
                          {78, 100}};
    }
    void TearDown() override
    {
        m_pCanvas.reset();
        CHeadlessDesktop::TearDown();
    }
    CQuoteCellArgs Args(int nField)
    {
        m_pCanvas->Clear();
        CQuoteCellArgs args;
        args.pDC = m_pCanvas->DC();
        args.pColorSet = &m_colors;
        args.nField = nField;
        args.pKey = &m_key;
        args.rcText.SetRect(0, 0, kWidth, kHeight);
        args.rcFill = args.rcText;
        args.pFont = &m_font;
        args.pDrawn = &m_strDrawn;
        return args;
    }

    static constexpr int kWidth = 120;
    static constexpr int kHeight = 20;
    CFont m_font;
    std::unique_ptr<CCellCanvas> m_pCanvas;
    CIndexColors m_colors;
    CFixtureKey m_key;
    CString m_strDrawn;
};

} // namespace

TEST_F(QuoteCellDrawTest, APriceAtALimitIsDrawnOnThatLimitsBackgroundEvenInAForcedColour)
{
    struct Case {
        int nLast;
        int nForce;
        int nBack;
    } cases[] = {
        {1100, -1, 31},
        {1100, 21, 31},
        {900, -1, 33},
        {1000, -1, -1},
    };
    for (const Case& c : cases) {
        m_key.m_fields[48] = c.nLast;
        CQuoteCellArgs args = Args(48);
        args.nForceColor = c.nForce;
        EXPECT_TRUE(DrawQuoteCell(args));
        CString strLast;
        strLast.Format("%d", c.nLast);
        EXPECT_EQ(m_strDrawn, strLast);
        for (int nBack : {31, 33})
            EXPECT_EQ(m_pCanvas->Count(CIndexColors::Of(nBack)) > 0, nBack == c.nBack) << c.nLast << " " << nBack;
        if (c.nForce != -1) {
            EXPECT_GT(m_pCanvas->Count(CIndexColors::Of(c.nForce)), 0);
        }
    }
}

TEST_F(QuoteCellDrawTest, TheLastPriceCarriesItsTickArrowAtTheRightUnlessMarksAreOff)
{
    m_key.m_fields[48] = 1000;
    CQuoteCellArgs args = Args(48);
    DrawQuoteCell(args);
    const int nWith = m_pCanvas->FirstColumnOf(CIndexColors::Of(29));
    // 1000 below the previous 1090: a down arrow in colour 29, right of the digits.
    ASSERT_GT(nWith, kWidth / 2);
    args = Args(48);
    args.bShowMarks = FALSE;
    DrawQuoteCell(args);
    EXPECT_EQ(m_pCanvas->FirstColumnOf(CIndexColors::Of(29)), -1);
}

TEST_F(QuoteCellDrawTest, ChangeCellsDrawATriangleOnlyForARiseOrAFall)
{
    struct Case {
        int nChange;
        const char* pszText;
        bool bTriangle;
        bool bInk;
    } cases[] = {
        {100, "100", true, true},
        {-100, "-100", true, true},
        {0, "0", false, true},
        // An empty change cell without a triangle draws nothing at all.
        {0, "", false, false},
    };
    for (const Case& c : cases) {
        m_key.m_fields[78] = c.nChange;
        m_key.m_texts[78] = c.pszText;
        CQuoteCellArgs args = Args(78);
        DrawQuoteCell(args);
        const int nInk = m_pCanvas->Count(CCellCanvas::kBlank, TRUE);
        EXPECT_EQ(nInk > 0, c.bInk) << c.pszText;
        // The triangle sits left of the text: the ink's first column is well
        // left of where the digits alone would start.
        CQuoteCellArgs bare = Args(78);
        bare.bShowArrows = FALSE;
        DrawQuoteCell(bare);
        const int nTextOnly = m_pCanvas->Count(CCellCanvas::kBlank, TRUE);
        EXPECT_EQ(nInk > nTextOnly, c.bTriangle) << c.pszText;
    }
}

TEST_F(QuoteCellDrawTest, TheSideShareIsABarInsteadOfItsText)
{
    struct Case {
        int nShare;
        bool bLeft;
        bool bRight;
    } cases[] = {
        {10000, true, false},
        {0, false, true},
        {4000, true, true},
        {-1, false, false},
    };
    for (const Case& c : cases) {
        m_key.m_fields[80] = c.nShare;
        m_key.m_texts.erase(80);
        DrawQuoteCell(Args(80));
        EXPECT_EQ(m_strDrawn, "");
        EXPECT_EQ(m_pCanvas->Count(CIndexColors::Of(33)) > 0, c.bLeft) << c.nShare;
        EXPECT_EQ(m_pCanvas->Count(CIndexColors::Of(28)) > 0, c.bRight) << c.nShare;
        EXPECT_GT(m_pCanvas->Count(CIndexColors::Of(302)), 0) << c.nShare;
    }
    m_key.m_fields.erase(80);
    DrawQuoteCell(Args(80));
    EXPECT_EQ(m_pCanvas->Count(CCellCanvas::kBlank, TRUE), 0);
}

TEST_F(QuoteCellDrawTest, TrendStringsBecomeArrowsAndTheNeededWidthCoversTheMarks)
{
    m_key.m_texts[126] = "UDEU";
    m_key.m_fields[126] = 0;
    DrawQuoteCell(Args(126));
    EXPECT_EQ(m_strDrawn, "");
    EXPECT_GT(m_pCanvas->Count(CIndexColors::Of(28)), 0);
    EXPECT_GT(m_pCanvas->Count(CIndexColors::Of(29)), 0);
    EXPECT_GT(m_pCanvas->Count(CIndexColors::Of(21)), 0);

    int nNeedPlain = 0;
    int nNeedLast = 0;
    m_key.m_fields[13] = 1100;
    CQuoteCellArgs plain = Args(13);
    plain.pNeedWidth = &nNeedPlain;
    DrawQuoteCell(plain);
    CQuoteCellArgs last = Args(48);
    last.pNeedWidth = &nNeedLast;
    DrawQuoteCell(last);
    CDC* pDC = m_pCanvas->DC();
    CFont* pOld = pDC->SelectObject(&m_font);
    const int nDigits = pDC->GetTextExtent("1100").cx;
    const int nEight = pDC->GetTextExtent("8").cx;
    pDC->SelectObject(pOld);
    EXPECT_EQ(nNeedPlain, nDigits + 2);
    EXPECT_EQ(nNeedLast, nDigits + nEight + 2);
}
