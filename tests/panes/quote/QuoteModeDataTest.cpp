#include "panes/quote/QuoteModeData.h"

#include "base/SysParam.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "outside/muUtil/XmlAttrSet.h"
#include "outside/muUtil/XmlDoc.h"
#include "panes/ModeDataClassTable.h"
#include "quotedata/StockMgr.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A hub that knows two symbols' kinds, one title and a symbol-list manager.
class CKindsHub : public CStockMgr {
public:
    // Answers for field 110 alone: 5 for "TXO.TF" and 1 for "2330.TW". Any other field or symbol
    // returns FALSE and leaves nValue as it was, which is what makes "9999.TW" an unknown symbol
    // in the tests below.
    BOOL LookUpSymbolInt(int nField, CString strSymbol, CString, int& nValue) override
    {
        if (nField != 110 || (strSymbol != "2330.TW" && strSymbol != "TXO.TF"))
            return FALSE;
        nValue = strSymbol == "TXO.TF" ? 5 : 1;
        return TRUE;
    }
    // Knows "SYS_QUOTE" and no other title, so a title such as "T_MINE" counts as missing when the
    // settings are validated.
    BOOL HasTitle(CString& strTitleID) override { return strTitleID == "SYS_QUOTE"; }
    BOOL GetDefaultTitleID(CString& strTitleID) override
    {
        strTitleID = "SYS_QUOTE";
        return TRUE;
    }
    BOOL CheckSymbolList(CMUSymbolListMgr*, CListID*, int) override { return TRUE; }
    CMUSymbolListMgr* GetSymbolListMgr() override { return &m_lists; }

    CMUSymbolListMgr m_lists;
};

class QuoteModeDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GetSysParam()->SetFonts("", "");
        g_pStockMgr = &m_hub;
    }
    // The global pointer would outlive m_hub, which dies with the fixture, so it is cleared after
    // each test.
    void TearDown() override { g_pStockMgr = NULL; }

    static BOOL Load(const char* pszXml, CQuoteModeData* pData)
    {
        CXmlDoc in;
        EXPECT_TRUE(in.LoadString(pszXml));
        IAttrSet* pIn = CXmlAttrSet::Create(in.GetRoot(), FALSE);
        // Set by hand because some of the documents passed in carry no Init attribute, and a later
        // Save with the flag clear leaves out the fonts, list, title and active symbol.
        pData->SetInitFlag(1);
        const BOOL bLoaded = pData->Load(pIn, 109);
        // The set was created over the document's root, so it is released while the document still
        // exists.
        pIn->Release();
        return bLoaded;
    }

    // Returns the settings as one XML element. SaveBase runs first and Save only if that
    // succeeded; callers compare the whole text, so the order in which attributes are written
    // counts as well.
    static std::string Save(CQuoteModeData* pData)
    {
        CXmlDoc out;
        EXPECT_TRUE(out.LoadString("<Mode Index=\"4\"/>"));
        IAttrSet* pOut = CXmlAttrSet::Create(out.GetRoot(), TRUE);
        EXPECT_TRUE(pData->SaveBase(pOut, 109) && pData->Save(pOut, 109));
        std::string text = static_cast<LPCTSTR>(CXmlAttrSet::RawXmlOf(pOut));
        pOut->Release();
        return text;
    }

    CKindsHub m_hub;
};

// Serves as both input and expected output, so the attributes must stand in the order Save writes
// them and in its exact spelling, such as the trailing comma in "G1,G2,".
const char kEveryAttribute[] =
    "<Mode Index=\"4\" Init=\"1\" FontSize=\"12\" TextFontFace=\"Text\" DigitFontFace=\"Digits\" "
    "ListID=\"5:2330.TW,2317.TW\" TitleListID=\"SYS_QUOTE\" ActiveSymbolID=\"2330.TW\" ShowTitle=\"0\" "
    "ShowSubTitle=\"0\" SubTitleCnt=\"2\" LockSymbol=\"1\" LockGroup=\"1\" Row=\"2\" Column=\"3\" CycleMode=\"1\" "
    "PartialSort=\"0\" ColumnWidth=\"60,80,40\" SortColumn=\"48\" Ascending=\"1\" CycleTime=\"5\" "
    "SortIdxInList=\"1,0\" SortIdx=\"0,1\" FirstCol=\"2\" ScreenStart=\"4\" GridAlign=\"2\" ShowHeader=\"0\" "
    "ShowUpDownSymbol=\"0\" ShowSuttle=\"0\" ShowCursor=\"1\" BkCue=\"1\" GroupType=\"1,2\" GroupID=\"G1,G2,\" "
    "SelectedGroup=\"1\" UseUserFont=\"1\" UseUserList=\"1\" UseUserSymbol=\"1\" CheckedAlertID=\"AL000134.TW,\" "
    "SelectAlertID=\"A1,A2,\" AlertCondition=\"1,0,1,5;7,1,0,3,4\" ShowMessageField=\"1\"/>";

} // namespace

