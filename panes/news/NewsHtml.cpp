/*
 * Displays a news article and converts between symbols and the links on its page. The base class
 * lays out and paints the page, asking the overrides here for the style sheet and background,
 * which SetPageStyle stores beforehand. BuildNewsSymbolLinks and NewsLinkSymbol are a pair: the
 * first writes a symbol into a link's text, the second reads it back from there.
 */
#include "panes/news/NewsHtml.h"

#include "base/TextUtil.h"
#include "base/SymbolInput.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "outside/muSymbol/muSymbolConstants.h"
#include "panes/news/NewsPaneWnd.h"
#include "platform/core/MarkupText.h"
#include "quotedata/StockMgr.h"

IMPLEMENT_DYNCREATE(CNewsHtml, CMUHtmlCtrl)

BEGIN_MESSAGE_MAP(CNewsHtml, CMUHtmlCtrl)
    ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {

const UINT kSymbolsPrefix = 62635;

} // namespace

BOOL CNewsHtml::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CLIPCHILDREN;
    return CMUHtmlCtrl::PreCreateWindow(cs);
}

void CNewsHtml::OnPaint()
{
    if (!GetHTML().IsEmpty()) {
        CMUHtmlCtrl::OnPaint();
        return;
    }
    // The paint DC is made on this branch only. Creating it validates the update region, which
    // would leave the base class nothing to paint.
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    CColorSet* pColors = GetColorSetOf(this);
    dc.FillSolidRect(&rc, pColors != NULL ? pColors->GetColor(20) : RGB(0, 0, 0));
}

// Only stores the values. Empty rules hand both the style sheet and the background back to the
// base class, whatever colour was given.
void CNewsHtml::SetPageStyle(const CString& strRules, COLORREF crPage)
{
    m_strRules = strRules;
    m_crPage = crPage;
}

CString CNewsHtml::GetDefaultStyleSheet()
{
    if (m_strRules.IsEmpty())
        return CMUHtmlCtrl::GetDefaultStyleSheet();
    // CSS names know no case, but the engine matches a sheet of its own
    // only in lower case.
    CString strRules = m_strRules;
    strRules.MakeLower();
    return strRules;
}

COLORREF CNewsHtml::GetPageBackColor()
{
    return m_strRules.IsEmpty() ? CMUHtmlCtrl::GetPageBackColor() : m_crPage;
}

BOOL CNewsHtml::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE) {
        // The pane is three levels up: article window, splitter, pane. A missing window at any
        // step ends in a NULL cast, and Escape is still consumed.
        CWnd* pDetail = GetParent();
        CWnd* pSplit = pDetail != NULL ? pDetail->GetParent() : NULL;
        if (auto* pPane = dynamic_cast<CNewsPaneWnd*>(pSplit != NULL ? pSplit->GetParent() : NULL)) {
            pPane->FocusChild(1);
            pPane->SetShowDetailWnd(TRUE);
        }
        return TRUE;
    }
    if (pMsg->message == WM_LBUTTONDOWN && GetParent() != NULL)
        GetParent()->PostMessage(WM_LBUTTONDOWN, 0, pMsg->lParam);
    return CMUHtmlCtrl::PreTranslateMessage(pMsg);
}

void CNewsHtml::ScrollLineDown()
{
    SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
}

void CNewsHtml::ScrollLineUp()
{
    SendMessage(WM_VSCROLL, SB_LINEUP, 0);
}

void CNewsHtml::ScrollPageDown()
{
    SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
}

void CNewsHtml::ScrollPageUp()
{
    SendMessage(WM_VSCROLL, SB_PAGEUP, 0);
}

CString NewsHtmlEscape(const CString& strText)
{
    return EscapeMarkupText(strText);
}

CString BuildNewsSymbolLinks(const CString& strSymbols)
{
    CString strLinks;
    int nStart = 0;
    // For "A,B" the passes start at 0 and 2, and the next start, 4, lies past the length 3 and
    // ends the loop. The empty test is needed because an empty text would otherwise get one pass
    // at 0.
    while (!strSymbols.IsEmpty() && nStart <= strSymbols.GetLength()) {
        int nEnd = strSymbols.Find(',', nStart);
        if (nEnd < 0)
            nEnd = strSymbols.GetLength();
        const CString strCode = strSymbols.Mid(nStart, nEnd - nStart);
        // Every link has the same target, so the symbol can be told only from the link's text.
        if (IsKnownSymbol(g_pStockMgr, strCode))
            strLinks += "<a href=KWEvent>" + NewsHtmlEscape(GetSymbolDisplayName(strCode, "", TRUE)) + "</a> ";
        nStart = nEnd + 1;
    }
    return strLinks.IsEmpty() ? strLinks : LoadResString(kSymbolsPrefix) + strLinks;
}

CString NewsLinkSymbol(const CString& strText)
{
    CString strCode = strText;
    // The last brackets count, because a name may have its own: "ABC (Holdings) (XYZ)" gives XYZ.
    // Without a proper pair the whole text is tried.
    const int nOpen = strText.ReverseFind('(');
    const int nClose = strText.ReverseFind(')');
    if (nOpen >= 0 && nClose > nOpen)
        strCode = strText.Mid(nOpen + 1, nClose - nOpen - 1);
    strCode.Trim();
    if (strCode.IsEmpty() || g_pStockMgr == NULL)
        return CString();
    CString strSymbol;
    return g_pStockMgr->LookUpSymbolString(MU_LOOKUP_SYMBOLID, strCode, "", strSymbol) ? strSymbol : CString();
}
