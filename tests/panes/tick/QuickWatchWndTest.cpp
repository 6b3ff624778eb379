// The tick pane's quick-watch window over the simulated market: the
// symbol's attribute page in the colour set's style at the pane's font
// size, outside text shown as text, and the notice for a type without the
// attribute right.
#include "panes/tick/QuickWatchWnd.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/FontMgr2.h"
#include "base/TextUtil.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "tests/panes/tick/TickQuoteBoardDesktop.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class QuickWatchWndTest : public CTickQuoteBoardDesktop {
protected:
    void SetUp() override
    {
        CTickQuoteBoardDesktop::SetUp();
        m_hLoginSink = zultest::CreatePlainWindow();
        ASSERT_TRUE(MUSLogin(m_hLoginSink, "watchuser", "secret", "127.0.0.1", "mussvr", "", ""));
    }
    void TearDown() override
    {
        if (m_pPane != NULL)
            m_pPane->UseKey(NULL);
        if (MUSIsLogin())
            MUSLogout(m_hLoginSink);
        ::DestroyWindow(m_hLoginSink);
        CTickQuoteBoardDesktop::TearDown();
    }
    // A key of the test's own: 2330.TW under another name or symbol type.
    CQuickWatchWnd* OpenWithKey(const char* pszName, int nSymbolType)
    {
        CQuickWatchWnd* pWatch = Open<CQuickWatchWnd>("2330.TW", 400, 300);
        if (pWatch == nullptr)
            return nullptr;
        BaseAttr attr = m_pPane->GetStockKey()->GetBaseAttr();
        std::snprintf(attr.m_info.m_szName, sizeof(attr.m_info.m_szName), "%s", pszName);
        attr.m_nSymbolType = nSymbolType;
        EXPECT_TRUE(m_key.Setup("2330.TW", 0, &attr, "ZUL", 1, FALSE));
        EXPECT_TRUE(m_key.LoadSnapshot());
        m_pPane->UseKey(&m_key);
        pWatch->OnSymbolChange();
        return pWatch;
    }

    HWND m_hLoginSink = nullptr;
    CStockKey m_key;
};

} // namespace

TEST_F(QuickWatchWndTest, TheSymbolsAttributesFillTheWindowInThePanesFont)
{
    CQuickWatchWnd* pWatch = Open<CQuickWatchWnd>("2330.TW", 400, 300);
    ASSERT_NE(pWatch, nullptr);
    CTickBaseAttrHtmlWnd& page = pWatch->GetPage();
    EXPECT_EQ(page.GetDlgCtrlID(), QUICKWATCH_CHILD_ID);
    CRect rcPage;
    page.GetClientRect(&rcPage);
    EXPECT_EQ(rcPage.Size(), CSize(400, 300));
    EXPECT_NE(page.GetShownBody().Find("<table>"), -1) << page.GetShownBody().GetString();
    EXPECT_NE(page.GetShownBody().Find("2330.TW"), -1);
    // The font size and the colour set reach the style text.
    CString strStyle = GetColorSetOf(pWatch)->GetPageStyleSheet();
    ASSERT_NE(strStyle.Find("[FONTSIZE_NORMAL]"), -1);
    m_pPane->m_data.SetFontSize(20);
    pWatch->OnChangeFontSize();
    CString strShown;
    ASSERT_TRUE(page.GetStyleText(&strShown));
    strStyle.Replace("[FONTSIZE_NORMAL]", "20");
    strStyle.Replace("[FONTSIZE_SMALL]", CString(std::to_string(GetFontMgr2()->StepFontSize(20, -1)).c_str()));
    strStyle.Replace("[FONTSIZE_LARGE]", CString(std::to_string(GetFontMgr2()->StepFontSize(20, 1)).c_str()));
    EXPECT_EQ(strShown, strStyle);
    pWatch->Invalidate();
    pWatch->UpdateWindow();
    SaveWindowPng(pWatch->GetSafeHwnd(), "panes/tick-quick-watch");
    // Notifications without the symbol's flag leave the page as it is.
    page.ClearPage();
    pWatch->OnZNDataNotify(ZNS_DBDataChange, nullptr, FALSE);
    EXPECT_EQ(page.GetShownBody(), "<body></body>");
    pWatch->OnZNDataNotify(ZNS_DBDataChange, nullptr, TRUE);
    EXPECT_NE(page.GetShownBody().Find("2330.TW"), -1);
}

TEST_F(QuickWatchWndTest, ANameWithMarkupShowsAsText)
{
    CQuickWatchWnd* pWatch = OpenWithKey("A<b>&\"c\"", 1);
    ASSERT_NE(pWatch, nullptr);
    const CString& strBody = pWatch->GetPage().GetShownBody();
    EXPECT_NE(strBody.Find("A&lt;b&gt;&amp;&quot;c&quot;"), -1) << strBody.GetString();
    EXPECT_EQ(strBody.Find("<b>"), -1);
}

TEST_F(QuickWatchWndTest, ATypeWithoutTheAttributeRightShowsTheNotice)
{
    CQuickWatchWnd* pWatch = OpenWithKey("Index", ZN_SYMTYPE_INDEX);
    ASSERT_NE(pWatch, nullptr);
    EXPECT_STREQ(pWatch->GetPage().GetShownBody(), "<body><P class=\"t10\">" + LoadResString(42068) + "</P></body>");
}