TEST_F(QuoteModeDataTest, EveryAttributeRoundTripsThroughACopy)
{
    EXPECT_EQ(GetModeDataClass(4), RUNTIME_CLASS(CQuoteModeData));
    CQuoteModeData data;
    ASSERT_TRUE(Load(kEveryAttribute, &data));
    EXPECT_EQ(data.m_nColumn, 3);
    EXPECT_EQ(data.m_strLoadedSymbolID, "2330.TW");
    ASSERT_EQ(data.m_vecAlertCondition.size(), 2u);
    // The record "7,1,0,3,4" has three leading numbers, for market 7, kind 1 and not enabled;
    // whatever follows them is the value list, here 3 and 4.
    EXPECT_EQ(data.m_vecAlertCondition[1].values, (std::vector<int> {3, 4}));
    CQuoteModeData copy;
    copy.CopyFrom(&data);
    // Saving the copy instead of the loaded object makes a field that CopyFrom misses show up as a
    // differing attribute.
    EXPECT_EQ(Save(&copy), kEveryAttribute);
    // Saved with the defaults, the optional attributes stay away.
    CQuoteModeData defaults;
    defaults.SetInitFlag(1);
    EXPECT_EQ(Save(&defaults),
        "<Mode Index=\"4\" Init=\"1\" ListID=\"0:\" TitleListID=\"\" ActiveSymbolID=\"\" ShowTitle=\"1\" "
        "ShowSubTitle=\"1\" SubTitleCnt=\"0\" LockSymbol=\"0\" LockGroup=\"0\" Row=\"1\" Column=\"1\" "
        "CycleMode=\"0\" PartialSort=\"1\" ColumnWidth=\"\" SortColumn=\"-1\" Ascending=\"0\" CycleTime=\"3\" "
        "SortIdxInList=\"\" SortIdx=\"\" FirstCol=\"-1\" ScreenStart=\"0\" GridAlign=\"1\" ShowHeader=\"1\" "
        "ShowUpDownSymbol=\"1\" ShowSuttle=\"1\" ShowCursor=\"0\"/>");
}

TEST_F(QuoteModeDataTest, WhatTheSaveLeavesOut)
{
    // "Init" clear: no font, list, title or active symbol.
    CQuoteModeData data;
    ASSERT_TRUE(Load(kEveryAttribute, &data));
    data.SetInitFlag(0);
    const std::string text = Save(&data);
    // The leading space and the "=" make this a match on the whole name; a bare "ListID" would
    // also be found inside "TitleListID".
    for (const char* pszName : {"FontSize", "TextFontFace", "DigitFontFace", "ListID", "TitleListID", "ActiveSymbolID"})
        EXPECT_EQ(text.find(std::string(" ") + pszName + "="), std::string::npos) << pszName;
    EXPECT_NE(text.find(" ShowTitle=\"0\""), std::string::npos);
    // The pane sizing its own columns keeps the page's widths out.
    data.m_bAutoColumnWidth = 1;
    EXPECT_EQ(Save(&data).find("ColumnWidth"), std::string::npos);
    // "SignalCue" is read but never written.
    CQuoteModeData signal;
    // This load succeeds, so the attributes it does not have, such as ListID, Row and BkCue, are
    // optional.
    ASSERT_TRUE(Load("<Mode Index=\"4\" ShowTitle=\"1\" LockSymbol=\"0\" Column=\"1\" CycleMode=\"0\" SortColumn=\"-1\" "
                     "Ascending=\"0\" CycleTime=\"3\" SignalCue=\"1\"/>",
        &signal));
    EXPECT_EQ(signal.m_nSignalCue, 1);
    EXPECT_EQ(Save(&signal).find("SignalCue"), std::string::npos);
}

