#include "panes/option/OptionPaneWnd.h"

#include "outside/MUSProxy/MUSObj.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "panes/PaneFrame.h"
#include "panes/option/OptionModeData.h"
#include "tests/panes/option/OptionPaneDesktop.h"
#include "tests/panes/option/TestOptionPane.h"
#include "tests/quotedata/InfoListRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

using zultest::CTestOptionPane;

// The market's catalogue (臺灣期貨交易所: 期權, 指數選擇權, TXO00.TF and
// CDO00.TF) and after it two groups of the stock exchanges that share the
// subgroup B, and a group of an exchange the login knows nothing of.
class OptionPaneCatalogueTest : public COptionPaneDesktop {
protected:
    void SetUp() override
    {
        COptionPaneDesktop::SetUp();
        m_rows.Add(17, {"臺灣證券交易所", "A", "B", "n1", "C1"});
        m_rows.Add(17, {"臺灣證券交易所", "A", "B", "n2", "C2"});
        m_rows.Add(17, {"證券櫃檯買賣中心", "D", "B", "n3", "X1"});
        m_rows.Add(17, {"證券櫃檯買賣中心", "D", "E", "n4", "X2"});
        m_rows.Add(17, {"外星交易所", "Z", "Q", "n5", "Z1"});
        m_hLoginSink = zultest::CreatePlainWindow();
    }
    void TearDown() override
    {
        if (m_pPane != nullptr && ::IsWindow(m_pPane->GetSafeHwnd()))
            m_pPane->DestroyWindow();
        if (MUSIsLogin())
            MUSLogout(m_hLoginSink);
        ::DestroyWindow(m_hLoginSink);
        COptionPaneDesktop::TearDown();
    }
    void LogIn() { ASSERT_TRUE(MUSLogin(m_hLoginSink, "optionuser", "secret", "127.0.0.1", "mussvr", "", "")); }
    CTestOptionPane* Open()
    {
        m_pPane = new CTestOptionPane(1, 1);
        if (!m_pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1280, 800), CWnd::FromHandle(m_hParent), 1))
            return nullptr;
        m_pPane->InitialUpdate();
        PumpUntilIdle();
        return m_pPane;
    }

    CInfoListRows m_rows;
    HWND m_hLoginSink = nullptr;
    CTestOptionPane* m_pPane = nullptr;
};

const char kDefaultPath[] = "期權,指數選擇權,TXO00.TF";

} // namespace

// A path names an authorised group, one of its subgroups and one of their
// items: the last group holding the subgroup wins, a broken path takes the
// default, an unknown item the subgroup's first, a case-only difference
// stands. Only a path of three parts takes another item.
TEST_F(OptionPaneCatalogueTest, GroupPathsAreRepairedAndTakeAnotherItem)
{
    LogIn();
    CTestOptionPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    EXPECT_EQ(std::string(pPane->GetDefaultGroupPath()), kDefaultPath);

    // bStored: the repair went into the settings too; a broken path only
    // takes the default.
    struct CRepair {
        const char* pszPath;
        const char* pszRepaired;
        BOOL bStored;
    };
    const CRepair repairs[] = {
        {"A,B,C1", "D,B,X1", TRUE},
        {"A,,C", kDefaultPath, FALSE},
        {",B,C", kDefaultPath, FALSE},
        {"A,B,", kDefaultPath, FALSE},
        {"ABC", kDefaultPath, FALSE},
        {"期權,指數選擇權,ZZZ", kDefaultPath, TRUE},
        {"期權,指數選擇權,txo00.tf", "期權,指數選擇權,txo00.tf", FALSE},
        {"期權,指數選擇權,CDO00.TF", "期權,指數選擇權,CDO00.TF", FALSE},
        {"a,e,x2", "D,E,x2", TRUE},
        {"Z,Q,Z1", kDefaultPath, TRUE},
        {"", "", FALSE},
    };
    for (const CRepair& c : repairs) {
        pPane->m_data.SetSymbolGroupInfo("unchanged");
        CString strPath = c.pszPath;
        pPane->RepairGroupPath(&strPath);
        EXPECT_EQ(std::string(strPath), c.pszRepaired) << c.pszPath;
        EXPECT_EQ(std::string(pPane->m_data.GetSymbolGroupInfo()), c.bStored ? c.pszRepaired : "unchanged") << c.pszPath;
    }

    struct CItem {
        const char* pszPath;
        const char* pszAfter;
    };
    const CItem items[] = {
        {"A,B,C", "A,B,X"}, {"A,B,", "A,B,X"}, {"A,B", "A,B"}, {"A,B,C,D", "A,B,C,D"}, {"", ""}};
    for (const CItem& c : items) {
        pPane->m_data.SetSymbolGroupInfo(c.pszPath);
        pPane->SetGroupPathItem("X");
        EXPECT_EQ(std::string(pPane->m_data.GetSymbolGroupInfo()), c.pszAfter) << c.pszPath;
    }
}

