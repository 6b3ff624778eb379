#include "html/NewsMessageBar.h"

#include "base/TextUtil.h"
#include "base/FontMgr2.h"
#include "base/ModalGuard.h"
#include "html/LoginUserInfo.h"
#include "html/MapiMessage.h"
#include "base/FrameServices.h"
#include "base/MainWindow.h"
#include "html/MuDockFrame.h"
#include "outside/MULog/MULog.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "outside/muUI/MUHtmlCtrl.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "platform/kit/XTPCommandBars.h"
#include "panes/news/NewsHtml.h"
#include "panes/news/NewsList.h"
#include "platform/kernel/AppPaths.h"
#include "platform/mfc/FileDialog.h"
#include "quotedata/StockMgr.h"
#include "quotedata/StockNewsHeadlines.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

const CMULog s_log;
const UINT kHtmlID = 9580;
const UINT kButtonBitmap = 9600;
const int kButtonImage = 16;
const UINT kFirstButtonText = 47349;
const UINT kFilterText = 47348;
const UINT kMailText = 47351;
const UINT kWriteFailedText = 47358;
const int kButtonHeight = 20;
const int kButtonPadding = 32;
const int kColorStyle = 2;
const int kBackSlot = 41;
const int kTextSlot = 21;
const WPARAM kArticleRevised = 20;
const WPARAM kStockArticleRevised = 22;
const int kSymbolTypeKind = 110;
const int kSymbolSubTypeKind = 111;
const char kOwnStyleMark[] = "<DIV id=z-vrn>";
const char kServerMark[] = "[ZUL.HTMLSERVER]";
const UINT kHideInspection = 0x606;

// A title as a file name: the characters no file name may hold go.
CString FileNameOf(CString strTitle)
{
    static const char kRemoved[] = "/ \\:*?\"<>|";
    for (const char* p = kRemoved; *p != '\0'; ++p)
        strTitle.Remove(*p);
    return strTitle.IsEmpty() ? CString("news") : strTitle;
}

// A new file of the user's own under the program folder's Temp: made
// exclusively and for the owner alone, so nothing planted there beforehand is
// written or handed on. Empty when it cannot be made.
std::string WritePrivateCopy(const CString& strTitle, const CString& strText)
{
    const std::string folder = ZulWritableRoot() + "/Temp";
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return std::string();
    std::string path = folder + "/" + FileNameOf(strTitle).GetString() + "-XXXXXX.htm";
    std::vector<char> name(path.begin(), path.end());
    name.push_back('\0');
    const int fd = ::mkstemps(name.data(), 4);
    if (fd < 0)
        return std::string();
    const char* p = strText.GetString();
    size_t nLeft = static_cast<size_t>(strText.GetLength());
    BOOL bWritten = TRUE;
    while (nLeft > 0 && bWritten) {
        const ssize_t n = ::write(fd, p, nLeft);
        bWritten = n > 0;
        if (bWritten) {
            p += n;
            nLeft -= static_cast<size_t>(n);
        }
    }
    ::close(fd);
    if (!bWritten) {
        ::unlink(name.data());
        return std::string();
    }
    return std::string(name.data());
}

CString TrimmedField(const char* psz, size_t nSize)
{
    CString strText = NewsFieldText(psz, nSize);
    strText.TrimRight();
    return strText;
}

} // namespace

BEGIN_MESSAGE_MAP(CNewsMessageBar, CSizingDialogBar)
    ON_COMMAND(CNewsMessageBar::SaveID, OnSaveAs)
    ON_COMMAND(CNewsMessageBar::PrintID, OnPrint)
    ON_COMMAND(CNewsMessageBar::MailID, OnSendMail)
    ON_COMMAND(CNewsMessageBar::CloseID, OnCloseBar)
    ON_MESSAGE(WM_ZUL_QUOTEDATA, OnQuoteData)
    ON_MESSAGE(WM_MUHTML_USER_ACTION, OnUserAction)
    ON_MESSAGE(WM_MUHTML_LINK_CLICK, OnLinkClick)
    ON_MESSAGE(WM_MUHTML_SYMBOL_MENU, OnSymbolMenu)
    ON_MESSAGE(WM_MUHTML_OTHER_NOTICE, OnOtherNotice)
    ON_MESSAGE(kHideInspection, OnIgnored)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CNewsMessageBar::CNewsMessageBar()
    : m_bMailDisabled(FALSE), m_bSaving(FALSE), m_pSaveDlg(NULL), m_headline {}, m_bHeadline(FALSE), m_stockHeadline {}
{
}

