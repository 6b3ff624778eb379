/*
 * Shows one article of the pane's news list as an HTML page below a header drawn here. ShowNews
 * and the change handlers run BuildStyle and then BuildPage, which fetches the text, composes the
 * page and hands it to the HTML control; BuildStyle must come first because it also leaves the
 * rules and page colour BuildPage passes on. The list index and the headline record are kept side
 * by side, so the index can be found again when the list changes. Notices from the HTML control
 * come back as messages that activate the frame or act on a symbol. Printing uses a picture of the
 * whole document taken beforehand by CalcPrintSize.
 */
#include "panes/news/NewsDetailWnd.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "frame/MainFrame.h"
#include "html/MapiMessage.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muStock/StockKey.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/PaneFrame.h"
#include "panes/PaneItem.h"
#include "panes/news/NewsList.h"
#include "panes/news/NewsListWndBase.h"
#include "panes/news/NewsModeData.h"
#include "panes/PrintOriginShift.h"
#include "panes/news/NewsPaneWnd.h"
#include "panes/news/NewsSplitWnd.h"
#include "platform/kit/XTPCommandBars.h"
#include "quotedata/StockMgr.h"

#include <algorithm>
#include <cstring>
#include <memory>

IMPLEMENT_DYNCREATE(CNewsDetailWnd, CNewsChildWnd)

BEGIN_MESSAGE_MAP(CNewsDetailWnd, CNewsChildWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_DRAWITEM()
    ON_WM_KEYDOWN()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEWHEEL()
    ON_WM_CONTEXTMENU()
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, OnToolTipText)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnToolTipText)
    ON_COMMAND(CNewsDetailWnd::CLOSE_ID, OnClose)
    ON_COMMAND(CNewsDetailWnd::PIN_ID, OnPin)
    ON_COMMAND(CNewsDetailWnd::MAIL_ID, SendByMail)
    ON_COMMAND(9561, OnCopy)
    ON_COMMAND(9562, OnSelectAll)
    ON_MESSAGE(WM_MUHTML_USER_ACTION, OnUserAction)
    ON_MESSAGE(WM_MUHTML_LINK_CLICK, OnLinkClick)
    ON_MESSAGE(WM_MUHTML_SYMBOL_MENU, OnSymbolMenu)
    ON_MESSAGE(WM_MUHTML_OTHER_NOTICE, OnOtherNotice)
END_MESSAGE_MAP()

namespace {

const UINT kPinBitmap = 95;
const UINT kMailBitmap = 9425;
const UINT kPinTip = 43691;
const UINT kMailTip = 47351;
const UINT kEmptyArticle = 43697;
const UINT kSelectionMenu = 9560;
const int kButton = 16;
const int kDefaultFontSize = 12;
const char kDefaultFace[] = "新細明體";
const char kOwnLayout[] = "<DIV id=z-vrn>";

// A COLORREF holds blue in its high byte and red in its low one, the reverse of HTML's #rrggbb, so
// the two are swapped here for the %06x formats. RGB(0, 255, 255) is 0xFFFF00 as a COLORREF and
// comes out as 0x00FFFF, printed as #00ffff.
COLORREF HtmlColor(COLORREF cr)
{
    return (static_cast<COLORREF>(GetRValue(cr)) << 16) | (static_cast<COLORREF>(GetGValue(cr)) << 8) | GetBValue(cr);
}

} // namespace

CNewsDetailWnd::CNewsDetailWnd()
{
    // The record has to be zero before the first article, since OnNewsChanged searches the list
    // for it and CopyShownHeadline hands it out whether or not anything was shown.
    memset(&m_shown, 0, sizeof(m_shown));
}

CNewsDetailWnd::~CNewsDetailWnd() = default;

BOOL CNewsDetailWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // Keeps OnPaint's background fill off the areas of the buttons and the HTML control, which
    // would otherwise be painted over and flicker.
    cs.style |= WS_CLIPCHILDREN;
    return CNewsChildWnd::PreCreateWindow(cs);
}

// The pane is the grandparent, with the split window between. The result is NULL when either
// parent is absent or the grandparent is of another class, and GetModeData and GetList pass that
// NULL on, so their callers test for it.
CNewsPaneWnd* CNewsDetailWnd::GetPane()
{
    CWnd* pSplit = GetParent();
    return dynamic_cast<CNewsPaneWnd*>(pSplit != NULL ? pSplit->GetParent() : NULL);
}

CNewsModeData* CNewsDetailWnd::GetModeData()
{
    CNewsPaneWnd* pPane = GetPane();
    return pPane != NULL ? pPane->GetNewsModeData() : NULL;
}

CNewsList* CNewsDetailWnd::GetList()
{
    CNewsPaneWnd* pPane = GetPane();
    return pPane != NULL ? pPane->GetNewsList() : NULL;
}

int CNewsDetailWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CNewsChildWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The controls start with no size; RecalcLayout places them once the window gets its own.
    const CRect rcEmpty(0, 0, 0, 0);
    if (!m_btnClose.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, rcEmpty, this, CLOSE_ID)
        || !m_btnPin.Create("", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_CENTER | BS_OWNERDRAW, rcEmpty, this, PIN_ID)
        || !m_btnMail.Create("", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_CENTER | BS_OWNERDRAW, rcEmpty, this,
            MAIL_ID))
        return -1;
    m_btnPin.LoadImage(kPinBitmap);
    m_btnMail.LoadImage(kMailBitmap);
    // A tooltip control that can't be created costs the two button tips and nothing else, whereas
    // a failed button or HTML control ends the creation with -1.
    if (m_tooltip.Create(this, 0)) {
        m_tooltip.AddTool(&m_btnPin, LoadResString(kPinTip));
        m_tooltip.AddTool(&m_btnMail, LoadResString(kMailTip));
    }
    CColorSet* pColors = GetColorSetOf(this);
    if (!m_html.Create(rcEmpty, this, HTML_ID, 3, pColors != NULL ? pColors->GetStyle() : 0, WS_CHILD | WS_VISIBLE))
        return -1;
    m_html.SetNoKeyDown(TRUE);
    m_html.SetContextMenu(FALSE);
    m_html.Set3DBorder(TRUE);
    m_html.Navigate("about:blank");
    m_html.SetMustHaveScroll(TRUE, TRUE);
    m_html.UseHostUIHander(TRUE);
    m_html.SetbHandleLink(TRUE);
    m_html.SetNoticeParent(TRUE);
    // Has to follow the creation of m_html: without its window BuildPage stores the page text but
    // returns before loading it.
    Rebuild();
    EnableToolTips(TRUE);
    m_mail.Load();
    // The static flag is shared by all windows of the class, so the removal runs once in the life
    // of the process, when the first of them is created.
    static BOOL s_bCleaned = FALSE;
    if (!s_bCleaned) {
        s_bCleaned = TRUE;
        CNewsMailFile::RemoveStale();
    }
    return 0;
}

void CNewsDetailWnd::OnDestroy()
{
    if (m_btnClose.GetSafeHwnd() != NULL)
        m_btnClose.DestroyWindow();
    if (m_html.GetSafeHwnd() != NULL)
        m_html.DestroyWindow();
    m_mail.Unload();
    // The file written by SendByMail stays on after the mail call and goes here, with the window.
    m_mailFile.Remove();
    CNewsChildWnd::OnDestroy();
}

// The font size plus 8 pixels, but never less than a button: size 12 gives 20, size 6 would give
// 14 and is raised to 16. Layout, drawing, hit testing and the print size all take the height from
// here, so they agree.
int CNewsDetailWnd::GetHeaderHeight()
{
    CNewsModeData* pData = GetModeData();
    const int nSize = pData != NULL ? pData->GetFontSize() : kDefaultFontSize;
    return std::max(nSize + 8, kButton);
}

void CNewsDetailWnd::RecalcLayout(const CRect* pRect)
{
    CRect rc;
    if (pRect != NULL)
        rc = *pRect;
    else
        GetClientRect(&rc);
    const int w = rc.Width();
    const int h = rc.Height();
    const int hh = GetHeaderHeight();
    // Centres the buttons in the header: with a height of 20 they start at 2.
    const int y = (hh - kButton) / 2;
    if (m_html.GetSafeHwnd() != NULL)
        m_html.MoveWindow(0, hh, w, std::max(0, h - hh));
    if (m_btnClose.GetSafeHwnd() != NULL) {
        // The buttons stand side by side from the right edge, one pixel free. In a width of 300
        // close covers 283 to 299, pin 267 to 283 and mail 251 to 267; DrawHeader ends the title
        // at the same w - 49, so a new button or width means changing both.
        m_btnClose.MoveWindow(w - 17, y, kButton, kButton);
        m_btnPin.MoveWindow(w - 33, y, kButton, kButton);
        m_btnMail.MoveWindow(w - 49, y, kButton, kButton);
    }
}

void CNewsDetailWnd::OnSize(UINT nType, int cx, int cy)
{
    CNewsChildWnd::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED && cx != 0 && cy != 0) {
        const CRect rc(0, 0, cx, cy);
        RecalcLayout(&rc);
    }
}

CString CNewsDetailWnd::ShownTitle() const
{
    CString strTitle = NewsFieldText(m_shown.m_szTitle, sizeof(m_shown.m_szTitle));
    strTitle.TrimRight();
    return strTitle;
}

void CNewsDetailWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    DrawBackground(&dc, rc);
    DrawHeader(&dc);
}