// Loading is not all or nothing. The active symbol is read before the missing attribute is reached
// and stays set, while Row 3, Column 2 and BkCue 1 are not applied and the fields keep 1, 1 and 0.
// A caller that gets FALSE holds a partly filled object.
TEST_F(QuoteModeDataTest, AMissingRequiredAttributeStopsTheLoadWhereItIs)
{
    CQuoteModeData data;
    EXPECT_FALSE(Load("<Mode Index=\"4\" ActiveSymbolID=\"2330.TW\" Row=\"3\" Column=\"2\" BkCue=\"1\"/>", &data));
    EXPECT_EQ(data.m_strActiveSymbolID, "2330.TW");
    EXPECT_EQ(data.m_nRow, 1);
    EXPECT_EQ(data.m_nColumn, 1);
    EXPECT_EQ(data.m_nBkCue, 0);
}

TEST_F(QuoteModeDataTest, AlertConditionsAsText)
{
    CSignalCondition first;
    first.SetCondID(1);
    first.SetCondType(0);
    first.SetEnable(1);
    first.SetValues({5});
    // Has no values, and that is why formatting drops it. Being disabled is not the reason: the
    // round trip above keeps "7,1,0,3,4", which is disabled too.
    CSignalCondition second;
    second.nMarket = 7;
    second.nKind = 1;
    CString strText;
    EXPECT_TRUE(CQuoteModeData::FormatAlertConditions({first, second}, strText));
    EXPECT_EQ(strText, "1,0,1,5");
    // FALSE means that no condition was written, whether the list is empty or holds just
    // conditions without values.
    EXPECT_FALSE(CQuoteModeData::FormatAlertConditions({}, strText));
    EXPECT_FALSE(CQuoteModeData::FormatAlertConditions({second}, strText));
    std::vector<CSignalCondition> parsed;
    EXPECT_TRUE(CQuoteModeData::ParseAlertConditions("1,0,1,5;7,1,0", parsed));
    ASSERT_EQ(parsed.size(), 2u);
    EXPECT_EQ(parsed[0].values, std::vector<int> {5});
    EXPECT_EQ(parsed[1].nMarket, 7);
    EXPECT_EQ(parsed[1].nKind, 1);
    EXPECT_TRUE(parsed[1].values.empty());
    // Refusing empty text leaves the vector alone, since parsed[0] is still read on the next line.
    EXPECT_FALSE(CQuoteModeData::ParseAlertConditions("", parsed));
    CSignalCondition copy = parsed[0];
    EXPECT_EQ(copy, first);
    EXPECT_EQ(copy.GetCondType(), 0);
    EXPECT_TRUE(CQuoteModeData::FormatAlertConditions(parsed, strText));
    EXPECT_EQ(strText, "1,0,1,5");
    std::vector<CSignalCondition> bare;
    // A record may stop early; the numbers it lacks read as 0.
    EXPECT_TRUE(CQuoteModeData::ParseAlertConditions("8", bare));
    EXPECT_EQ(bare.at(0).GetCondType(), 0);
}

TEST_F(QuoteModeDataTest, BuiltInAlertsFollowTheEnabledConditions)
{
    CQuoteModeData data;
    data.m_arrCheckedAlertID = {"AL000135.TW", "MINE", "AL000057.HK"};
    CSignalCondition tw;
    tw.nMarket = 1;
    tw.nKind = 1;
    tw.bEnabled = 1;
    CSignalCondition hk = tw;
    hk.nMarket = 7;
    hk.bEnabled = 0;
    // Enabled, but its market and kind have no built-in alert, so nothing is added for it and its
    // index is -1.
    CSignalCondition odd = tw;
    odd.nMarket = 8;
    odd.nKind = 3;
    data.SetAlertConditions({tw, hk, odd});
    data.SyncBuiltInAlerts();
    // The enabled Taiwan alert moves from before "MINE" to behind it: built-in identifiers are
    // taken out and the enabled ones appended, while identifiers of other origin stay. Its index
    // of 1 equals its new place in the list.
    EXPECT_EQ(data.m_arrCheckedAlertID, (std::vector<CString> {"MINE", "AL000135.TW"}));
    EXPECT_EQ(data.m_vecAlertCondition[0].nAlertIndex, 1);
    EXPECT_EQ(data.m_vecAlertCondition[1].nAlertIndex, -1);
    EXPECT_EQ(data.m_vecAlertCondition[2].nAlertIndex, -1);
}

