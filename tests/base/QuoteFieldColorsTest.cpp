/*
 * Tests the colours given to quote fields, prices and symbol names against a small colour set in
 * which each entry has its own RGB value, so a wrong rule shows up as a wrong colour. The suite
 * writes one resource folder for all its tests; each test then builds its own simulated market,
 * stock manager, stock key and main window. User settings travel as text through the system
 * parameters and reach the colour set when it reloads them, so the helpers write first and reload
 * second. The expected colours depend on the quote last set, by default limits of 110 and 90 with
 * reference and last price at 100.
 */
#include "base/ColorSet.h"
#include "base/FontMgr2.h"
#include "base/QuoteFieldColors.h"
#include "base/SysParam.h"

#include "base/QuoteFieldUtil.h"

#include "frame/MainFrame.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StockKey.h"
#include "outside/muTitle/MUTitleMgr.h"
#include "outside/muUtil/UIntArray2.h"
#include "outside/simmarket/SimCalendar.h"
#include "platform/core/PathMap.h"
#include "platform/mfc.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "quotedata/StockMgr.h"
#include "quotedata/SymbolTextUtil.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sys/stat.h>

namespace {

// Every colour that the rules hand out, each its own.
const char* const kColorSetXml = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<Result>
  <Colorset style="0">
    <color ID="21" R="21" G="0" B="0"/>
    <color ID="24" R="24" G="0" B="0"/>
    <color ID="25" R="25" G="0" B="0"/>
    <color ID="28" R="28" G="0" B="0"/>
    <color ID="29" R="29" G="0" B="0"/>
    <color ID="67" R="67" G="0" B="0"/>
    <color ID="347" R="0" G="47" B="3"/>
    <color ID="348" R="0" G="48" B="3"/>
  </Colorset>
  <Colorset style="1">
    <color ID="25" R="25" G="1" B="0"/>
  </Colorset>
</Result>
)xml";

// These repeat the style 0 entries of the XML above: IDs 21, 28, 29, 347, 348 and 67 in this
// order. A change on one side needs the same change on the other, or the tests compare against
// colours that no entry holds.
const COLORREF NEUTRAL = RGB(21, 0, 0);
const COLORREF RISE = RGB(28, 0, 0);
const COLORREF FALL = RGB(29, 0, 0);
const COLORREF UPPER = RGB(0, 47, 3);
const COLORREF LOWER = RGB(0, 48, 3);
const COLORREF NEGATIVE = RGB(67, 0, 0);

// The hub's answers the rules ask for: field titles, the authorised
// exchanges and the symbols' user lists.
class CTestStockMgr : public CStockMgr {
public:
    // The manager keeps ownership; the pointer is good only until TearDown resets the manager.
    CMUTitleMgr* GetTitleMgr() override { return &m_titles; }
    BOOL LookUpAuthorizedSymbolString(CString strSymbol, BOOL* pAuthorized) override
    {
        *pAuthorized = m_authorized.count(strSymbol.GetString()) != 0;
        // TRUE says that the question was answered; whether the symbol is authorised is told by
        // the flag alone.
        return TRUE;
    }
    BOOL LookUpSymbolValue(int nKind, CString strSymbol, CString strExtra, long& lValue) override
    {
        auto it = m_lists.find(strSymbol.GetString());
        // Only kind 172 is answered. On a miss lValue stays as the caller set it.
        if (nKind != 172 || it == m_lists.end())
            return FALSE;
        lValue = it->second;
        return TRUE;
    }

    // Tests fill these members directly. While they are empty, no symbol is authorised and none
    // belongs to a list.
    CMUTitleMgr m_titles;
    std::set<std::string> m_authorized;
    std::map<std::string, long> m_lists;
};