void CNewsDetailWnd::DrawHeader(CDC* pDC)
{
    CRect rc;
    GetClientRect(&rc);
    const CRect rcHeader(0, 0, rc.Width(), GetHeaderHeight());
    CPaneFrame* pFrame = CPaneWnd::GetPaneFrameOf(this);
    // Entry 204 marks an active header and 203 a passive one, but an inactive pane frame overrides
    // both with 205.
    int nFill = m_bHeaderActive ? 204 : 203;
    if (pFrame != NULL && !pFrame->IsActivePaneFrame())
        nFill = 205;
    const COLORREF crFill = GetColor(nFill, RGB(48, 48, 48));
    // Filled before the headline is looked up, so the header strip is drawn even when there is no
    // article to name.
    pDC->FillSolidRect(&rcHeader, crFill);
    NewsHeadline headline;
    CNewsList* pList = GetList();
    if (m_nIndex < 0 || pList == NULL || !pList->GetHeadline(m_nIndex, &headline))
        return;
    CFont* pFont = CNewsListWndBase::TextFontOf(GetModeData(), FALSE);
    CFont* pOld = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
    pDC->SetTextColor(GetColor(21, RGB(192, 192, 192)));
    pDC->SetBkColor(crFill);
    pDC->SetBkMode(OPAQUE);
    CString strTitle = NewsFieldText(headline.m_szTitle, sizeof(headline.m_szTitle));
    strTitle.TrimRight();
    CRect rcText(rcHeader);
    rcText.right = rc.Width() - 49;
    pDC->DrawText(strTitle, &rcText, DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    if (pOld != NULL)
        pDC->SelectObject(pOld);
}

// Draws the button for both OnDrawItem and PrintTo, which is why it takes any DC and rectangle and
// doesn't touch the control itself.
void CNewsDetailWnd::DrawCloseButton(CDC* pDC, const CRect& rect, BOOL bPressed)
{
    CFont font;
    font.CreateFont(12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, "Marlett");
    CFont* pOld = pDC->SelectObject(&font);
    pDC->SetBkMode(TRANSPARENT);
    const COLORREF crFace = GetColor(203, RGB(48, 48, 48));
    const COLORREF crLine = GetColor(21, RGB(192, 192, 192));
    CRect rcItem(rect);
    // The whole rectangle is filled before a pressed button's frame and glyph move by one pixel,
    // so the strip they leave at the top and left has the face colour.
    pDC->FillSolidRect(&rcItem, crFace);
    if (bPressed)
        rcItem.OffsetRect(1, 1);
    CRect rcFrame(rcItem);
    rcFrame.DeflateRect(1, 1);
    CPen pen(PS_SOLID, 1, crLine);
    CBrush brush(crFace);
    CPen* pOldPen = pDC->SelectObject(&pen);
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    pDC->Rectangle(&rcFrame);
    // The old objects go back before the local pen, brush and font are destroyed, because GDI
    // can't properly delete an object still selected into a DC.
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
    CRect rcGlyph(rcItem);
    rcGlyph.DeflateRect(2, 2);
    pDC->SetTextColor(crLine);
    // In the Marlett font the letter r is the glyph of a close cross.
    pDC->DrawText("r", &rcGlyph, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    pDC->SelectObject(pOld);
}

void CNewsDetailWnd::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (nIDCtl != static_cast<int>(CLOSE_ID)) {
        CNewsChildWnd::OnDrawItem(nIDCtl, lpDrawItemStruct);
        return;
    }
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    DrawCloseButton(pDC, CRect(lpDrawItemStruct->rcItem), (lpDrawItemStruct->itemState & ODS_SELECTED) != 0);
}

// Returns the style block for the page head and, on the way, sets m_crPage and m_strStyleRules,
// which BuildPage and ClearNews pass to SetPageStyle. Call it again after a font or colour change,
// or those two stay at the old values.
CString CNewsDetailWnd::BuildStyle()
{
    CString strFace = kDefaultFace;
    int nSize = kDefaultFontSize;
    CNewsModeData* pData = GetModeData();
    if (CFont* pFont = pData != NULL ? pData->GetFont(0) : NULL) {
        LOGFONT lf;
        if (pFont->GetLogFont(&lf) != 0)
            strFace = lf.lfFaceName;
        nSize = pData->GetFontSize();
    }
    m_crPage = GetColor(206, RGB(0, 0, 0));
    const COLORREF crPage = HtmlColor(m_crPage);
    const COLORREF crText = HtmlColor(GetColor(21, RGB(192, 192, 192)));
    const COLORREF crLink = HtmlColor(GetColor(23, RGB(0, 255, 255)));
    m_strStyleRules.Empty();
    CString strLine;
    for (const char* pszTag : {"BODY", "TABLE"}) {
        strLine.Format("%s{BACKGROUND:#%06x;COLOR:#%06x;FONT-FAMILY:%s;FONT-SIZE:%dpx;FONT-WEIGHT:normal;LINE-HEIGHT: "
                       "140%%;}\n",
            pszTag, crPage, crText, strFace.GetString(), nSize);
        m_strStyleRules += strLine;
    }
    for (const char* pszState : {"link", "visited", "active"}) {
        strLine.Format("A:%s{COLOR: #%06x;TEXT-DECORATION: none;}\n", pszState, crLink);
        m_strStyleRules += strLine;
        // The hover rule is put in right after visited and before active. The rules weigh the same
        // in CSS, so the later one wins: hover must follow link and visited to show its underline,
        // and active, coming last, takes it away while the link is pressed.
        if (strcmp(pszState, "visited") == 0) {
            strLine.Format("A:hover{COLOR: #%06x;TEXT-DECORATION: underline;}\n", crLink);
            m_strStyleRules += strLine;
        }
    }
    return "<STYLE type=\"text/css\"><!--\n" + m_strStyleRules + "--></STYLE>\n";
}

CString CNewsDetailWnd::BuildSymbolLinks(int nIndex)
{
    CNewsList* pList = GetList();
    const CNewsItem* pItem = pList != NULL ? pList->GetItem(nIndex) : NULL;
    return pItem != NULL ? BuildNewsSymbolLinks(pItem->m_strSymbols) : CString();
}

// Joins head, links and body into one page. With links "L", the body " text " becomes "L
// <P>text</P>", while "<P>text" is already a paragraph and becomes "L <P>text". Without links the
// body is never wrapped.
CString CNewsDetailWnd::ComposePage(const CString& strStyle, const CString& strLinks, CString strBody)
{
    strBody.Trim();
    // An article that is empty, or just one blank paragraph, is replaced by a text from the
    // resources, so the reader sees a message and not a bare page.
    if (strBody.IsEmpty() || strBody == "<P>&nbsp;</P>")
        strBody = LoadResString(kEmptyArticle);
    const int p = strBody.Find("<P>");
    const BOOL bBare = strLinks.IsEmpty() || p == 0;
    // A body that contains the kOwnLayout marker anywhere goes without the style block in its
    // head.
    const CString strHead = strBody.Find(kOwnLayout) >= 0 ? CString() : strStyle;
    return "<html><head>" + strHead + "</head><body>" + strLinks + (bBare ? " " + strBody : " <P>" + strBody + "</P>")
        + "</body></html>";
}

void CNewsDetailWnd::BuildPage(const CString& strStyle, int nIndex)
{
    IAppContext* pApp = GetAppContext();
    // The page frame is the program's and may use its macros; the article
    // text is the server's and is never expanded.
    const CString strFrameStyle = pApp != NULL ? pApp->ExpandMacros(strStyle) : strStyle;
    const CString strLinks = BuildSymbolLinks(nIndex);
    const CString strFrameLinks = pApp != NULL ? pApp->ExpandMacros(strLinks) : strLinks;
    CNewsList* pList = GetList();
    CString strPage;
    if (pList == NULL) {
        // Without a list no headline can be behind the page, so the record is cleared and the page
        // has a head with the style and no body.
        memset(&m_shown, 0, sizeof(m_shown));
        strPage.Format("<html><head>%s</head></html>", strFrameStyle.GetString());
    } else {
        char* pText = NULL;
        int nLength = 0;
        if (pList->GetDetail(nIndex, &pText, &nLength)) {
            // The record is taken over once the detail has been fetched, so m_shown keeps naming
            // the earlier headline if GetDetail fails.
            pList->GetHeadline(nIndex, &m_shown);
            if (pText != NULL) {
                // The text is copied by its length into a CString first; the buffer is this
                // method's to free and isn't used after ZNFreeBuffer.
                strPage = ComposePage(strFrameStyle, strFrameLinks, CString(pText, nLength));
                ZNFreeBuffer(pText);
            }
        }
    }
    m_strPage = strPage;
    // A picture kept for printing shows the former page, so it goes even when there is no HTML
    // window to load the new one.
    DropViewImage();
    if (m_html.GetSafeHwnd() == NULL)
        return;
    const CString strHost = g_pStockMgr != NULL ? g_pStockMgr->GetHtmlHost() : CString();
    // The rules and colour come from the last BuildStyle call, not from strStyle, so a caller
    // passing a style made elsewhere would give the control a different set.
    m_html.SetPageStyle(m_strStyleRules, m_crPage);
    m_html.SetHTML(strPage, TRUE, strHost.IsEmpty() ? NULL : strHost.GetString());
    m_html.SetDomain(strHost);
}

void CNewsDetailWnd::Rebuild()
{
    BuildPage(BuildStyle(), m_nIndex);
    CColorSet* pColors = GetColorSetOf(this);
    if (m_html.GetSafeHwnd() != NULL) {
        m_html.SetScrollBarColor(pColors != NULL ? pColors->GetStyle() : 0);
        m_html.Invalidate();
    }
}

void CNewsDetailWnd::ShowNews(int nIndex)
{
    m_nIndex = nIndex;
    const CString strStyle = BuildStyle();
    // Loading a page can move the focus into the HTML control. It is put back afterwards, so that
    // a user stepping through the list stays there; the IsWindow test covers a window that was
    // destroyed meanwhile.
    HWND hFocus = ::GetFocus();
    BuildPage(strStyle, nIndex);
    if (hFocus != NULL && ::IsWindow(hFocus) && ::GetFocus() != hFocus)
        ::SetFocus(hFocus);
    RecalcLayout(NULL);
    Invalidate();
}

void CNewsDetailWnd::SetHeaderActive(BOOL bActive)
{
    m_bHeaderActive = bActive;
    m_btnPin.Invalidate();
    m_btnMail.Invalidate();
}

void CNewsDetailWnd::InvalidateAll()
{
    Invalidate();
    m_btnPin.Invalidate();
    m_btnMail.Invalidate();
}

void CNewsDetailWnd::CopyShownHeadline(NewsHeadline* p) const
{
    if (p != NULL)
        *p = m_shown;
}

BOOL CNewsDetailWnd::GetHtmlContent(CString& strContent)
{
    if (m_html.GetSafeHwnd() == NULL)
        return FALSE;
    // Reads what the control holds now, which need not equal m_strPage. On FALSE the caller's
    // string is untouched; SendByMail and AppendPrintHtml ignore the result and go on with their
    // empty string.
    strContent = m_html.GetHTML();
    return TRUE;
}

BOOL CNewsDetailWnd::CopySelection()
{
    if (m_html.GetSafeHwnd() == NULL || !m_html.IsSelectedNow())
        return FALSE;
    m_html.Copy();
    return TRUE;
}

// Replaces the page by an empty one in the current style. m_nIndex and m_shown stay as they are,
// so the header goes on drawing its title.
void CNewsDetailWnd::ClearNews()
{
    m_strPage = BuildStyle() + "<html><body></body></html>";
    DropViewImage();
    if (m_html.GetSafeHwnd() != NULL) {
        m_html.SetPageStyle(m_strStyleRules, m_crPage);
        m_html.SetHTML(m_strPage, TRUE, NULL);
    }
    RecalcLayout(NULL);
    Invalidate();
}

void CNewsDetailWnd::OnFontChange()
{
    // The header's height follows the font size, so the controls are moved as well as the page
    // rebuilt.
    RecalcLayout(NULL);
    BuildPage(BuildStyle(), m_nIndex);
    Invalidate();
}

void CNewsDetailWnd::OnNewsChanged(BOOL)
{
    // Rows may have moved in the list, so the index is looked up again from the record of the
    // shown headline. A negative index means no headline to the methods here.
    if (CNewsList* pList = GetList())
        m_nIndex = pList->FindHeadline(&m_shown);
}

void CNewsDetailWnd::ResetContent()
{
    m_nIndex = -1;
    Rebuild();
    // Cleared after Rebuild, since BuildPage leaves the old record standing when a list exists but
    // has no detail for index -1. Otherwise the next OnNewsChanged could find the former headline
    // again.
    memset(&m_shown, 0, sizeof(m_shown));
    Invalidate();
}

void CNewsDetailWnd::OnColorSetChange()
{
    Invalidate();
    Rebuild();
    m_btnClose.Invalidate();
    m_btnPin.Invalidate();
    m_btnMail.Invalidate();
}

void CNewsDetailWnd::OnFocusChange(BOOL bActive)
{
    CNewsModeData* pData = GetModeData();
    // Focus messages can arrive while the window is being built or taken down, so nothing is
    // redrawn until there are mode data, a font size and an HTML window.
    if (pData == NULL || pData->GetFontSize() == 0 || m_html.GetSafeHwnd() == NULL)
        return;
    m_bHeaderActive = bActive;
    m_btnPin.Invalidate();
    m_btnMail.Invalidate();
    m_btnClose.Invalidate();
    Invalidate();
    // Paints the header at once instead of waiting for the queue to run empty.
    UpdateWindow();
}

void CNewsDetailWnd::OnSetFocus(CWnd* pOldWnd)
{
    CNewsChildWnd::OnSetFocus(pOldWnd);
    OnFocusChange(TRUE);
}

void CNewsDetailWnd::OnKillFocus(CWnd* pNewWnd)
{
    CNewsChildWnd::OnKillFocus(pNewWnd);
    OnFocusChange(FALSE);
}

void CNewsDetailWnd::OnKeyDown(UINT nChar, UINT, UINT)
{
    switch (nChar) {
    case VK_SPACE:
        // Space works as a switch: with the header active it sends the focus to the split window's
        // first child and makes the header passive, otherwise it makes the header active.
        if (m_bHeaderActive) {
            auto* pSplit = dynamic_cast<CNewsSplitWnd*>(GetParent());
            if (pSplit != NULL && pSplit->GetPane(0) != NULL)
                pSplit->GetPane(0)->SetFocus();
            m_bHeaderActive = FALSE;
        } else {
            m_bHeaderActive = TRUE;
        }
        m_btnPin.Invalidate();
        m_btnMail.Invalidate();
        Invalidate();
        break;
    case VK_PRIOR: m_html.ScrollPageUp(); break;
    case VK_NEXT: m_html.ScrollPageDown(); break;
    case VK_UP: m_html.ScrollLineUp(); break;
    case VK_DOWN: m_html.ScrollLineDown(); break;
    default: break;
    }
}

// The click ends here and isn't passed to the base class; the activation has already been done by
// PreTranslateMessage.
void CNewsDetailWnd::OnLButtonDown(UINT, CPoint) {}

BOOL CNewsDetailWnd::OnMouseWheel(UINT, short zDelta, CPoint)
{
    if (m_html.GetSafeHwnd() == NULL)
        return FALSE;
    // Three lines for each wheel notch: a delta of 240 gives n = 2 and six SB_LINEUP messages,
    // -120 gives -1 and three SB_LINEDOWN.
    const int n = zDelta / WHEEL_DELTA;
    for (int i = 0; i < std::abs(n) * 3; ++i)
        m_html.SendMessage(WM_VSCROLL, n > 0 ? SB_LINEUP : SB_LINEDOWN, 0);
    return TRUE;
}

INT_PTR CNewsDetailWnd::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    // The override must be const, but the list and height getters aren't.
    auto* pThis = const_cast<CNewsDetailWnd*>(this);
    NewsHeadline headline;
    CNewsList* pList = pThis->GetList();
    if (m_nIndex < 0 || pList == NULL || !pList->GetHeadline(m_nIndex, &headline))
        return -1;
    CRect rc;
    GetClientRect(&rc);
    const CRect rcHeader(0, 0, rc.Width(), pThis->GetHeaderHeight());
    if (pTI != NULL) {
        pTI->hwnd = m_hWnd;
        pTI->uId = static_cast<UINT_PTR>(m_nIndex);
        pTI->rect = rcHeader;
        // Makes the tip ask for its text by a TTN_NEEDTEXT notice, which OnToolTipText answers
        // with the full title, useful when the header shows it cut off with an ellipsis.
        pTI->lpszText = LPSTR_TEXTCALLBACK;
    }
    return rcHeader.PtInRect(point) ? 1 : 0;
}

