#include "pages/dialogs/PageNoHtmlDlg.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/MainWindow.h"
#include "pages/PageNumberTable.h"

namespace {
const UINT kNumberTitle = 44310;
const UINT kNameTitle = 44311;
const UINT kPrintHeader = 47022;
const UINT kPrintFooter = 47023;
const UINT kPrintIcons = 1006;
const UINT kCloseIcons = 51;
const COLORREF kIconMask = RGB(255, 0, 255);
const int kLastNumber = 999;
const int kHtmlOption = 3;
// The size the dialog had when it closed, for the rest of the run.
CSize s_lastSize;

CString EscapeHtml(const CString& strText)
{
    CString strOut = strText;
    strOut.Replace("&", "&amp;");
    strOut.Replace("\"", "&quot;");
    strOut.Replace("<", "&lt;");
    strOut.Replace(">", "&gt;");
    return strOut;
}

CString CellPair(const CPageNumberTable& table, int n, BOOL bTrades)
{
    CString strUrl, strName;
    const BOOL bShown = n <= kLastNumber && (bTrades || !CPageNumberTable::IsReservedNumber(n))
        && table.GetEntry(n, strUrl, strName);
    CString strPair;
    if (n > kLastNumber)
        strPair = "<td>&nbsp;</td><td>&nbsp;</td>";
    else
        strPair.Format("<td>%d</td><td>%s</td>", n, bShown ? static_cast<LPCTSTR>(EscapeHtml(strName)) : "&nbsp;");
    return strPair;
}

CString StyleBlock(const LOGFONT* pFont, int nPixelsPerInch)
{
    if (pFont == NULL || nPixelsPerInch <= 0)
        return CString();
    CString strFamily, strSize;
    strFamily.Format("FONT-FAMILY: %s;\n", pFont->lfFaceName);
    strSize.Format("FONT-SIZE: %ipt;\n", static_cast<int>(-(pFont->lfHeight * 72 / nPixelsPerInch)));
    const CString strRest = " \tFONT-WEIGHT: normal;\n \tLETTER-SPACING: 1px;\n  \tLINE-HEIGHT: 140%;\n \t}\n \t";
    return "<STYLE type=\"text/css\">\n <!--BODY{\n " + strFamily + strSize + strRest + "<!--TABLE{\n" + strFamily + strSize
        + strRest + "--></STYLE>\n";
}
} // namespace

BEGIN_MESSAGE_MAP(CPageNoHtmlDlg, CXTResizeDialog)
    ON_BN_CLICKED(PAGENOHTMLDLG_PRINT, OnPrint)
    ON_BN_CLICKED(PAGENOHTMLDLG_CLOSE, OnClose)
    ON_WM_SIZE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CPageNoHtmlDlg::CPageNoHtmlDlg(CWnd* pParent) : CXTResizeDialog(PAGENOHTMLDLG_IDD, pParent) {}

CString CPageNoHtmlDlg::BuildHtml(const CPageNumberTable& table, const LOGFONT* pFont, int nPixelsPerInch, BOOL bTrades)
{
    CString strTable;
    strTable.Format("<Table width=\"%d%%\" border=\"%d\" cellpadding=2 cellspacing=2>", 100, 1);
    CString strHeader;
    strHeader.Format("<td width=\"%d%%\">%s</td><td width=\"%d%%\">%s</td>", 12,
        static_cast<LPCTSTR>(LoadResString(kNumberTitle)), 24, static_cast<LPCTSTR>(LoadResString(kNameTitle)));
    strTable += "<tr>" + strHeader + strHeader + "</tr>";
    for (int n = 0; n <= kLastNumber; n += 2)
        strTable += "<tr>" + CellPair(table, n, bTrades) + CellPair(table, n + 1, bTrades) + "</tr>";
    strTable += "</Table>";
    return StyleBlock(pFont, nPixelsPerInch) + "<html><body>" + strTable + "</body></html>";
}

BOOL CPageNoHtmlDlg::OnInitDialog()
{
    CXTResizeDialog::OnInitDialog();
    CWnd* pPlace = GetDlgItem(PAGENOHTMLDLG_HTML);
    CRect rect;
    if (pPlace != NULL) {
        pPlace->GetWindowRect(&rect);
        ScreenToClient(&rect);
        pPlace->ShowWindow(SW_HIDE);
    }
    CColorSet* pColors = GetColorSetOf(this);
    if (pPlace == NULL
        || !m_html.Create(rect, this, PAGENOHTMLDLG_HTML + 1, kHtmlOption, pColors != NULL ? pColors->GetStyle() : 0,
            WS_CHILD | WS_VISIBLE))
        return FALSE;
    m_html.SetNoFocus(FALSE);
    m_html.SetNoKeyDown(TRUE);
    m_html.Set3DBorder(TRUE);
    m_html.SetContextMenu(FALSE);
    m_html.SetSelection(FALSE);
    m_html.UseHostUIHander(TRUE);
    if (m_print.SubclassDlgItem(PAGENOHTMLDLG_PRINT, this))
        m_print.SetBitmap(kPrintIcons, 16, 16, 0, kIconMask);
    if (m_close.SubclassDlgItem(PAGENOHTMLDLG_CLOSE, this)) {
        m_close.SetBitmap(kCloseIcons, 16, 16, 1, kIconMask);
        m_close.SetFocus();
    }
    m_html.Navigate("about:blank");
    m_html.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 0));
    m_html.PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(20, 0));
    LOGFONT font = {};
    CFont* pFont = GetFont();
    const BOOL bFont = pFont != NULL && pFont->GetLogFont(&font);
    CClientDC dc(this);
    IAppContext* pApp = GetAppContext();
    m_strHtml = BuildHtml(*GetPageNumberTable(), bFont ? &font : NULL, dc.GetDeviceCaps(LOGPIXELSY),
        pApp != NULL && pApp->GetTradeType() != 0);
    m_html.SetHTML(m_strHtml);
    SetResize(PAGENOHTMLDLG_PRINT, XT_ANCHOR_TOPLEFT, XT_ANCHOR_TOPLEFT);
    SetResize(PAGENOHTMLDLG_CLOSE, XT_ANCHOR_TOPLEFT, XT_ANCHOR_TOPLEFT);
    SetResize(PAGENOHTMLDLG_HTML + 1, XT_ANCHOR_TOPLEFT, XT_ANCHOR_BOTTOMRIGHT);
    if (s_lastSize.cx != 0 && s_lastSize.cy != 0) {
        SetWindowPos(NULL, 0, 0, s_lastSize.cx, s_lastSize.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        CenterWindow();
    }
    return FALSE;
}

void CPageNoHtmlDlg::OnPrint()
{
    CString strCaption;
    if (IMainWindow* pMain = GetMainWindowOf(this))
        pMain->GetFrameWnd()->GetWindowText(strCaption);
    CString strHeader;
    strHeader.Format(LoadResString(kPrintHeader), static_cast<LPCTSTR>(strCaption));
    m_html.SetPrintHeaderFooter(strHeader, LoadResString(kPrintFooter));
    m_html.ExecWB(OLECMDID_PRINT, OLECMDEXECOPT_PROMPTUSER);
}

void CPageNoHtmlDlg::OnClose()
{
    EndDialog(IDCANCEL);
}

void CPageNoHtmlDlg::OnSize(UINT nType, int cx, int cy)
{
    CXTResizeDialog::OnSize(nType, cx, cy);
    Invalidate();
}

void CPageNoHtmlDlg::OnDestroy()
{
    CRect rect;
    GetWindowRect(&rect);
    s_lastSize = rect.Size();
    CXTResizeDialog::OnDestroy();
}