CNewsMessageBar::~CNewsMessageBar() {}

BOOL CNewsMessageBar::Create(CFrameWnd* pFrame, UINT nTitleID, UINT nBarID, const CFontSetting& font)
{
    m_font = font;
    CFont* pFont = m_font.GetFontSize() != 0 ? m_font.GetFont(0) : NULL;
    if (!CreateFloatingBar(pFrame, nTitleID, nBarID, pFont, CSize(4, 2), CSize(5, 3)))
        return FALSE;
    m_colors.SetStyle(kColorStyle);
    m_colors.SelectStyle(kColorStyle);
    auto pHtml = std::make_unique<CMUHtmlCtrl>();
    if (!pHtml->Create(CRect(0, 0, 0, 0), this, kHtmlID, 3, m_colors.GetStyle(), WS_CHILD | WS_VISIBLE))
        return FALSE;
    m_pHtml = std::move(pHtml);
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        const UINT nID = SaveID + static_cast<UINT>(i);
        if (!m_buttons[i].Create(LoadResString(kFirstButtonText + static_cast<UINT>(i)), WS_CHILD | WS_VISIBLE | BS_LEFT,
                CRect(0, 0, 0, 0), this, nID))
            return FALSE;
        m_buttons[i].SetBitmap(kButtonBitmap, kButtonImage, kButtonImage, static_cast<int>(i), RGB(192, 192, 192));
        m_buttons[i].SetStyle(MUUI_ICONBUTTON_TEXT, FALSE);
        if (pFont != NULL)
            m_buttons[i].SetFont(pFont, FALSE);
    }
    m_pHtml->SetNoKeyDown(TRUE);
    m_pHtml->SetContextMenu(FALSE);
    m_pHtml->Set3DBorder(TRUE);
    m_pHtml->Navigate("about:blank");
    m_pHtml->SetMustHaveScroll(TRUE, TRUE);
    m_pHtml->UseHostUIHander(TRUE);
    m_pHtml->SetMenuFilter(16);
    m_pHtml->SetbHandleLink(TRUE);
    m_pHtml->SetNoticeParent(TRUE);
    m_pHtml->SetbHandleLB(TRUE);
    // Without a composer on this desktop the mail button is left out.
    m_bMailDisabled = m_mail.Load() != MAPI_SUCCESS;
    ModifyStyleEx(0xFFFFFFFF, WS_EX_TRANSPARENT);
    if (g_pStockMgr != NULL)
        g_pStockMgr->AddNotifyWnd(m_hWnd);
    ResetColors();
    ApplyStyle();
    return TRUE;
}

void CNewsMessageBar::ApplyStyle()
{
    if (m_pHtml == NULL || m_pHtml->GetSafeHwnd() == NULL)
        return;
    const CString strHost = g_pStockMgr != NULL ? g_pStockMgr->GetHtmlHost() : CString();
    const CString strKey = GetLoginUserInfo(LIF_ZNKEY);
    CString strBody;
    m_pHtml->GetHtmlBody(strBody);
    m_pHtml->SetHTML("<html><head>" + CurrentStyleSheet() + "</head>" + strBody + "</html>", TRUE, strHost);
    m_pHtml->SetDomain(strHost);
    // The same header the HTML server's own pages are asked with.
    m_pHtml->SetHeader(strKey.IsEmpty() ? CString() : "ZN-COOKIE: " + strKey + "\r\n");
    m_pHtml->SetScrollBarColor(m_colors.GetStyle());
    m_pHtml->Invalidate();
}

void CNewsMessageBar::ResetColors()
{
    m_colors.SelectStyle(kColorStyle);
    if (m_pHtml != NULL && m_pHtml->GetSafeHwnd() != NULL) {
        m_pHtml->SetScrollBarColor(m_colors.GetStyle());
        m_pHtml->Invalidate();
    }
}

CMUIconButton* CNewsMessageBar::GetButton(UINT nID)
{
    return nID >= SaveID && nID <= CloseID ? &m_buttons[nID - SaveID] : NULL;
}