BOOL CNewsDetailWnd::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    NewsHeadline headline;
    CNewsList* pList = GetList();
    if (m_nIndex < 0 || pList == NULL || !pList->GetHeadline(m_nIndex, &headline))
        return FALSE;
    CString strTitle = NewsFieldText(headline.m_szTitle, sizeof(headline.m_szTitle));
    strTitle.TrimRight();
    if (pNMHDR->code == TTN_NEEDTEXTA) {
        auto* pTip = reinterpret_cast<TOOLTIPTEXTA*>(pNMHDR);
        strncpy(pTip->szText, strTitle, sizeof(pTip->szText) - 1);
        // strncpy writes no terminator when the title fills the 79 characters it may copy, so the
        // last one is set by hand.
        pTip->szText[sizeof(pTip->szText) - 1] = '\0';
    } else {
        auto* pTip = reinterpret_cast<TOOLTIPTEXTW*>(pNMHDR);
        ::MultiByteToWideChar(CP_ACP, 0, strTitle, -1, pTip->szText, 80);
    }
    *pResult = 0;
    ::SetWindowPos(pNMHDR->hwndFrom, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return TRUE;
}

void CNewsDetailWnd::OnClose()
{
    if (CNewsPaneWnd* pPane = GetPane()) {
        pPane->SetShowDetailWnd(FALSE);
        pPane->SetPageModified(2);
    }
}