class QuoteFieldColorsTest : public CHeadlessDesktop {
protected:
    // Runs once, before the first test, because the files are the same for all of them.
    static void SetUpTestSuite()
    {
        s_resources = new zultest::CTempFolder;
        mkdir(s_resources->File("TW").c_str(), 0700);
        std::ofstream(s_resources->File("TW/colorsets.rc")) << "141 XML \"colorset.xml\"\n";
        std::ofstream(s_resources->File("TW/colorset.xml")) << kColorSetXml;
        // A main window cannot be made without its bars and their templates.
        std::string strShipped = ZulResourceFolder() + "/TW";
        std::filesystem::copy(strShipped + "/bars.rc", s_resources->File("TW/bars.rc"));
        // Without the recursive option, copying a directory takes the files directly inside it and
        // leaves its subdirectories out.
        std::filesystem::copy(strShipped + "/bars", s_resources->File("TW/bars"));
        std::filesystem::copy(strShipped + "/dockbars.rc", s_resources->File("TW/dockbars.rc"));
        // Nor without the navigator panel its pane manager docks.
        std::filesystem::copy(strShipped + "/navigator.rc", s_resources->File("TW/navigator.rc"));
        std::filesystem::copy(strShipped + "/navigator", s_resources->File("TW/navigator"));
        // Set last, when every file is in place. The 1 replaces a value that the environment may
        // already hold.
        setenv("ZUL_RESOURCES", s_resources->Path().c_str(), 1);
    }
    static void TearDownTestSuite()
    {
        // Cleared before the folder object goes, so that the variable does not outlive the folder
        // it names.
        unsetenv("ZUL_RESOURCES");
        delete s_resources;
        s_resources = nullptr;
    }

    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_hPack = ::LoadLibrary("muVersion");
        ASSERT_NE(m_hPack, nullptr);
        AfxSetResourceHandle(m_hPack);
        ASSERT_TRUE(CColorSet::LoadConfig(COLORSET_RESOURCE_ID));
        // The parameters belong to this test's own folder; the test of the list lengths looks for
        // SysParam.xml there.
        GetSysParam()->SetPath(ZulWindowsPath(m_data.Path()));
        GetSysParam()->SetFieldColorList("");
        GetSysParam()->SetSymbolColorList("");
        m_set.SelectStyle(0);

        ZNSimConfigure(7, SimUtcMillis(20240614, 10 * 3600000LL), 0);
        ASSERT_TRUE(ZNInit(nullptr, "", "ZN", "1"));
        m_pStockMgr = std::make_unique<CTestStockMgr>();
        // The global only borrows the manager, which the unique_ptr owns.
        g_pStockMgr = m_pStockMgr.get();
        ASSERT_TRUE(m_key.Setup("2330.TW", 0, nullptr, "ZUL", 1, FALSE));
        // The default quote: upper limit 110, lower limit 90, reference and last price both 100.
        // Tests that call SetQuote again replace all of it.
        SetQuote(110, 90, 100, 100);

        m_pFrame = new CMainFrame;
        ASSERT_TRUE(m_pFrame->CreateMain(0, "Colours"));
    }
    void TearDown() override
    {
        // No delete follows: an MFC frame window frees itself once its window is destroyed.
        m_pFrame->DestroyWindow();
        // The global is cleared before its object is destroyed, so it does not point at a dead
        // manager during the remaining steps.
        g_pStockMgr = NULL;
        m_pStockMgr.reset();
        ZNFini();
        // The handle is taken back before the module it refers to is freed.
        AfxSetResourceHandle(NULL);
        ::FreeLibrary(m_hPack);
        CHeadlessDesktop::TearDown();
    }

    // Prices in whole units; the key keeps them scaled.
    void SetQuote(int nUp, int nDown, int nRef, int nLast, int nBid1 = ZN_NOVALUE, int nVolume = ZN_NOVALUE)
    {
        // Indexed by the ZNF constants. Slots without an argument keep ZN_NOVALUE, so a test
        // states only the values it depends on.
        int values[ZNF_COUNT];
        for (int& value : values)
            value = ZN_NOVALUE;
        values[ZNF_LIMITUP] = nUp;
        values[ZNF_LIMITDOWN] = nDown;
        values[ZNF_REF] = nRef;
        values[ZNF_PRICE] = nLast;
        values[ZNF_BID1] = nBid1;
        values[ZNF_VOLUME] = nVolume;
        BYTE* pData = new BYTE[ZN_QUOTEDATA_SIZE];
        memcpy(pData, values, sizeof(values));
        ASSERT_TRUE(m_key.SetQuoteData(pData, nullptr, ZN_QUOTEDATA_SIZE, FALSE));
    }
    // Values handed to the colour functions must be in the key's scale, so whole units are
    // multiplied by its price factor first.
    long Price(int nUnits) const { return static_cast<long>(nUnits) * m_key.GetPriceFactor(); }

    // One setting for one field, the rule for every other.
    void SetFieldSetting(int nField, int nSetting, int nExtra = 0)
    {
        CUIntArray2 colors;
        int nCount = m_pStockMgr->m_titles.GetFieldCount();
        // Each field has six entries and fields count from 1, so the setting of field 48 sits at
        // (48 - 1) * 6 = 282. A nonzero nExtra makes the list that much longer or shorter than the
        // titles call for.
        colors.SetSize(6 * nCount + nExtra);
        for (INT_PTR i = 0; i < colors.GetSize(); ++i)
            colors[i] = static_cast<UINT>(-1);
        colors[(nField - 1) * 6] = static_cast<UINT>(nSetting);
        // The setting goes through its text form, as saved settings do, and the reload then makes
        // the colour set take it up.
        GetSysParam()->SetFieldColorList(colors.ToString());
        m_set.ReloadFieldColors();
    }

    // The user list "7" with its six style colours from RGB(nFirstRed, 0, 0).
    void SetListSeven(int nFirstRed)
    {
        // List "7" is the only one, so it takes the first six colours, one for each style from 0
        // to 5. With 100 as first red, style 3 gives RGB(103, 0, 0).
        CStringArray ids;
        ids.Add("7");
        m_set.SetListIds(ids);
        CUIntArray2 colors;
        for (int i = 0; i < 6; ++i)
            colors.Add(RGB(nFirstRed + i, 0, 0));
        GetSysParam()->SetSymbolColorList(colors.ToString());
        m_set.ReloadSymbolColors();
    }

    COLORREF Color(int nField, long nValue, int nOption, LPCTSTR lpszCell = "")
    {
        // The address is that of this helper's own copy of nOption, so a caller can pass a
        // literal.
        return GetFieldValueColor(m_pFrame, &m_set, &m_key, nField, nValue, &nOption, lpszCell);
    }

    // Shared by the whole suite, unlike the members below, which are new for each test.
    static zultest::CTempFolder* s_resources;
    zultest::CTempFolder m_data;
    HMODULE m_hPack = NULL;
    CColorSet m_set;
    CStockKey m_key;
    std::unique_ptr<CTestStockMgr> m_pStockMgr;
    CMainFrame* m_pFrame = nullptr;
};