CString CNewsMessageBar::BuildStyleSheet(COLORREF clrBack, COLORREF clrText, const CString& strFace, int nSize)
{
    CString strRule;
    strRule.Format("BACKGROUND: #%06x;\nCOLOR: #%06x;\nFONT-FAMILY: %s;\nFONT-SIZE: %ipx;\n"
                   "     FONT-WEIGHT: normal;\n     LINE-HEIGHT: 140%%;\n     }\n     ",
        static_cast<unsigned>(clrBack & 0xFFFFFF), static_cast<unsigned>(clrText & 0xFFFFFF), strFace.GetString(), nSize);
    return "<STYLE type=\"text/css\">\n <!--BODY{\n " + strRule + "<!--TABLE{\n" + strRule + "--></STYLE>\n";
}

CString CNewsMessageBar::BuildArticlePage(
    const CString& strSheet, const CString& strLead, const CString& strBody, const CString& strHost)
{
    CString strTrimmedLead = strLead;
    strTrimmedLead.TrimRight();
    const CString strHead = strBody.Find(kOwnStyleMark) >= 0 ? CString() : strSheet;
    CString strPage = "<html><head>" + strHead + "</head>" + strTrimmedLead + (strTrimmedLead.IsEmpty() ? "" : "<br><br>")
        + strBody + "</html>";
    strPage.Replace(kServerMark, strHost);
    return strPage;
}

CString CNewsMessageBar::EnsureExtension(const CString& strPath)
{
    CString strTail = strPath.Right(4);
    strTail.MakeLower();
    return strTail.Find(".htm") >= 0 ? strPath : strPath + ".htm";
}

CString CNewsMessageBar::CurrentStyleSheet()
{
    CFontMgr2* pFonts = GetFontMgr2();
    return BuildStyleSheet(m_colors.GetColor(kBackSlot), m_colors.GetColor(kTextSlot),
        pFonts != NULL ? pFonts->GetDefaultFace() : CString(), m_font.GetFontSize());
}

CString CNewsMessageBar::CurrentTitle() const
{
    return m_bHeadline ? TrimmedField(m_headline.m_szTitle, sizeof(m_headline.m_szTitle)) : m_strStockTitle;
}

void CNewsMessageBar::ReleaseArticle()
{
    m_headline = NewsHeadline {};
    m_bHeadline = FALSE;
    m_strStockTitle.Empty();
    m_stockHeadline = ZNStockNewsHeadline {};
    m_pStockNews.reset();
    m_strLead.Empty();
    m_strArticle.Empty();
}

void CNewsMessageBar::ShowArticle(const CString& strTitle, const CString& strBody, const CString& strLead)
{
    m_pHtml->SetScrollBarColor(m_colors.GetStyle());
    const CString strHost = g_pStockMgr != NULL ? g_pStockMgr->GetHtmlHost() : CString();
    m_strPage = BuildArticlePage(CurrentStyleSheet(), strLead, strBody, strHost);
    m_pHtml->SetHTML(m_strPage);
    CString strCaption = strTitle;
    strCaption.TrimRight();
    // The floating frame takes its caption from the bar.
    SetWindowText(strCaption);
    CMuDockFrame* pDock = GetDockFrame();
    if (pDock != NULL) {
        pDock->SetWindowText(strCaption);
        if (CWnd* pDockBar = pDock->GetDlgItem(AFX_IDW_DOCKBAR_FLOAT))
            pDockBar->SetWindowText(strCaption);
    }
    PlaceDockFrame();
    CFrameWnd* pOwner = m_pDockSite;
    if (pOwner == NULL)
        return;
    pOwner->ShowControlBar(this, TRUE, FALSE);
    pOwner->RecalcLayout();
    CRect rcClient;
    GetClientRect(&rcClient);
    LayoutControls(rcClient.Width(), rcClient.Height());
    m_pHtml->SetFocus();
}

