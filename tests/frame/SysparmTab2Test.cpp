#include "frame/SysparmTab2.h"

#include "base/TextUtil.h"
#include "frame/FrameMgr.h"
#include "frame/MainFrame.h"
#include "frame/SysparamDlg.h"
#include "pages/document/muDoc.h"
#include "platform/test/desktop/DialogRun.h"
#include "tests/frame/StartedFrameMgr.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class SysparmTab2Test : public CStartedFrameMgr {};

const int kTakePage = 1101;
const int kChosenTitle = 1122;

} // namespace

// The second page's button takes the active window's page as the chosen home
// page; a web page and the blank page are refused with the main window's reason.
TEST_F(SysparmTab2Test, TheActivePageBecomesTheHomeUnlessItIsAWebOrBlankPage)
{
    ASSERT_TRUE(m_pMgr->CreateMainWindows(1, NULL));
    CMainFrame* pFrame = m_pMgr->GetMainFrameAt(0);
    ASSERT_NE(pFrame, nullptr);
    CmuDoc* pDoc = pFrame->GetActivePageDocument();
    ASSERT_NE(pDoc, nullptr);
    const CPageUrl kept = pDoc->GetPageUrl();
    const CString strWeb = LoadResString(47445);
    const CString strBlank = LoadResString(47446);
    ASSERT_FALSE(strWeb.IsEmpty());
    ASSERT_FALSE(strBlank.IsEmpty());
    struct Case {
        const char* pszUrl;
        const CString* pReason; // nullptr: taken
    } const cases[] = {
        {"http://h/x.htm", &strWeb},
        {"ohttp://h/x.htm", &strWeb},
        {"ohttps://h/x.htm", &strWeb},
        {"http2://h/x.htm", &strWeb},
        {"page://", &strBlank},
        {"page://Mine", nullptr},
        {"module://12", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszUrl);
        CPageUrl url;
        url.Parse(c.pszUrl);
        pDoc->SetPageUrl(url);
        pDoc->SetTitle("My page");
        CString strAddress = "before";
        CString strTitle = "before";
        CString strError;
        EXPECT_EQ(pFrame->GetActivePageInfo(strAddress, strTitle, strError), c.pReason == nullptr);
        EXPECT_EQ(strError, c.pReason != nullptr ? *c.pReason : CString());
        if (c.pReason == nullptr) {
            EXPECT_EQ(strAddress, pDoc->GetAddress());
            EXPECT_EQ(strTitle, "My page");
        }

        zultest::CDialogRun run;
        CSysparamDlg sheet(LoadResString(SYSPARAMDLG_CAPTION), nullptr);
        CString strChosen;
        run.Run([&] { return sheet.DoModal(); },
            [&](HWND hSheet) {
                sheet.SetActivePage(1);
                CSysparmTab2& page = sheet.GetPage2();
                page.SetDlgItemText(kChosenTitle, "");
                page.SendMessage(WM_COMMAND, MAKEWPARAM(kTakePage, BN_CLICKED),
                    reinterpret_cast<LPARAM>(page.GetDlgItem(kTakePage)->GetSafeHwnd()));
                page.GetDlgItemText(kChosenTitle, strChosen);
                ::SendMessage(hSheet, WM_COMMAND, IDCANCEL, 0);
            });
        EXPECT_EQ(run.m_boxes, c.pReason != nullptr ? std::vector<CString>{*c.pReason} : std::vector<CString>{});
        EXPECT_EQ(strChosen, c.pReason != nullptr ? CString() : CString("My page"));
    }
    pDoc->SetPageUrl(kept);
}