// Without a login no group passes: no default path, and repair leaves a
// path alone.
TEST_F(OptionPaneCatalogueTest, WithoutALoginNoGroupPasses)
{
    CTestOptionPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    EXPECT_TRUE(pPane->GetDefaultGroupPath().IsEmpty());
    CString strPath = "A,B,Q";
    pPane->RepairGroupPath(&strPath);
    EXPECT_EQ(std::string(strPath), "A,B,Q");
    CStringArray codes;
    CStringArray groups;
    pPane->GetAuthorisedGroups(&codes, &groups);
    EXPECT_EQ(groups.GetSize(), 0);
}

// The combo lists the shown underlying's subgroup: both option products of
// the market. Picking the one shown, in any case, does nothing; picking the
// other loads its chain and puts it into the page's path.
TEST_F(OptionPaneCatalogueTest, TheComboListsTheSubgroupAndAPickLoadsTheOtherChain)
{
    LogIn();
    CTestOptionPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    CMUCustomizeComboBox* pCombo = pPane->GetUnderlyingCombo();
    ASSERT_EQ(pCombo->GetCount(), 2);
    EXPECT_EQ(COptionPaneWnd::FindComboItem(pCombo, "台指選擇權"), 0);
    EXPECT_EQ(COptionPaneWnd::FindComboItem(pCombo, "台積電選擇權"), 1);
    EXPECT_EQ(COptionPaneWnd::FindComboItem(pCombo, "台指"), -1);
    EXPECT_EQ(COptionPaneWnd::FindComboItem(pCombo, ""), -1);
    EXPECT_EQ(COptionPaneWnd::FindComboItem(nullptr, "台指選擇權"), -1);
    EXPECT_EQ(pCombo->GetCurSel(), 0);
    EXPECT_EQ(std::string(pPane->m_data.GetSymbolGroupInfo()), kDefaultPath);
    EXPECT_EQ(pPane->GetUnderlyingIDs().GetSize(), 2);
    const int nTxoMonths = pPane->GetMonthCount();
    EXPECT_EQ(nTxoMonths, 3);

    EXPECT_FALSE(pPane->OnUnderlyingSelected("txo00.tf"));
    EXPECT_FALSE(pPane->OnUnderlyingSelected(""));
    EXPECT_FALSE(pPane->OnUnderlyingSelected("NOSUCH00.TF"));
    ASSERT_TRUE(pPane->OnUnderlyingSelected("CDO00.TF"));
    EXPECT_EQ(pPane->GetMonthCount(), 2);
    EXPECT_EQ(pPane->GetStrikeCount(), 7);
    EXPECT_EQ(std::string(pPane->m_data.GetSymbolGroupInfo()), "期權,指數選擇權,CDO00.TF");
    CString strSymbol;
    pPane->m_data.GetSymbolID(&strSymbol);
    EXPECT_EQ(std::string(strSymbol), "CDO00.TF");
    pPane->SyncUnderlyingCombo(&pPane->m_data);
    EXPECT_EQ(pCombo->GetCurSel(), 1);
}