void CNewsMessageBar::PlaceDockFrame()
{
    CMuDockFrame* pDock = GetDockFrame();
    CFrameWnd* pOwner = m_pDockSite;
    if (pDock == NULL || pOwner == NULL)
        return;
    const UINT nFlags = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW;
    if (!pDock->IsWindowVisible()) {
        CRect rcOwner;
        pOwner->GetWindowRect(&rcOwner);
        pDock->SetWindowPos(NULL, rcOwner.left + rcOwner.Width() / 10, rcOwner.top + rcOwner.Height() / 4, 0, 0, nFlags);
    }
    IFrameServices* pMgr = GetFrameServices();
    if (pMgr == NULL || pMgr->GetDisplayMode() != 1)
        return;
    // The main window is hidden behind the mini-mode window.
    pDock->SetWindowPos(NULL, ::GetSystemMetrics(SM_CXVIRTUALSCREEN) / 10, ::GetSystemMetrics(SM_CYVIRTUALSCREEN) / 4,
        0, 0, nFlags);
    if (!pDock->IsWindowEnabled())
        pDock->EnableWindow(TRUE);
}

BOOL CNewsMessageBar::LoadNewsArticle()
{
    char* pText = NULL;
    int nLength = 0;
    m_strArticle.Empty();
    if (g_pStockMgr != NULL && g_pStockMgr->GetNewsDetail(&m_headline, &pText, &nLength) && pText != NULL)
        m_strArticle = CString(pText, nLength);
    ZNFreeBuffer(pText);
    CString strBody = m_strArticle;
    strBody.Trim();
    ShowArticle(CurrentTitle(), strBody, m_strLead);
    return TRUE;
}

BOOL CNewsMessageBar::ShowNews(CNewsList* pList, int nIndex)
{
    const CNewsItem* pItem = pList != NULL ? pList->GetItem(nIndex) : NULL;
    if (pItem == NULL || m_pHtml == NULL)
        return FALSE;
    return ShowNewsItem(pItem->m_headline, BuildNewsSymbolLinks(pItem->m_strSymbols));
}

BOOL CNewsMessageBar::ShowNewsItem(const NewsHeadline& headline, const CString& strLinks)
{
    if (m_pHtml == NULL)
        return FALSE;
    ReleaseArticle();
    m_headline = headline;
    m_bHeadline = TRUE;
    m_strLead = strLinks;
    return LoadNewsArticle();
}

BOOL CNewsMessageBar::ShowNewsText(const CString& strText)
{
    if (m_pHtml == NULL)
        return FALSE;
    ReleaseArticle();
    m_strArticle = strText;
    ShowArticle(CString(), NewsHtmlEscape(strText), CString());
    return TRUE;
}

BOOL CNewsMessageBar::ShowStockNews(const void* pRecord)
{
    if (pRecord == NULL || m_pHtml == NULL || g_pStockMgr == NULL)
        return FALSE;
    ZNStockNewsHeadline headline;
    memcpy(&headline, pRecord, sizeof(headline));
    const CString strSymbol = NewsFieldText(headline.m_szKey, sizeof(headline.m_szKey));
    const CString strDate = NewsFieldText(headline.m_szText2, sizeof(headline.m_szText2));
    CStockNewsHeadlines* pMade = NULL;
    if (!g_pStockMgr->CreateStockNewsHeadlines(strSymbol, strDate, 1, &pMade))
        return FALSE;
    std::unique_ptr<CStockNewsHeadlines> pDay(pMade);
    if (pDay->FindHeadline(&headline) < 0)
        return FALSE;
    ReleaseArticle();
    m_stockHeadline = headline;
    m_pStockNews = std::move(pDay);
    m_strStockTitle = TrimmedField(headline.m_szTitle, sizeof(headline.m_szTitle));
    return LoadStockNewsArticle();
}

BOOL CNewsMessageBar::LoadStockNewsArticle()
{
    m_strArticle.Empty();
    if (m_pStockNews == NULL)
        return FALSE;
    char* pText = NULL;
    int nLength = 0;
    if (!m_pStockNews->GetDetail(m_pStockNews->FindHeadline(&m_stockHeadline), &pText, &nLength))
        return FALSE;
    m_strArticle = CString(pText != NULL ? pText : "", pText != NULL ? nLength : 0);
    ZNFreeBuffer(pText);
    CString strBody = m_strArticle;
    strBody.Trim();
    ShowArticle(m_strStockTitle,
        strBody, BuildNewsSymbolLinks(NewsFieldText(m_stockHeadline.m_szKey, sizeof(m_stockHeadline.m_szKey))));
    return TRUE;
}

