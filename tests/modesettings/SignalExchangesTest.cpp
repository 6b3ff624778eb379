// The signal filter page's exchange list over a market that lacks one
// exchange's instruments: the market reads its universe once a process, so
// these tests have a program of their own.
#include "modesettings/SignalModeSheet.h"

#include "base/TextUtil.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "platform/kernel/AppPaths.h"
#include "platform/mfc/PropertySheetCodes.h"
#include "tests/modesettings/ModeSettingsDesktop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The program folder's universe: the installed one without its currency pairs.
class SignalExchangesTest : public CModeSettingsDesktop {
protected:
    void PrepareMarket() override
    {
        const std::string strInstalled = ZulFindInstallFile("simmarket/universe.json");
        ASSERT_FALSE(strInstalled.empty());
        const std::filesystem::path own = std::filesystem::path(ZulWritableRoot()) / "simmarket" / "universe.json";
        std::filesystem::create_directories(own.parent_path());
        std::ifstream in(strInstalled);
        std::ofstream out(own);
        std::string strLine;
        while (std::getline(in, strLine))
            if (strLine.find("\"exchange\": \"TPFX\"") == std::string::npos)
                out << strLine << '\n';
    }
    void SetUp() override
    {
        CModeSettingsDesktop::SetUp();
        Login("1,7,8");
    }
};

CString NameOf(const ZNExchInfo& exch)
{
    return CString(exch.m_szName, static_cast<int>(strnlen(exch.m_szName, sizeof(exch.m_szName))));
}

} // namespace

// An exchange of the table without an instrument in the market is not offered;
// those the market quotes are, once each.
TEST_F(SignalExchangesTest, TheFilterPageLeavesOutAnExchangeTheMarketDoesNotServe)
{
    char* pRecords = nullptr;
    int nRecords = 0;
    ASSERT_TRUE(ZNGetExch(&pRecords, &nRecords, 1));
    std::vector<CString> served;
    std::vector<CString> unserved;
    for (int i = 0; i < nRecords; ++i) {
        const auto* pExch = reinterpret_cast<const ZNExchInfo*>(pRecords + static_cast<size_t>(i) * ZN_EXCH_SIZE);
        // Taiwan and Hong Kong are listed by their markets' own names.
        if (pExch->m_nExchID == 1 || pExch->m_nExchID == 7)
            continue;
        (pExch->m_nActive != 0 ? served : unserved).push_back(NameOf(*pExch));
    }
    ZNFreeBuffer(pRecords);
    ASSERT_EQ(unserved.size(), 1u) << "the currency pairs' exchange only";
    ASSERT_FALSE(served.empty());
    CSignalModeSheet sheet(nullptr);
    std::vector<CString> entries;
    Run(sheet, [&](HWND hSheet) {
        ::SendMessage(hSheet, WM_COMMAND, MAKEWPARAM(1118, BN_CLICKED), 0);
        HWND hPage = reinterpret_cast<HWND>(::SendMessage(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
        auto* pList = dynamic_cast<CListBox*>(CWnd::FromHandlePermanent(::GetDlgItem(hPage, 1202)));
        for (int i = 0; pList != nullptr && i < pList->GetCount(); ++i) {
            CString strText;
            pList->GetText(i, strText);
            entries.push_back(strText);
        }
        ::SendMessage(hSheet, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    EXPECT_EQ(std::count(entries.begin(), entries.end(), unserved[0]), 0) << unserved[0].GetString();
    for (const CString& strName : served)
        EXPECT_EQ(std::count(entries.begin(), entries.end(), strName), 1) << strName.GetString();
    EXPECT_EQ(std::count(entries.begin(), entries.end(), LoadResString(43200)), 1);
}