TEST_F(QuoteModeDataTest, SymbolsParamsAndValidation)
{
    CQuoteModeData data;
    // Kind 5 is refused; an unknown symbol only when asked to allow it.
    EXPECT_FALSE(data.CheckSymbol("TXO.TF", TRUE, FALSE));
    EXPECT_TRUE(data.m_strActiveSymbolID.IsEmpty());
    EXPECT_FALSE(data.CheckSymbol("9999.TW", FALSE, FALSE));
    // With the last argument TRUE the symbol is judged but not stored, so the active symbol is
    // still empty afterwards.
    EXPECT_TRUE(data.CheckSymbol("2330.TW", FALSE, TRUE));
    EXPECT_TRUE(data.m_strActiveSymbolID.IsEmpty());
    EXPECT_TRUE(data.CheckSymbol("2330.TW", FALSE, FALSE));
    EXPECT_EQ(data.m_strActiveSymbolID, "2330.TW");
    EXPECT_EQ(data.FindSymbolGroup(NULL), 1);

    // The title after ";" is taken even when the list part reads as none.
    data.SetParam("no list;T_MINE", 0);
    EXPECT_EQ(data.m_strTitleListID, "T_MINE");
    // The text before "|" is dropped and "5:2317.TW" becomes type 5 with that identifier. Without
    // a ";" part the title keeps its earlier value.
    data.SetParam("x|5:2317.TW", 0);
    EXPECT_EQ(data.GetListID(0)->GetType(), 5);
    EXPECT_EQ(data.GetListID(0)->GetID(), "2317.TW");
    EXPECT_EQ(data.m_strTitleListID, "T_MINE");

    data.m_strActiveSymbolID = "2330.TE";
    data.m_nRow = 0;
    // Three repairs in one call: the title the hub does not know becomes its default, the suffix
    // ".TE" becomes ".TW", and a row count of 0 is raised to 1.
    data.Validate();
    EXPECT_EQ(data.m_strTitleListID, "SYS_QUOTE");
    EXPECT_EQ(data.m_strActiveSymbolID, "2330.TW");
    EXPECT_EQ(data.m_nRow, 1);
}

TEST_F(QuoteModeDataTest, ClearingAndCopyingKeepWhatBelongsToThePane)
{
    CQuoteModeData data;
    ASSERT_TRUE(Load(kEveryAttribute, &data));
    data.SetUseUserFont(0);
    data.SetUseUserSymbol(0);
    data.SetUseUserList(0);
    // With all three user flags off, the font, symbol and list are all cleared, and the list falls
    // back to type 1.
    data.ClearNonUserSettings();
    EXPECT_EQ(data.GetFontSize(), 0);
    EXPECT_TRUE(data.GetTextFontFace().IsEmpty());
    EXPECT_TRUE(data.m_strActiveSymbolID.IsEmpty());
    EXPECT_EQ(data.GetListID(0)->GetType(), 1);
    EXPECT_TRUE(data.m_strTitleListID.IsEmpty());
    EXPECT_TRUE(data.m_arrColumnWidth.empty());
    // Clearing sets 1 here, unlike a fresh object, which saves FirstCol as -1.
    EXPECT_EQ(data.m_nFirstCol, 1);
    // This title survives the same call that emptied "SYS_QUOTE" above.
    data.m_strTitleListID = "_USER";
    data.ClearNonUserSettings();
    EXPECT_EQ(data.m_strTitleListID, "_USER");

    CQuoteModeData pane;
    pane.m_bAutoColumnWidth = 1;
    pane.m_strSyncSymbol = "2330.TW";
    data.m_bAutoColumnWidth = 0;
    data.m_strSyncSymbol = "2317.TW";
    data.m_nBkCue = 1;
    // Takes the other object's settings, such as the cue, but leaves the receiving pane its own
    // automatic-width flag and synchronised symbol.
    pane.CopyFrom(&data);
    EXPECT_EQ(pane.m_nBkCue, 1);
    EXPECT_EQ(pane.m_bAutoColumnWidth, 1);
    EXPECT_EQ(pane.m_strSyncSymbol, "2330.TW");
}
