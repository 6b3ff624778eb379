#include "html/HtmlMessageWnd.h"

#include "html/ModeHtmlWnd.h"
#include "html/PageScriptUtil.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A parent that notes the mouse messages its children send it.
class CRecordingParent : public CWnd {
public:
    std::vector<UINT> m_messages;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CONTEXTMENU || (message >= WM_LBUTTONDOWN && message <= WM_MBUTTONDBLCLK)) {
            m_messages.push_back(message);
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class HtmlMessageWndTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 120, NULL, NULL));
        ASSERT_TRUE(m_wnd.Create(NULL, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 120), &m_parent, 7));
        PumpUntilIdle();
    }
    void TearDown() override
    {
        m_wnd.DestroyWindow();
        m_parent.DestroyWindow();
        CLanguagePackDesktop::TearDown();
    }
    CString Source() { return m_wnd.GetHtmlCtrl()->GetSource(); }

    CRecordingParent m_parent;
    CHtmlMessageWnd m_wnd;
};

int Count(const CString& strText, const CString& strPart)
{
    int nCount = 0;
    for (int nAt = strText.Find(strPart); nAt >= 0; nAt = strText.Find(strPart, nAt + 1))
        ++nCount;
    return nCount;
}

} // namespace

TEST_F(HtmlMessageWndTest, RightClicksGoToTheParentUnlessCtrlIsHeld)
{
    CRecordingParent parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 100, 100, NULL, NULL));
    CModeHtmlWnd html;
    ASSERT_TRUE(html.Create(CRect(0, 0, 100, 100), &parent, 1, 0, 0, WS_CHILD | WS_VISIBLE));
    auto translate = [&](UINT message) {
        MSG msg = {html.GetSafeHwnd(), message, 0, MAKELPARAM(5, 5), 0, {}};
        return html.PreTranslateMessage(&msg);
    };
    for (BOOL bCtrl : {FALSE, TRUE}) {
        if (bCtrl)
            KeyDown(parent.GetSafeHwnd(), VK_LCONTROL);
        parent.m_messages.clear();
        for (UINT message : {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK, WM_CONTEXTMENU})
            EXPECT_EQ(translate(message), !bCtrl) << message;
        EXPECT_FALSE(translate(WM_LBUTTONDOWN));
        const std::vector<UINT> expected = bCtrl
            ? std::vector<UINT> {WM_LBUTTONDOWN}
            : std::vector<UINT> {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK, WM_CONTEXTMENU, WM_LBUTTONDOWN};
        EXPECT_EQ(parent.m_messages, expected) << bCtrl;
    }
    KeyUp(parent.GetSafeHwnd(), VK_LCONTROL);
    html.DestroyWindow();
    parent.DestroyWindow();
}

TEST_F(HtmlMessageWndTest, TheFrameIsThreePixelsAroundThePage)
{
    m_wnd.SetHTML("<html><body>委託成功</body></html>");
    PumpUntilIdle();
    CRect rcPage;
    m_wnd.GetHtmlCtrl()->GetWindowRect(&rcPage);
    m_wnd.ScreenToClient(&rcPage);
    EXPECT_EQ(rcPage, CRect(3, 3, 297, 117));
    m_wnd.Invalidate();
    const std::string png = SaveWindowPng(m_wnd.GetSafeHwnd(), "html/message-wnd");
    EXPECT_FALSE(png.empty());
    // A left press on the frame goes to the parent too.
    m_parent.m_messages.clear();
    m_wnd.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(1, 1));
    EXPECT_EQ(m_parent.m_messages, std::vector<UINT> {WM_LBUTTONDOWN});
}

TEST_F(HtmlMessageWndTest, HtmlGoesIntoTheNamedElementOnly)
{
    m_wnd.SetHTML("<html><body><div name=\"m\">m</div><div name=\"n\">first</div><p name=\"n\">p</p></body></html>");
    EXPECT_EQ(m_wnd.InsertHtml("div", "n", "<b>added</b>"), S_OK);
    CString strSource = Source();
    EXPECT_EQ(Count(strSource, "<b>added</b>"), 1);
    EXPECT_NE(strSource.Find("first<b>added</b></div>"), -1);
    CString strBody;
    m_wnd.GetHtmlCtrl()->GetHtmlBody(strBody);
    EXPECT_NE(strBody.Find("firstadded"), -1);

    EXPECT_EQ(m_wnd.InsertHtml("div", "nobody", "<i>x</i>"), S_OK);
    EXPECT_EQ(Source(), strSource);
    CHtmlMessageWnd unmade;
    EXPECT_EQ(unmade.InsertHtml("div", "n", "x"), E_FAIL);
}

TEST_F(HtmlMessageWndTest, FormsAndFieldsAreFoundAndFilled)
{
    m_wnd.SetHTML("<html><body><table><tr><td>cell</td></tr></table>"
                  "<form><input name=\"user\"><select name=\"s\"></select></form></body></html>");
    IDispatch* pDispatch = m_wnd.GetHtmlCtrl()->GetHtmlDocument();
    ASSERT_NE(pDispatch, nullptr);
    IHTMLDocument2* pDoc = NULL;
    ASSERT_EQ(pDispatch->QueryInterface(IID_IHTMLDocument2, reinterpret_cast<void**>(&pDoc)), S_OK);
    pDispatch->Release();

    IHTMLElementCollection* pForms = NULL;
    ASSERT_EQ(pDoc->get_forms(&pForms), S_OK);
    IHTMLFormElement* pForm = GetCollectionForm(pForms, 0);
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(GetCollectionForm(pForms, 1), nullptr);
    IHTMLElement* pInput = GetFormElement(pForm, 0);
    ASSERT_NE(pInput, nullptr);
    EXPECT_EQ(GetElementTagName(pInput), "INPUT");
    EXPECT_EQ(GetInputName(pInput), "user");
    IHTMLElement* pSelect = GetFormElement(pForm, 1);
    ASSERT_NE(pSelect, nullptr);
    EXPECT_EQ(GetInputName(pSelect), "");
    EXPECT_EQ(GetFormElement(pForm, 2), nullptr);

    IHTMLElementCollection* pAll = NULL;
    ASSERT_EQ(pDoc->get_all(&pAll), S_OK);
    IHTMLElement* pCell = NULL;
    long nCount = 0;
    pAll->get_length(&nCount);
    for (int i = 0; i < nCount && pCell == NULL; ++i) {
        IHTMLElement* pElement = GetCollectionElement(pAll, i);
        if (GetElementTagName(pElement) == "TD")
            pCell = pElement;
        else if (pElement != NULL)
            pElement->Release();
    }
    ASSERT_NE(pCell, nullptr);
    EXPECT_EQ(GetInputName(pCell), "");
    SetElementText(pCell, "filled <in>");
    EXPECT_EQ(Count(Source(), "filled &lt;in&gt;"), 1);
    EXPECT_EQ(Count(Source(), "cell"), 0);
    EXPECT_EQ(RunJavaScript(pDoc, "alert(1)"), E_NOTIMPL);

    for (IUnknown* p : std::vector<IUnknown*> {pCell, pSelect, pInput, pForm, pAll, pForms, pDoc})
        p->Release();
    EXPECT_EQ(GetHtmlDocument2(nullptr), nullptr);
}

TEST_F(HtmlMessageWndTest, EmptyHeadersKeepTheOnesGivenBefore)
{
    m_wnd.Navigate("about:blank", "A: 1\r\n");
    m_wnd.Navigate("about:blank", "");
    EXPECT_EQ(m_wnd.GetHtmlCtrl()->GetHeader(), "A: 1\r\n");
}