void CNewsDetailWnd::OnPin()
{
    if (GetModeData() == NULL)
        return;
    m_bPinned = !m_bPinned;
    // Pinning is just a flag here, read through IsPinned; the window then gets the focus through
    // the pane as child 1.
    if (CNewsPaneWnd* pPane = GetPane())
        pPane->FocusChild(1);
}

void CNewsDetailWnd::OnCopy()
{
    m_html.Copy();
}

void CNewsDetailWnd::OnSelectAll()
{
    m_html.ExecWB(OLECMDID_SELECTALL, OLECMDEXECOPT_DONTPROMPTUSER);
}

void CNewsDetailWnd::OnContextMenu(CWnd* pWnd, CPoint point)
{
    if (m_html.GetSafeHwnd() == NULL)
        return;
    // The selection menu opens for a click in the page when something is selected, and for a pWnd
    // of 4 regardless of a selection. Every other case goes on to the pane's own menu, provided
    // the pane item is in news mode.
    if (reinterpret_cast<UINT_PTR>(pWnd) == 4 || (pWnd == &m_html && m_html.IsSelectedNow())) {
        CMenu menu;
        if (!menu.LoadMenu(kSelectionMenu))
            return;
        // This window is the menu's owner, so a chosen command arrives in its message map, where
        // 9561 copies and 9562 selects all.
        if (CMenu* pPopup = menu.GetSubMenu(0))
            pPopup->TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, this);
        return;
    }
    CNewsPaneWnd* pPane = GetPane();
    CPaneItem* pItem = pPane != NULL ? pPane->GetPaneItem() : NULL;
    if (pItem != NULL && pItem->GetMode() == CNewsModeData::MODE)
        pPane->ShowContextMenu(pWnd, point.x, point.y);
}