zultest::CTempFolder* QuoteFieldColorsTest::s_resources = nullptr;

}

TEST_F(QuoteFieldColorsTest, LastPriceAgainstReferenceAndLimits)
{
    // At a limit the limit colour wins over the comparison: 110 also lies above the reference 100,
    // yet gives UPPER and not RISE. Swapping exchanges both pairs, while a price equal to the
    // reference stays neutral.
    struct {
        int units;
        COLORREF plain;
        COLORREF swapped;
    } cases[] = {
        {110, UPPER, LOWER}, {90, LOWER, UPPER}, {105, RISE, FALL}, {95, FALL, RISE}, {100, NEUTRAL, NEUTRAL}};
    for (const auto& c : cases)
        EXPECT_EQ(Color(48, Price(c.units), 0), c.plain) << c.units;
    EXPECT_EQ(Color(48, QUOTE_NOVALUE, 0), NEUTRAL);

    // For field 48 the swap works even with the option at 0. Field 12, tested further down,
    // ignores its setting in that case.
    SetFieldSetting(48, FIELDCOLOR_COMPARE_SWAPPED);
    EXPECT_EQ(GetFieldColorSetting(48, &m_set), FIELDCOLOR_COMPARE_SWAPPED);
    for (const auto& c : cases)
        EXPECT_EQ(Color(48, Price(c.units), 0), c.swapped) << c.units;

    // A window outside any main window is drawn neutral; no window, nothing.
    CWnd* pNoWindow = nullptr;
    EXPECT_EQ(GetPriceColor(pNoWindow, &m_set, &m_key, Price(105), 48, 0, 0, FALSE), 0u);
}

TEST_F(QuoteFieldColorsTest, PriceColourIndexesFollowTheSameRule)
{
    // The expected numbers are colour IDs from the XML, so 347 stands for the same entry as UPPER
    // and 28 for RISE.
    struct {
        int units;
        int plain;
        int swapped;
    } cases[] = {{110, 347, 348}, {90, 348, 347}, {105, 28, 29}, {95, 29, 28}, {100, 21, 21}};
    for (const auto& c : cases)
        EXPECT_EQ(GetPriceColorIndex(m_pFrame, &m_set, &m_key, Price(c.units), 48, 0, 0, FALSE), c.plain) << c.units;
    // Zero and negative values count as no price. They give the neutral index although they lie
    // below the lower limit of 90.
    EXPECT_EQ(GetPriceColorIndex(m_pFrame, &m_set, &m_key, 0, 48, 0, 0, FALSE), 21) << "no price above 0";
    EXPECT_EQ(GetPriceColorIndex(m_pFrame, &m_set, &m_key, -5, 48, 0, 0, FALSE), 21);
    CWnd* pNoWindow = nullptr;
    // Without a window the index is still the neutral 21, whereas GetPriceColor answers 0.
    EXPECT_EQ(GetPriceColorIndex(pNoWindow, &m_set, &m_key, Price(105), 48, 0, 0, FALSE), 21);
    SetFieldSetting(48, FIELDCOLOR_COMPARE_SWAPPED);
    for (const auto& c : cases)
        EXPECT_EQ(GetPriceColorIndex(m_pFrame, &m_set, &m_key, Price(c.units), 48, 0, 0, FALSE), c.swapped) << c.units;
}

