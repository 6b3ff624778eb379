/*
 * Draws single quote cells on a 120 x 20 canvas and reads back the pixels, the text reported as
 * drawn and the width asked for. A key backed by two maps supplies the field values, and a colour
 * set that gives every index its own colour lets pixel counts tell which colour rule was applied.
 * Args clears the shared canvas and returns arguments that point into the fixture, so what one
 * cell drew has to be read before Args is called for the next. Other tests ask for a cell's text,
 * value and colour without drawing it.
 */
#include "quotedata/QuoteCellDraw.h"

#include "base/FontRef.h"

#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/ExchAuthUtil.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "tests/quotedata/CellPixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using zultest::CCellCanvas;
using zultest::CIndexColors;

namespace {

// The lowest int stands for a missing field, so 0 and -1 remain real values that a test can set.
constexpr int kNoValue = static_cast<int>(0x80000000);

// A quote whose fields the test sets; texts are the plain numbers.
class CFixtureKey : public CStockKey {
public:
    explicit CFixtureKey(int nSymbolType = 1)
    {
        BaseAttr attr {};
        attr.m_nSymbolType = nSymbolType;
        SetAttr(attr);
        // A quote with no values yet: the key's quote is valid.
        BYTE* pData = new BYTE[ZN_QUOTEDATA_SIZE];
        // The buffer is filled as whole ints, which needs ZN_QUOTEDATA_SIZE to be a multiple of
        // their size.
        std::fill(reinterpret_cast<int*>(pData), reinterpret_cast<int*>(pData + ZN_QUOTEDATA_SIZE), ZN_NOVALUE);
        SetQuoteData(pData, nullptr, ZN_QUOTEDATA_SIZE, TRUE);
    }
    int GetField(int nFieldID) const override
    {
        // A field that is not in the map reads as missing, so a test lists only those its rule
        // depends on.
        const auto it = m_fields.find(nFieldID);
        return it != m_fields.end() ? it->second : kNoValue;
    }
    int GetFieldString(int nFieldID, CString& strText, int) const override
    {
        // A text set by the test wins over the number, but the number is still what is returned.
        // So a case can pair the text "--/--" with the value 5 and see which of the two a rule
        // goes by.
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
        zultest::CreateCellFont(&m_font);
        m_pCanvas = std::make_unique<CCellCanvas>(kWidth, kHeight);
        // The day's limits around a reference of 1000; the last at the limit up.
        m_key.m_fields = {{5, 0}, {6, 1000}, {10, 1100}, {11, 900}, {47, 33000}, {48, 1100}, {82, 1090},
                          {714, EXCHAUTH_REALTIME}, {78, 100}};
    }
    void TearDown() override
    {
        // The canvas selects and deletes GDI objects as it goes, so it must be gone before the
        // base class takes down the desktop.
        m_pCanvas.reset();
        CHeadlessDesktop::TearDown();
    }
    // Builds the arguments for one field over the whole canvas, wiping it first. The pointers lead
    // to the fixture's members, so a test may change m_key after the call and the drawing will see
    // it.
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
        // Receives the text the cell really drew, which can differ from the field's text or be
        // empty.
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
    // With limits of 1100 and 900, the last price takes background 31 at the upper one, 33 at the
    // lower one and neither at 1000.
    for (const Case& c : cases) {
        m_key.m_fields[48] = c.nLast;
        CQuoteCellArgs args = Args(48);
        args.nForceColor = c.nForce;
        EXPECT_TRUE(DrawQuoteCell(args));
        CString strLast;
        strLast.Format("%d", c.nLast);
        EXPECT_EQ(m_strDrawn, strLast);
        // Both backgrounds are looked for each time, so drawing the wrong limit's colour fails as
        // well as drawing none.
        for (int nBack : {31, 33})
            EXPECT_EQ(m_pCanvas->Count(CIndexColors::Of(nBack)) > 0, nBack == c.nBack) << c.nLast << " " << nBack;
        // The forced colour has to show too: it replaces the colour of the digits, not the
        // background.
        if (c.nForce != -1) {
            EXPECT_GT(m_pCanvas->Count(CIndexColors::Of(c.nForce)), 0);
        }
    }
}

TEST_F(QuoteCellDrawTest, TheLastPriceCarriesItsTickArrowAtTheRightUnlessMarksAreOff)
{
    // 1000 is also the reference price in field 6, so the digits are not drawn in the down colour
    // and any pixel of colour 29 belongs to the arrow.
    m_key.m_fields[48] = 1000;
    CQuoteCellArgs args = Args(48);
    DrawQuoteCell(args);
    const int nWith = m_pCanvas->FirstColumnOf(CIndexColors::Of(29));
    // 1000 below the previous 1090: a down arrow in colour 29, right of the digits.
    ASSERT_GT(nWith, kWidth / 2);
    // Fresh arguments also clear the canvas; otherwise the arrow of the first drawing would still
    // be found.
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
        // The text beside the triangle: a fall shows the triangle or the sign, not both.
        const char* pszDrawn;
    } cases[] = {
        {100, "100", true, true, "100"},
        {-100, "-100", true, true, "100"},
        {0, "0", false, true, "0"},
        // An empty change cell without a triangle draws nothing at all.
        {0, "", false, false, ""},
    };
    for (const Case& c : cases) {
        // Number and text are set apart, since the number decides on the triangle while the text
        // is what gets drawn.
        m_key.m_fields[78] = c.nChange;
        m_key.m_texts[78] = c.pszText;
        CQuoteCellArgs args = Args(78);
        DrawQuoteCell(args);
        EXPECT_EQ(m_strDrawn, c.pszDrawn);
        // With TRUE, Count takes every pixel that is not blank, whatever its colour.
        const int nInk = m_pCanvas->Count(CCellCanvas::kBlank, TRUE);
        EXPECT_EQ(nInk > 0, c.bInk) << c.pszText;
        // The triangle sits left of the text: the ink's first column is well
        // left of where the digits alone would start.
        CQuoteCellArgs bare = Args(78);
        // Without arrows the text comes out unchanged, so -100 keeps its sign here.
        bare.bShowArrows = FALSE;
        DrawQuoteCell(bare);
        EXPECT_EQ(m_strDrawn, c.pszText);
        const int nTextOnly = m_pCanvas->Count(CCellCanvas::kBlank, TRUE);
        // For -100 this compares a triangle and "100" with a plain "-100": the triangle must hold
        // more ink than the sign it replaces. For 0 both drawings are the same, so neither has
        // more.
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
    // The share counts in ten-thousandths for the left part, colour 33, and the rest is the right
    // part, colour 28. 10000 and 0 leave one part only, and 4000 shows both. -1 is a value without
    // parts, yet colour 302 is still drawn.
    for (const Case& c : cases) {
        m_key.m_fields[80] = c.nShare;
        m_key.m_texts.erase(80);
        DrawQuoteCell(Args(80));
        EXPECT_EQ(m_strDrawn, "");
        EXPECT_EQ(m_pCanvas->Count(CIndexColors::Of(33)) > 0, c.bLeft) << c.nShare;
        EXPECT_EQ(m_pCanvas->Count(CIndexColors::Of(28)) > 0, c.bRight) << c.nShare;
        EXPECT_GT(m_pCanvas->Count(CIndexColors::Of(302)), 0) << c.nShare;
    }
    // A share that is missing, unlike -1, leaves the cell blank.
    m_key.m_fields.erase(80);
    DrawQuoteCell(Args(80));
    EXPECT_EQ(m_pCanvas->Count(CCellCanvas::kBlank, TRUE), 0);
}

TEST_F(QuoteCellDrawTest, TrendStringsBecomeArrowsAndTheNeededWidthCoversTheMarks)
{
    // Each letter is drawn as a mark: the string must produce the up colour 28, the down colour 29
    // and the normal colour 21, and no text.
    m_key.m_texts[126] = "UDEU";
    m_key.m_fields[126] = 0;
    DrawQuoteCell(Args(126));
    EXPECT_EQ(m_strDrawn, "");
    EXPECT_GT(m_pCanvas->Count(CIndexColors::Of(28)), 0);
    EXPECT_GT(m_pCanvas->Count(CIndexColors::Of(29)), 0);
    EXPECT_GT(m_pCanvas->Count(CIndexColors::Of(21)), 0);

    int nNeedPlain = 0;
    int nNeedLast = 0;
    // Field 44 gets the same number as the last price, so the two needed widths differ only by the
    // room for the tick arrow.
    m_key.m_fields[44] = 1100;
    CQuoteCellArgs plain = Args(44);
    plain.pNeedWidth = &nNeedPlain;
    DrawQuoteCell(plain);
    CQuoteCellArgs last = Args(48);
    last.pNeedWidth = &nNeedLast;
    DrawQuoteCell(last);
    CDC* pDC = m_pCanvas->DC();
    // The expected widths are measured on the canvas's own DC, so the cell font is selected for
    // that and the old one put back.
    CFont* pOld = pDC->SelectObject(&m_font);
    const int nDigits = pDC->GetTextExtent("1100").cx;
    const int nEight = pDC->GetTextExtent("8").cx;
    pDC->SelectObject(pOld);
    // Were each digit 8 pixels wide, the plain cell would need 32 + 2 = 34 and the last price,
    // with one more digit's width for its arrow, 42.
    EXPECT_EQ(nNeedPlain, nDigits + 2);
    EXPECT_EQ(nNeedLast, nDigits + nEight + 2);
}

TEST_F(QuoteCellDrawTest, EachFieldTakesItsOwnSourceTextAndColourRule)
{
    struct Case {
        int nSymbolType;
        int nField;
        std::map<int, int> fields;
        std::map<int, CString> texts;
        const char* pszText;
        int nValue;
        int nColor;
    } cases[] = {
        // Changes by their sign; zero and missing stay normal.
        {1, 78, {{78, -5}}, {}, "-5", -5, 29},
        {1, 78, {{78, 0}}, {}, "0", 0, 21},
        // The day's low and high counts: always down and up.
        {1, 14, {{14, 0}}, {}, "0", 0, 29},
        {1, 15, {{15, 7}}, {}, "7", 7, 28},
        // A negative figure of a sign-by-text field.
        {1, 130, {{130, -35}}, {{130, "-3.5"}}, "-3.5", -35, 67},
        // 167 is never coloured by the key, 163 neither.
        {1, 167, {{167, -5}}, {}, "-5", -5, 21},
        // 103's "no value" text keeps the normal colour.
        {1, 103, {{103, 5}}, {{103, "--/--"}}, "--/--", 5, 21},
        // The side share of type 15 has no value and keeps the caller's text.
        {15, 80, {{47, 33000}, {80, 5000}}, {}, "kept", kNoValue, 21},
        {1, 80, {{47, 0}, {80, 5000}}, {}, "kept", kNoValue, 21},
        // Futures' limit fields and type 15's day counts say no value.
        {10, 40, {{40, 12}}, {}, "--", 12, 21},
        {15, 14, {{14, 3}}, {}, "--", 3, 21},
    };
    for (const Case& c : cases) {
        // The symbol type is fixed when a key is made, so every case gets a key of its own instead
        // of the fixture's.
        CFixtureKey key(c.nSymbolType);
        key.m_fields = c.fields;
        // The key's multiplier, which the terminal's formats scale by.
        key.m_fields[128] = 1;
        key.m_texts = c.texts;
        CQuoteCellArgs args = Args(c.nField);
        args.pKey = &key;
        // A text that is still "kept" afterwards shows that the call did not write one.
        CString strText = "kept";
        // Black is not in the colour set, whose colours all have red 7, so a colour that was never
        // assigned fails the comparison.
        COLORREF crText = 0;
        int nValue = kNoValue;
        EXPECT_TRUE(GetQuoteCellText(args, &strText, &crText, &nValue));
        EXPECT_EQ(strText, c.pszText) << c.nField;
        EXPECT_EQ(nValue, c.nValue) << c.nField;
        EXPECT_EQ(crText, CIndexColors::Of(c.nColor)) << c.nField << " type " << c.nSymbolType;
    }
}

TEST_F(QuoteCellDrawTest, TheFirstBidAndAskReadAgainAsTheirOwnFieldsAndNoQuoteIsNoValue)
{
    m_key.m_fields[22] = 1234;
    m_key.m_fields[32] = -1;
    // Field 101 has to read like 22 and field 102 like 32, in text and in value.
    for (const auto& pair : {std::pair<int, int>(101, 22), std::pair<int, int>(102, 32)}) {
        CString strSame;
        CString strOwn;
        int nSame = 0;
        int nOwn = 0;
        GetQuoteCellText(Args(pair.first), &strSame, nullptr, &nSame);
        GetQuoteCellText(Args(pair.second), &strOwn, nullptr, &nOwn);
        EXPECT_EQ(strSame, strOwn);
        EXPECT_EQ(nSame, nOwn);
        // Comparing with the key's own number rules out that both calls failed alike and left the
        // 0 they started with.
        EXPECT_EQ(nSame, m_key.m_fields[pair.second]);
    }
    // A key whose quote never came: "--" and no value, but its symbol.
    CStockKey empty;
    for (int nField : {48, 78, 101, 2}) {
        CQuoteCellArgs args = Args(nField);
        args.pKey = nField == 2 ? nullptr : &empty;
        CString strText;
        int nValue = 0;
        GetQuoteCellText(args, &strText, nullptr, &nValue);
        EXPECT_EQ(strText, "--") << nField;
        // With no key at all the value is not written and stays 0; with a key that has no quote it
        // is set to the missing value.
        EXPECT_EQ(nValue, nField == 2 ? 0 : kNoValue) << nField;
    }
}

namespace {

// A service that marks the cells it lists, the mark itself 0 for some.
struct CMarkingService {
    std::map<std::pair<int, int>, int> marks;
    // Answers only whether the cell is listed, so a cell listed with a mark of 0 counts as marked
    // here while GetFieldMark gives 0. IsMarkedCell must ask for both.
    int IsFieldMarked(int nRow, int nField) const { return marks.count({nRow, nField}) ? 1 : 0; }
    int GetFieldMark(int nRow, int nField) const
    {
        const auto it = marks.find({nRow, nField});
        return it != marks.end() ? it->second : 0;
    }
};

// Has neither of the mark methods: IsMarkedCell must still compile for such a service and say no.
struct CPlainService {};

} // namespace

TEST_F(QuoteCellDrawTest, AMarkedCellIsFramedAroundItsTextOrFilledBehindTheWholeCell)
{
    CMarkingService service;
    service.marks = {{{0, 48}, 1}, {{1, 48}, 0}};
    EXPECT_TRUE(IsMarkedCell(&service, 0, 48));
    EXPECT_FALSE(IsMarkedCell(&service, 1, 48)) << "marked with a mark of 0";
    EXPECT_FALSE(IsMarkedCell(&service, 0, 49));
    EXPECT_FALSE(IsMarkedCell(static_cast<CMarkingService*>(nullptr), 0, 48));
    CPlainService plain;
    EXPECT_FALSE(IsMarkedCell(&plain, 0, 48)) << "a service without marks";

    CFontRef* pFont = CFontRef::FromFont(&m_font);
    const CRect rc(0, 0, kWidth, kHeight);
    const COLORREF crFrame = CIndexColors::Of(60);
    m_pCanvas->Clear();
    DrawMarkedCell(m_pCanvas->DC(), pFont, &m_colors, &m_key, "1100", rc, rc, 48, TRUE, TRUE, TRUE);
    // The frame's left edge reaches past the text by the mark's room, its right edge 2 inside the cell.
    const int nLeft = m_pCanvas->FirstColumnOf(crFrame);
    const int nText = pFont->CalcTextSizeCached(m_pCanvas->DC(), "1100").cx;
    const int nDigit = pFont->CalcTextSizeCached(m_pCanvas->DC(), "8").cx;
    // The room left of the text is one and a half digits and 1 pixel. With a text of 32 and a
    // digit of 8 the edge would be at 120 - 32 - 12 - 1 = 75.
    EXPECT_EQ(nLeft, kWidth - nText - static_cast<int>(1.5 * nDigit) - 1);
    EXPECT_EQ(m_pCanvas->Count(crFrame, CRect(kWidth - 1, 0, kWidth, kHeight)), 0);
    EXPECT_GT(m_pCanvas->Count(crFrame, CRect(kWidth - 2, 0, kWidth - 1, kHeight)), 0);
    // A row through the middle meets only the left and the right edge.
    EXPECT_EQ(m_pCanvas->Count(crFrame, CRect(0, kHeight / 2, kWidth, kHeight / 2 + 1)), 2) << "a frame, not a fill";
    EXPECT_EQ(m_pCanvas->Count(CIndexColors::Of(35)), 0);
    // The background style fills the whole cell.
    m_pCanvas->Clear();
    DrawMarkedCell(m_pCanvas->DC(), pFont, &m_colors, &m_key, "1100", rc, rc, 48, TRUE, TRUE, FALSE);
    // All 2400 pixels have the background colour, so this call lays the ground and leaves drawing
    // the text to others.
    EXPECT_EQ(m_pCanvas->Count(CIndexColors::Of(35)), kWidth * kHeight);
    EXPECT_EQ(m_pCanvas->Count(crFrame), 0);
    // A frame no wider than a digit is not drawn.
    m_pCanvas->Clear();
    DrawMarkedCell(m_pCanvas->DC(), pFont, &m_colors, &m_key, "", CRect(0, 0, nDigit, kHeight), rc, 1, FALSE,
        FALSE, TRUE);
    EXPECT_EQ(m_pCanvas->Count(crFrame), 0);
}

TEST_F(QuoteCellDrawTest, AListCellDrawsAFlaggedBidAsAnArrowAndItsSymbolWithTheExchange)
{
    std::vector<CString> symbols = {"2330.TW  ", "2317.TW"};
    zultest::CCellSheet sheet(kWidth, 3, kHeight);
    // The flag is the character '1', not the number 1; with it set, the bid in field 17 gives way
    // to an arrow.
    m_key.m_fields[12] = '1';
    m_key.m_fields[17] = 1000;
    CQuoteCellArgs args = Args(17);
    args.pSymbols = &symbols;
    EXPECT_TRUE(DrawListCell(args));
    EXPECT_EQ(m_strDrawn, "");
    // The arrow fills a strip at the right in the down colour; the price is not drawn.
    const int nFirst = m_pCanvas->FirstColumnOf(CIndexColors::Of(29));
    EXPECT_GT(nFirst, kWidth - 20);
    // Each cell is copied to the sheet before the next Args call wipes the canvas; the sheet has
    // rows for exactly these three.
    sheet.Add(m_pCanvas.get());
    // With the flag gone the same field shows its price again.
    m_key.m_fields[12] = 0;
    args = Args(17);
    args.pSymbols = &symbols;
    DrawListCell(args);
    EXPECT_EQ(m_strDrawn, "1000");
    sheet.Add(m_pCanvas.get());
    m_key.m_fields[78] = -40;
    args = Args(78);
    DrawListCell(args);
    EXPECT_EQ(m_strDrawn, "40");
    EXPECT_GT(m_pCanvas->Count(CIndexColors::Of(29)), 0);
    sheet.Add(m_pCanvas.get());
    EXPECT_TRUE(sheet.Save("quotedata/cells-option-list.png"));

    args = Args(1);
    args.pSymbols = &symbols;
    args.nItem = 0;
    CString strSymbol;
    GetListCellText(args, &strSymbol, nullptr);
    // The blanks that pad the stored symbol are trimmed, while the exchange suffix stays.
    EXPECT_EQ(strSymbol, "2330.TW");
    // An item past the end of the two symbols must empty the text, which starts as "x" to show
    // that it was written.
    args.nItem = 5;
    strSymbol = "x";
    GetListCellText(args, &strSymbol, nullptr);
    EXPECT_EQ(strSymbol, "");
}