void CNewsDetailWnd::ActivateOwnerFrame()
{
    CPaneFrame* pFrame = CPaneWnd::GetPaneFrameOf(this);
    CPageViewWnd* pView = pFrame != NULL ? pFrame->GetPageViewWnd() : NULL;
    if (pView != NULL && pFrame->GetPageDocument() != NULL)
        pView->ActivatePaneFrame(pFrame);
}

LRESULT CNewsDetailWnd::OnUserAction(WPARAM, LPARAM)
{
    // The frame is activated first, so that the focus set next ends up in the page.
    ActivateOwnerFrame();
    m_html.SetFocus();
    return 1;
}

CString CNewsDetailWnd::TakeLinkNotice(WPARAM wParam, LPARAM lParam)
{
    CPaneFrame* pFrame = CPaneWnd::GetPaneFrameOf(this);
    if (pFrame == NULL || pFrame->GetPageViewWnd() == NULL)
        return CString();
    // Copied before anything else is called, as the text behind wParam belongs to the sender.
    const CString strText = wParam != 0 ? CString(reinterpret_cast<LPCTSTR>(wParam)) : CString();
    // A notice without text names no link and is treated as a plain click into the page:
    // OnUserAction activates the frame and focuses the page, and the empty result tells
    // OnLinkClick and OnSymbolMenu to do nothing more.
    if (strText.IsEmpty()) {
        OnUserAction(wParam, lParam);
        return CString();
    }
    pFrame->GetPageViewWnd()->ActivatePaneFrame(pFrame);
    return NewsLinkSymbol(strText);
}