TEST_F(QuoteFieldColorsTest, CompareColoursByWhereTheLastPriceStands)
{
    // The last price stands at the upper limit. The volume is passed already multiplied by the
    // price factor, so that it equals the last price as the key holds it.
    SetQuote(110, 90, 100, 110, 110, static_cast<int>(Price(110)));
    // Field 51 (the last volume, no price field) holds the last price's value itself.
    SetFieldSetting(51, FIELDCOLOR_COMPARE);
    EXPECT_EQ(Color(51, Price(110), 1), UPPER);
    SetFieldSetting(12, FIELDCOLOR_COMPARE);
    // The 7 itself is not measured against the reference, or it would come out as a fall. The last
    // price of 110 above 100 makes it a rise, without the limit colour that field 51 gets.
    EXPECT_EQ(Color(12, 7, 1), RISE);
    // With the option off the user's settings are not consulted.
    EXPECT_EQ(Color(12, 7, 0), NEUTRAL);

    // A colour of the user's own is the answer.
    SetFieldSetting(12, static_cast<int>(RGB(1, 2, 3)));
    EXPECT_EQ(Color(12, 7, 1), RGB(1, 2, 3));
}

TEST_F(QuoteFieldColorsTest, SignedTextFieldsAndTheirCompareForm)
{
    // The text counts as well as the value: -15 takes the negative colour when shown as "-1.5" but
    // stays neutral when the cell holds dashes.
    EXPECT_EQ(Color(130, -15, 0, "-1.5"), NEGATIVE);
    EXPECT_EQ(Color(130, -15, 0, "--"), NEUTRAL);
    EXPECT_EQ(Color(130, 15, 0, "1.5"), NEUTRAL);
    // The last price equals the reference here, so the rise and fall below can come only from the
    // sign of the value itself.
    SetFieldSetting(130, FIELDCOLOR_COMPARE);
    EXPECT_EQ(Color(130, -15, 1, "-1.5"), FALL);
    EXPECT_EQ(Color(130, 15, 1, "1.5"), RISE);
    EXPECT_EQ(Color(130, 0, 1, "0"), NEUTRAL);

    // Fixed rise and fall fields, and a neutral one under compare.
    EXPECT_EQ(Color(14, 5, 0), FALL);
    EXPECT_EQ(Color(15, 5, 0), RISE);
    SetFieldSetting(47, FIELDCOLOR_COMPARE);
    EXPECT_EQ(Color(47, 5, 1), NEUTRAL);
}