void CNewsMessageBar::LayoutControls(int cx, int cy)
{
    int nWidth = 0;
    if (m_buttons[0].GetSafeHwnd() != NULL) {
        CClientDC dc(this);
        CFont* pOld = dc.SelectObject(m_buttons[0].GetFont());
        nWidth = dc.GetTextExtent(LoadResString(kMailText)).cx + kButtonPadding;
        dc.SelectObject(pOld);
    }
    int x = 0;
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        CButton& button = m_buttons[i];
        if (button.GetSafeHwnd() == NULL)
            continue;
        const BOOL bSkipped = m_bMailDisabled && SaveID + i == MailID;
        button.EnableWindow(!bSkipped);
        button.ShowWindow(bSkipped ? SW_HIDE : SW_SHOW);
        if (bSkipped)
            continue;
        button.MoveWindow(x, 0, nWidth, kButtonHeight);
        x += nWidth;
    }
    if (m_pHtml != NULL && m_pHtml->GetSafeHwnd() != NULL)
        m_pHtml->MoveWindow(0, kButtonHeight, std::max(0, cx), std::max(0, cy - kButtonHeight));
}

CSize CNewsMessageBar::CalcDynamicLayout(int nLength, DWORD dwMode)
{
    if ((dwMode & (LM_HORZDOCK | LM_VERTDOCK)) != 0)
        return CalcSizingLayout(nLength, dwMode);
    if ((dwMode & LM_MRUWIDTH) != 0)
        LayoutControls(m_sizeFloating.cx, m_sizeFloating.cy);
    return m_sizeFloating;
}

INT_PTR CNewsMessageBar::DoModalFileDialog(CFileDialog* pDlg)
{
    m_pSaveDlg = pDlg;
    const INT_PTR nResult = pDlg->DoModal();
    m_pSaveDlg = NULL;
    return nResult;
}

void CNewsMessageBar::OnSaveAs()
{
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(this))
        return;
    m_bSaving = TRUE;
    const CString strFilter = LoadResString(kFilterText) + " (*.htm)|*.htm||";
    CFileDialog dlg(FALSE, "htm", NULL, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, strFilter, m_pDockSite);
    if (DoModalFileDialog(&dlg) == IDOK) {
        const CString strPath = EnsureExtension(dlg.GetPathName());
        CFile file;
        if (!file.Open(strPath, CFile::modeCreate | CFile::modeWrite | CFile::typeText)) {
            s_log(MULOG_LEVEL_ERROR).Write("CNewsMessageBar::OnSaveAs() - %s cannot be created", strPath.GetString());
            AfxMessageBox(LoadResString(kWriteFailedText) + "\n" + strPath, MB_OK | MB_ICONERROR);
        } else {
            if (!m_strArticle.IsEmpty())
                file.Write(m_strArticle.GetString(), static_cast<UINT>(m_strArticle.GetLength()));
            file.Close();
        }
    }
    m_bSaving = FALSE;
}

void CNewsMessageBar::OnPrint()
{
    if (m_pHtml != NULL)
        m_pHtml->ExecWB(OLECMDID_PRINT, OLECMDEXECOPT_DONTPROMPTUSER);
}

void CNewsMessageBar::OnSendMail()
{
    if (m_bMailDisabled)
        return;
    const CString strTitle = CurrentTitle();
    const std::string path = WritePrivateCopy(strTitle, m_strArticle);
    if (path.empty()) {
        s_log(MULOG_LEVEL_ERROR).Write("CNewsMessageBar::OnSendMail() - the article's copy cannot be made");
        AfxMessageBox(LoadResString(kWriteFailedText), MB_OK | MB_ICONERROR);
        return;
    }
    const size_t nSlash = path.rfind('/');
    CMapiMessage message;
    if (!strTitle.IsEmpty())
        message.SetSubject(strTitle);
    message.SetAttachment(path.substr(0, nSlash + 1).c_str(), path.substr(nSlash + 1).c_str());
    HWND hOwner = m_pDockSite != NULL ? m_pDockSite->GetSafeHwnd() : NULL;
    LHANDLE hSession = 0;
    m_mail.Logon(hOwner, &hSession);
    m_mail.SendMail(hSession, hOwner, &message);
    m_mail.Logoff(hSession, hOwner);
    ::unlink(path.c_str());
}