LRESULT CNewsDetailWnd::OnLinkClick(WPARAM wParam, LPARAM lParam)
{
    const CString strSymbol = TakeLinkNotice(wParam, lParam);
    CMainFrame* pMain = GetMainFrameOf(this);
    if (pMain != NULL && !strSymbol.IsEmpty())
        pMain->OpenSymbol(strSymbol, FALSE);
    return 1;
}

LRESULT CNewsDetailWnd::OnSymbolMenu(WPARAM wParam, LPARAM lParam)
{
    const CString strSymbol = TakeLinkNotice(wParam, lParam);
    CMainFrame* pMain = GetMainFrameOf(this);
    CStockKey* pKey = NULL;
    if (pMain == NULL || strSymbol.IsEmpty() || g_pStockMgr == NULL
        || !g_pStockMgr->CreateStockKey(strSymbol, &pKey, 0) || pKey == NULL)
        return 1;
    // The key is owned here from now on. It is declared before the menu and therefore destroyed
    // after it, so a menu made from the key never outlives it.
    std::unique_ptr<CStockKey> key(pKey);
    std::unique_ptr<CMenu> pMenu(pMain->CreateSymbolPopupMenu(pKey));
    if (pMenu != NULL) {
        pMain->SetCommandText(strSymbol);
        CPoint point;
        ::GetCursorPos(&point);
        CXTPCommandBars::TrackPopupMenu(pMenu.get(), TPM_RIGHTBUTTON, point.x, point.y, pMain);
    }
    return 1;
}

LRESULT CNewsDetailWnd::OnOtherNotice(WPARAM wParam, LPARAM)
{
    if (CMainFrame* pMain = GetMainFrameOf(this))
        pMain->SendMessage(WM_MUHTML_OTHER_NOTICE, wParam, 0);
    return 0;
}

void CNewsDetailWnd::SendByMail()
{
    CString strContent;
    GetHtmlContent(strContent);
    CFileException error;
    // The attachment must be on disk before the message refers to it; if it can't be written, the
    // error is shown and no mail is started.
    if (!m_mailFile.Write(strContent, &error)) {
        error.ReportError();
        return;
    }
    NewsHeadline headline;
    CNewsList* pList = GetList();
    if (m_nIndex < 0 || pList == NULL || !pList->GetHeadline(m_nIndex, &headline))
        return;
    CString strTitle = NewsFieldText(headline.m_szTitle, sizeof(headline.m_szTitle));
    strTitle.TrimRight();
    CString strText;
    strText.Format("<html><body>%s</body></html>", strContent.GetString());
    CMapiMessage message;
    message.SetSubjectAndText(strTitle, strText);
    message.SetAttachment(m_mailFile.GetFolder(), m_mailFile.GetFileName());
    CMainFrame* pMain = GetMainFrameOf(this);
    // The main window owns the mail dialogs where there is one, else this window does. The same
    // owner and session handle go through Logon, SendMail and Logoff.
    const HWND hOwner = pMain != NULL ? pMain->GetSafeHwnd() : GetSafeHwnd();
    LHANDLE hSession = 0;
    m_mail.Logon(hOwner, &hSession);
    m_mail.SendMail(hSession, hOwner, &message);
    m_mail.Logoff(hSession, hOwner);
}

// Adds bare table rows, so the caller has to supply the table around them. The title is plain text
// and is escaped, while the content is already HTML and goes in unchanged; its row is added even
// when it is empty.
void CNewsDetailWnd::AppendPrintHtml(CString& strHtml)
{
    NewsHeadline headline;
    CNewsList* pList = GetList();
    if (m_nIndex >= 0 && pList != NULL && pList->GetHeadline(m_nIndex, &headline)) {
        CString strTitle = NewsFieldText(headline.m_szTitle, sizeof(headline.m_szTitle));
        strTitle.TrimRight();
        strHtml += "<tr><td>" + NewsHtmlEscape(strTitle) + "</td></tr>";
    }
    CString strContent;
    GetHtmlContent(strContent);
    strHtml += "<tr><td>" + strContent + "</td></tr>";
}