TEST_F(QuoteFieldColorsTest, AFieldListOfAnotherLengthKeepsTheUsersColours)
{
    const int nCount = m_pStockMgr->m_titles.GetFieldCount();
    // A list of the wrong length comes up in both directions: 1 adds a surplus entry, and -7
    // removes the last field's six entries and one more from the field before it.
    for (int nExtra : {1, -7}) {
        SetFieldSetting(48, FIELDCOLOR_COMPARE_SWAPPED, nExtra);
        EXPECT_EQ(GetFieldColorSetting(48, &m_set), FIELDCOLOR_COMPARE_SWAPPED) << nExtra;
        EXPECT_EQ(m_set.GetFieldColors()->GetSize(), 6 * nCount) << nExtra;
        CUIntArray2 saved;
        // The corrected list is also stored in the parameters, with the full length and with the
        // rule in its last entry, even where that entry had been cut off.
        ASSERT_TRUE(saved.FromString(GetSysParam()->GetFieldColorList()));
        EXPECT_EQ(saved.GetSize(), 6 * nCount) << nExtra;
        EXPECT_EQ(static_cast<int>(saved[6 * nCount - 1]), FIELDCOLOR_RULE) << nExtra;
        EXPECT_EQ(Color(48, Price(110), 1), LOWER) << nExtra;
    }
    std::ifstream saved(m_data.File("SysParam.xml"));
    EXPECT_TRUE(saved.good());
    // Without a colour set there is no setting to read, and the answer is 0.
    EXPECT_EQ(GetFieldColorSetting(48, nullptr), 0);

    SetFieldSetting(12, static_cast<int>(RGB(1, 2, 3)), 2);
    EXPECT_EQ(GetUserFieldColor(12, &m_set), RGB(1, 2, 3));
    EXPECT_EQ(m_set.GetFieldColors()->GetSize(), 6 * nCount);
    // Valid fields run from 1 to nCount. The numbers just outside that range give 0, as does a
    // missing colour set.
    EXPECT_EQ(GetUserFieldColor(0, &m_set), 0u);
    EXPECT_EQ(GetUserFieldColor(nCount + 1, &m_set), 0u);
    EXPECT_EQ(GetUserFieldColor(12, nullptr), 0u);
    GetSysParam()->SetFieldColorList("");
    m_set.ReloadFieldColors();
    EXPECT_EQ(GetUserFieldColor(12, &m_set), 0u);
}

TEST_F(QuoteFieldColorsTest, SymbolNamesByEntitlementAndUserList)
{
    // Three cases are prepared: 2330.TW is in list 7, which the set will know, 2317.TW is in list
    // 9, which it will not, and 0050.TW is in none.
    m_pStockMgr->m_lists["2330.TW"] = 7;
    m_pStockMgr->m_lists["2317.TW"] = 9;
    SetListSeven(100);

    // Not authorised: colour 25 whatever list the symbol is in.
    EXPECT_EQ(GetSymbolColor2("2330.TW", &m_set), RGB(25, 0, 0));
    // Style 1 has its own entry for colour 25, so the G of 1 proves that the style argument is
    // followed although the set has style 0 selected.
    EXPECT_EQ(GetSymbolColorOfStyle2("2330.TW", &m_set, 1), RGB(25, 1, 0));

    // From here on the lists matter, because all three symbols are now authorised.
    m_pStockMgr->m_authorized = {"2330.TW", "2317.TW", "0050.TW"};
    EXPECT_EQ(GetSymbolColor2("2330.TW", &m_set), RGB(100, 0, 0));
    EXPECT_EQ(GetSymbolColorOfStyle2("2330.TW", &m_set, 3), RGB(103, 0, 0));
    // A list the set does not know: the list's fixed colour, or for a
    // given style the first list's colour of that style.
    EXPECT_EQ(GetSymbolColor2("2317.TW", &m_set), CColorSet::GetListSymbolColor(0));
    EXPECT_EQ(GetSymbolColorOfStyle2("2317.TW", &m_set, 2), RGB(102, 0, 0));
    // In no list: colour 24.
    EXPECT_EQ(GetSymbolColor2("0050.TW", &m_set), RGB(24, 0, 0));
    EXPECT_EQ(GetSymbolListColor("0050.TW", nullptr), 0u);
}

TEST_F(QuoteFieldColorsTest, TheSymbolColourAsksTheEntitlementAndTheLargestFontIsTheManagers)
{
    m_pStockMgr->m_lists["2330.TW"] = 7;
    SetListSeven(120);
    m_pStockMgr->m_authorized = {"2330.TW"};
    EXPECT_EQ(GetSymbolColor("2330.TW", &m_set), RGB(120, 0, 0));
    // This symbol is not in the authorised set, so it gets colour 25.
    EXPECT_EQ(GetSymbolColor("2317.TW", &m_set), RGB(25, 0, 0));

    CFontRef* pLargest = GetLargestDefaultFont();
    ASSERT_NE(pLargest, nullptr);
    CFontRef* pMax = nullptr;
    CFontRef* pMin = nullptr;
    ASSERT_TRUE(GetFontMgr2()->GetDefaultFontRef(GetFontMgr2()->GetMaxFontSize(), &pMax));
    ASSERT_TRUE(GetFontMgr2()->GetDefaultFontRef(GetFontMgr2()->GetMinFontSize(), &pMin));
    // Compares pointers: the result must be the manager's own font object for its largest size,
    // not merely a font of equal height.
    EXPECT_EQ(pLargest, pMax);
    // Guards against the check above passing only because every size yields the same font.
    EXPECT_GT(pLargest->GetHeight(), pMin->GetHeight());
}