void CNewsMessageBar::OnCloseBar()
{
    if (m_pSaveDlg != NULL && m_pSaveDlg->GetSafeHwnd() != NULL) {
        CWnd* pDialog = m_pSaveDlg->GetParent();
        (pDialog != NULL ? pDialog : m_pSaveDlg)->SendMessage(WM_COMMAND, IDCANCEL);
    }
    if (CMuDockFrame* pFrame = GetDockFrame())
        pFrame->SendMessage(WM_CLOSE);
}

LRESULT CNewsMessageBar::OnQuoteData(WPARAM wParam, LPARAM lParam)
{
    if (wParam == kStockArticleRevised && lParam != 0 && m_pStockNews != NULL
        && m_pStockNews->Matches(m_pStockNews->FindHeadline(&m_stockHeadline), reinterpret_cast<const void*>(lParam)))
        LoadStockNewsArticle();
    if (wParam != kArticleRevised || lParam == 0 || !m_bHeadline)
        return 0;
    const auto* pNotify = reinterpret_cast<const NewsNotifyRecord*>(lParam);
    if (strncmp(pNotify->m_szProvider, m_headline.m_szProvider, sizeof(pNotify->m_szProvider)) == 0
        && strncmp(pNotify->m_szDate, m_headline.m_szDate, sizeof(pNotify->m_szDate)) == 0
        && pNotify->m_nStart == m_headline.m_nSerial)
        LoadNewsArticle();
    return 0;
}

LRESULT CNewsMessageBar::OnUserAction(WPARAM, LPARAM)
{
    if (m_pHtml != NULL)
        m_pHtml->SetFocus();
    return 1;
}

LRESULT CNewsMessageBar::OnLinkClick(WPARAM wParam, LPARAM)
{
    const CString strText = wParam != 0 ? CString(reinterpret_cast<LPCTSTR>(wParam)) : CString();
    IMainWindow* pMain = GetMainWindowOf(this);
    if (strText.IsEmpty() || pMain == NULL)
        return 1;
    const CString strSymbol = NewsLinkSymbol(strText);
    if (!strSymbol.IsEmpty())
        pMain->OpenSymbol(strSymbol, FALSE);
    return 1;
}

LRESULT CNewsMessageBar::OnSymbolMenu(WPARAM wParam, LPARAM)
{
    const CString strText = wParam != 0 ? CString(reinterpret_cast<LPCTSTR>(wParam)) : CString();
    IMainWindow* pMain = GetMainWindowOf(this);
    if (strText.IsEmpty() || pMain == NULL || g_pStockMgr == NULL)
        return 1;
    // A symbol's link names it with its code, a bare code being the one of
    // the user's default exchange.
    const CString strLinked = NewsLinkSymbol(strText);
    const CString strSymbol = strLinked.IsEmpty() ? strText : strLinked;
    int nType = 0;
    long lSubType = 0;
    if (!g_pStockMgr->LookUpSymbolInt(kSymbolTypeKind, strSymbol, "", nType)
        || !g_pStockMgr->LookUpSymbolValue(kSymbolSubTypeKind, strSymbol, "", lSubType))
        return 1;
    std::unique_ptr<CMenu> pMenu(pMain->BuildSymbolPopupMenu(nType, static_cast<int>(lSubType), strSymbol));
    if (pMenu == NULL)
        return 1;
    pMain->SetMenuSymbol(strSymbol);
    CPoint point;
    ::GetCursorPos(&point);
    CXTPCommandBars::TrackPopupMenu(pMenu.get(), TPM_RIGHTBUTTON, point.x, point.y, pMain->GetFrameWnd());
    return 1;
}

LRESULT CNewsMessageBar::OnOtherNotice(WPARAM wParam, LPARAM)
{
    if (IMainWindow* pMain = GetMainWindowOf(this))
        pMain->GetFrameWnd()->SendMessage(WM_MUHTML_OTHER_NOTICE, wParam, 0);
    return 0;
}

LRESULT CNewsMessageBar::OnIgnored(WPARAM, LPARAM)
{
    return 0;
}

void CNewsMessageBar::OnDestroy()
{
    m_mail.Unload();
    if (g_pStockMgr != NULL)
        g_pStockMgr->RemoveNotifyWnd(m_hWnd);
    CSizingDialogBar::OnDestroy();
}