void CNewsDetailWnd::PrintTo(CDC* pDC, int nScale)
{
    if (pDC == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    DrawBackground(pDC, rc);
    DrawHeader(pDC);
    if (m_btnClose.GetSafeHwnd() != NULL) {
        // Each shift lives only in its own block, so it has ended before the next control's
        // begins, and the control is drawn from (0, 0) in the size the shift reports.
        CPrintOriginShift shift(pDC, this, &m_btnClose, nScale);
        DrawCloseButton(pDC, CRect(CPoint(0, 0), shift.GetSize()), FALSE);
    }
    for (CNewsImageButton* pButton : {&m_btnPin, &m_btnMail}) {
        if (pButton->GetSafeHwnd() == NULL)
            continue;
        CPrintOriginShift shift(pDC, this, pButton, nScale);
        pButton->Draw(pDC, CRect(CPoint(0, 0), shift.GetSize()));
    }
    if (m_html.GetSafeHwnd() == NULL)
        return;
    CPrintOriginShift shift(pDC, this, &m_html, nScale);
    // Without a picture from CalcPrintSize the control prints itself directly.
    if (m_sizeViewImage.cx <= 0) {
        m_html.Printing(pDC, nScale);
        return;
    }
    CDC dc;
    dc.CreateCompatibleDC(pDC);
    CBitmap* pOld = dc.SelectObject(&m_viewImage);
    // A scale of zero or less counts as 1. With a scale of 3, a picture of 800 by 2000 is
    // stretched to 2400 by 6000.
    const int nTimes = nScale > 0 ? nScale : 1;
    ::StretchBlt(pDC->GetSafeHdc(), 0, 0, m_sizeViewImage.cx * nTimes, m_sizeViewImage.cy * nTimes, dc.GetSafeHdc(), 0,
        0, m_sizeViewImage.cx, m_sizeViewImage.cy, SRCCOPY);
    dc.SelectObject(pOld);
}

void CNewsDetailWnd::CalcPrintSize(CRect& rc)
{
    long nWidth = 0;
    long nHeight = 0;
    // If there is no page or it can't be measured, the caller gets an empty rectangle and the
    // window isn't resized.
    if (m_html.GetSafeHwnd() == NULL || !m_html.GetHtmlDocHeight(&nHeight) || !m_html.GetHtmlDocWidth(&nWidth)) {
        rc.SetRectEmpty();
        return;
    }
    // A page may be millions of pixels tall: the picture keeps its start.
    nWidth = std::min(nWidth, kPrintPictureLimit);
    nHeight = std::min(nHeight, kPrintPictureLimit);
    // A document of 800 by 50000 is cut to 800 by 32767 and gives 816 by 32783. The header's
    // height isn't part of this result and is added to the window size alone.
    rc = CRect(0, 0, nWidth + 16, nHeight + 16);
    // Grown until its view, header, border and scroll bars aside, holds the
    // whole document: that picture is what the pane prints, not the part
    // the user scrolled to.
    CRect rcWindow;
    GetWindowRect(&rcWindow);
    const UINT nFlags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
    SetWindowPos(NULL, 0, 0, rc.Width(), rc.Height() + GetHeaderHeight(), nFlags);
    CRect rcView;
    // SetWindowPos has already sent the size message when it returns, so RecalcLayout has fitted
    // the control and its real view can be measured. Whatever borders and scroll bars still take
    // is added in a second step: a view 795 wide for a document of 800 widens the window by 5.
    m_html.GetClientRect(&rcView);
    if (rcView.Width() < nWidth || rcView.Height() < nHeight)
        SetWindowPos(NULL, 0, 0, rc.Width() + std::max(0L, nWidth - rcView.Width()),
            rc.Height() + GetHeaderHeight() + std::max(0L, nHeight - rcView.Height()), nFlags);
    // The picture must be taken while the window is enlarged; the next call gives it back its
    // former size.
    SaveViewImage();
    SetWindowPos(NULL, 0, 0, rcWindow.Width(), rcWindow.Height(), nFlags);
    m_html.MoveScrollBar(0, 0);
}

void CNewsDetailWnd::DropViewImage()
{
    m_viewImage.DeleteObject();
    // A zero width is the sign for PrintTo that there is no picture.
    m_sizeViewImage = CSize(0, 0);
}

void CNewsDetailWnd::SaveViewImage()
{
    // The old bitmap has to go first, as a CBitmap can't take a new handle while it still holds
    // one.
    DropViewImage();
    CRect rcView;
    m_html.GetClientRect(&rcView);
    if (rcView.IsRectEmpty())
        return;
    CClientDC screen(&m_html);
    CDC dc;
    // The bitmap is made to match the screen DC, because a fresh memory DC holds a monochrome
    // bitmap and would yield another one.
    if (!dc.CreateCompatibleDC(&screen) || !m_viewImage.CreateCompatibleBitmap(&screen, rcView.Width(), rcView.Height()))
        return;
    CBitmap* pOld = dc.SelectObject(&m_viewImage);
    m_html.MoveScrollBar(0, 0);
    m_html.Printing(&dc, 1);
    // A bitmap can be selected into one DC at a time, so it is released here for PrintTo to select
    // later.
    dc.SelectObject(pOld);
    // Set last, so that after any early return the size stays zero and PrintTo doesn't use a
    // missing picture.
    m_sizeViewImage = rcView.Size();
}