// Each product answers to its underlying and its series, as whole symbols
// in any case: a symbol the page hands on loads the chain of the product
// that answers to it, one of the shown chain or of none changes nothing.
TEST_F(OptionPaneCatalogueTest, APickedSymbolLoadsTheChainOfTheProductThatAnswersToIt)
{
    const ZNHANDLE hProduct = ZNGetSymbol("TXO00.TF");
    ASSERT_NE(hProduct, 0u);
    char* pText = nullptr;
    int nLength = 0;
    ASSERT_TRUE(ZNGetSymbolRelation(hProduct, 3, &pText, &nLength));
    ASSERT_NE(pText, nullptr);
    const std::string strSymbols(pText + 2);
    short nCount = 0;
    memcpy(&nCount, pText, sizeof(nCount));
    ZNFreeBuffer(pText);
    EXPECT_EQ(nLength, static_cast<int>(strSymbols.size()) + 3);
    EXPECT_EQ(strSymbols.rfind("TSE.TW,TXO", 0), 0u) << strSymbols;
    EXPECT_EQ(nCount, static_cast<short>(std::count(strSymbols.begin(), strSymbols.end(), ',') + 1));
    // A product is no symbol of the market: it has no related symbols.
    EXPECT_FALSE(ZNGetSymbolRelation(hProduct, 4, &pText, &nLength));
    EXPECT_FALSE(ZNGetSymbolRelationID(hProduct, 4, &pText, &nLength));
    ZNReleaseSymbol(hProduct);

    LogIn();
    CTestOptionPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    const CString strSeries = pPane->GetCurGroup()->calls[0]->szSymbol;
    struct CCase {
        CString strSymbol;
        const char* pszProduct;
    };
    const CCase cases[] = {{"TSE.TW", "TXO00.TF"}, {"tse.tw", "TXO00.TF"}, {strSeries, "TXO00.TF"},
        {"2330.TW", "CDO00.TF"}, {"330.TW", nullptr}, {"TSE", nullptr}, {"2317.TW", nullptr}, {"", nullptr}};
    for (const CCase& c : cases) {
        CString str = c.strSymbol;
        int nAccept = -1;
        EXPECT_TRUE(pPane->QueryAcceptSymbol(&str, &nAccept));
        EXPECT_EQ(nAccept, c.pszProduct != nullptr ? 1 : 0) << c.strSymbol.GetString();
        EXPECT_EQ(pPane->FindGroupSymbol(str), c.pszProduct != nullptr) << c.strSymbol.GetString();
        EXPECT_EQ(std::string(str), c.pszProduct != nullptr ? c.pszProduct : c.strSymbol.GetString());
    }

    const int nTxoMonths = pPane->GetMonthCount();
    for (const char* pszSymbol : {"TSE.TW", "2317.TW"}) {
        pPane->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(pszSymbol), 0);
        EXPECT_EQ(std::string(pPane->GetUnderlyingIDs()[pPane->GetUnderlyingCombo()->GetCurSel()]), "TXO00.TF");
        EXPECT_EQ(pPane->GetMonthCount(), nTxoMonths);
    }
    // The path the page kept names another subgroup: the product's own replaces it.
    pPane->m_data.SetSymbolGroupInfo("A,B,C1");
    pPane->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>("2330.TW"), 0);
    CString strSymbol;
    ASSERT_TRUE(pPane->GetActiveSymbolID(&strSymbol));
    EXPECT_EQ(std::string(strSymbol), "CDO00.TF");
    EXPECT_EQ(pPane->GetMonthCount(), 2);
    EXPECT_EQ(pPane->GetUnderlyingCombo()->GetCurSel(), 1);
    EXPECT_EQ(std::string(pPane->m_data.GetSymbolGroupInfo()), "期權,指數選擇權,CDO00.TF");
    // The computed columns shown hold the spots of the series on view.
    const CHAINGROUP* pGroup = pPane->GetCurGroup();
    ASSERT_NE(pGroup, nullptr);
    ASSERT_FALSE(pGroup->calls.empty());
    EXPECT_EQ(std::string(pGroup->calls[static_cast<size_t>(pGroup->nTopRow)]->strSpotID), "2330.TW");
}
