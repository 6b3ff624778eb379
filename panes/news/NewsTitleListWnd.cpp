/*
 * Ties the headline list to its news pane: clicks and selection moves become article openings, and
 * the same rows are written as HTML or printed. The pane, its news list and its settings are
 * looked up through the parent windows on each use, so a lookup can give NULL and callers test it.
 * AfterNavigate keeps an open article view on the selected headline.
 */
#include "panes/news/NewsTitleListWnd.h"

#include "panes/ModeData.h"
#include "panes/news/NewsHtml.h"
#include "panes/news/NewsList.h"
#include "panes/news/NewsModeData.h"
#include "panes/news/NewsPaneWnd.h"
#include "panes/news/NewsTitleWnd.h"
#include "base/FontMgr2.h"
#include "base/FontRef.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CNewsTitleListWnd, CNewsListWndBase)
    ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

namespace {

const int kPrintLineGap = 8;

// Puts the source's characters at the given positions and leaves the rest of the template: "0930"
// in "--:--" gives "09:30", and "09" gives "09:--". The positions must lie inside the template.
CString FillTemplate(const char* pszTemplate, const CString& strSource, const int* pPositions, int nCount)
{
    CString strText = pszTemplate;
    for (int i = 0; i < nCount && i < strSource.GetLength(); ++i)
        strText.SetAt(pPositions[i], strSource[i]);
    return strText;
}

} // namespace

// Relies on the nesting list, title window, split window, pane; another parent along the way gives
// NULL.
CNewsPaneWnd* CNewsTitleListWnd::GetPane()
{
    CWnd* pTitle = GetParent();
    CWnd* pSplit = pTitle != NULL ? pTitle->GetParent() : NULL;
    return dynamic_cast<CNewsPaneWnd*>(pSplit != NULL ? pSplit->GetParent() : NULL);
}

CNewsTitleWnd* CNewsTitleListWnd::GetTitleWnd()
{
    return dynamic_cast<CNewsTitleWnd*>(GetParent());
}

CNewsList* CNewsTitleListWnd::GetNewsList()
{
    CNewsPaneWnd* pPane = GetPane();
    return pPane != NULL ? pPane->GetNewsList() : NULL;
}

CNewsModeData* CNewsTitleListWnd::GetModeData()
{
    CNewsPaneWnd* pPane = GetPane();
    return pPane != NULL ? pPane->GetNewsModeData() : NULL;
}

CModeData* CNewsTitleListWnd::GetSettings()
{
    return GetModeData();
}

int CNewsTitleListWnd::StripeColorOf(int nIndex)
{
    CNewsList* pList = GetNewsList();
    const CNewsItem* pItem = pList != NULL ? pList->GetItem(nIndex) : NULL;
    // A row past the last headline has no stripe of its own, so the index decides.
    if (pItem == NULL)
        return nIndex % 2 == 0 ? 58 : 59;
    return pItem->m_nStripe == 1 ? 58 : 59;
}

BOOL CNewsTitleListWnd::DrawsMarker()
{
    return !IsBorderlessFullScreenOf(this);
}

void CNewsTitleListWnd::OnHeadlineClicked(int nIndex)
{
    CNewsModeData* pData = GetModeData();
    CNewsPaneWnd* pPane = GetPane();
    if (pData == NULL)
        return;
    if (pData->GetType() == 1) {
        OpenInPopup(nIndex);
    } else if (pData->GetType() == 2 && pPane != NULL) {
        // The article view is switched on before it is given the headline.
        pPane->SetShowDetailWnd(TRUE);
        pPane->ShowNewsInDetail(nIndex, TRUE);
        RememberSelection();
    }
}

void CNewsTitleListWnd::AfterClick()
{
    CNewsPaneWnd* pPane = GetPane();
    if (pPane == NULL)
        return;
    pPane->SetPageModified(2);
    CNewsModeData* pData = GetModeData();
    if (GetTitleWnd() != NULL && pData != NULL && pData->GetType() == 2) {
        GetTitleWnd()->SetFocus();
        pPane->SetDetailHeaderActive(FALSE);
    }
}

void CNewsTitleListWnd::AfterNavigate(int nCommand, int nOldSel)
{
    CNewsModeData* pData = GetModeData();
    CNewsPaneWnd* pPane = GetPane();
    // These commands can move the selection, and the article follows when it is showing and the
    // selection did change. The scroll bar's line and page steps (7, 8, 3 and 4) are left out, so
    // they do not change the article.
    const BOOL bMoves = nCommand == 1 || nCommand == 2 || nCommand == 5 || nCommand == 6 || nCommand == 9
        || nCommand == 11;
    if (bMoves && pData != NULL && pPane != NULL && pData->GetType() == 2 && m_nSelected != nOldSel
        && pData->m_nShowDetailWnd != 0)
        pPane->ShowNewsInDetail(m_nSelected, FALSE);
}

void CNewsTitleListWnd::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CNewsList* pList = GetNewsList();
    CNewsModeData* pData = GetModeData();
    CNewsPaneWnd* pPane = GetPane();
    const int r = HitTestRow(point);
    if (GetTitleWnd() != NULL && r >= 0) {
        NewsHeadline headline;
        // The second click closes the article just when it lands on the remembered headline. The
        // serial is compared, not the row, as new headlines may shift the rows between the clicks.
        if (pList != NULL && pData != NULL && pPane != NULL && pList->GetHeadline(m_nTop + r, &headline)
            && headline.m_nSerial == m_remSelected.m_nSerial && pData->m_nShowDetailWnd != 0) {
            if (pData->GetType() == 2)
                pPane->SetShowDetailWnd(FALSE);
            pPane->SetPageModified(2);
        }
        GetTitleWnd()->SetFocus();
    }
    CNewsListWndBase::OnLButtonUp(nFlags, point);
}

void CNewsTitleListWnd::AppendRowHtml(int nRow, CString& strHtml)
{
    NewsHeadline headline;
    CNewsList* pList = GetNewsList();
    if (pList == NULL || !pList->GetHeadline(m_nTop + nRow, &headline))
        return;
    static const int kDate[] = {0, 1, 3, 4};
    static const int kTime[] = {0, 1, 3, 4};
    // The four year digits are dropped: 20240315 leaves 0315, shown as 03/15.
    const CString strDate = NewsFieldText(headline.m_szDate, sizeof(headline.m_szDate)).Mid(4);
    const CString strTime = NewsFieldText(headline.m_szTime, sizeof(headline.m_szTime));
    CString strTitle = NewsFieldText(headline.m_szTitle, sizeof(headline.m_szTitle));
    strTitle.TrimRight();
    strHtml += "<tr><td>";
    strHtml += m_nTop + nRow == m_nSelected ? "&gt&gt" : "&nbsp";
    strHtml += "</td><td>" + FillTemplate("--/--", strDate, kDate, 4) + "</td><td>"
        + FillTemplate("--:--", strTime, kTime, 4) + "</td><td>" + NewsHtmlEscape(strTitle) + "</td></tr>";
}

int CNewsTitleListWnd::AppendRowsHtml(CString& strHtml)
{
    // RowFromY(0) is the visible row count. Rows past the last headline add no HTML but are still
    // counted in the result.
    const int nRows = RowFromY(0);
    for (int r = 0; r < nRows; ++r)
        AppendRowHtml(r, strHtml);
    return nRows;
}

void CNewsTitleListWnd::PrintRows(CDC* pDC, int nScale, const CRect& rcPrint, const CRect& rcClient)
{
    CNewsList* pList = GetNewsList();
    CFontRef* pFontRef = NULL;
    CFontMgr2* pFonts = GetFontMgr2();
    CFont* pFont = pFonts != NULL && pFonts->GetDefaultFontRef(0, &pFontRef) && pFontRef != NULL
        ? pFontRef->GetFont()
        : NULL;
    if (pDC == NULL || pList == NULL || pFont == NULL || nScale <= 0 || GetColumnCount() < 3)
        return;
    // Rows are laid out in unscaled units, so the paper's height is divided by the scale: 3000 at
    // a scale of 5 gives 600.
    const int nLimit = rcPrint.Height() / nScale;
    CRect rcBack(rcClient);
    rcBack.bottom = nLimit;
    DrawBackground(pDC, &rcBack);
    CFont* pOld = pDC->SelectObject(pFont);
    TEXTMETRIC tm;
    pDC->GetTextMetrics(&tm);
    const int nLine = tm.tmHeight + kPrintLineGap;
    const int nMarkerRight = GetColumnRect(0).right;
    const CRect rcTimeCol = GetColumnRect(1);
    const CRect rcTitleCol = GetColumnRect(2);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(GetColor(21, RGB(192, 192, 192)));
    static const int kTime[] = {0, 1, 3, 4, 6, 7};
    int y = 0;
    for (int i = m_nTop; i < pList->GetCount() && y < nLimit; ++i) {
        NewsHeadline headline;
        pList->GetHeadline(i, &headline);
        CString strTitle = NewsFieldText(headline.m_szTitle, sizeof(headline.m_szTitle));
        strTitle.TrimRight();
        CRect rcCalc(0, 0, 0, 0);
        // DT_CALCRECT measures and draws nothing; DT_NOPREFIX keeps an ampersand in a title as
        // text.
        pDC->DrawText(strTitle, &rcCalc, DT_SINGLELINE | DT_CALCRECT | DT_NOPREFIX);
        const int nTitleWidth = rcTitleCol.Width();
        // Rounded up to whole lines: a title 250 wide in a column of 100 takes (250 + 99) / 100 =
        // 3. A column without width counts as one line, which avoids a division by zero.
        const int nLines = nTitleWidth > 0 ? std::max(1, (rcCalc.Width() + nTitleWidth - 1) / nTitleWidth) : 1;
        if (i == m_nSelected)
            pDC->DrawText(">>", CRect(0, y, nMarkerRight, y + nLine), DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
        const CString strTime = FillTemplate(
            "--:--:--", NewsFieldText(headline.m_szTime, sizeof(headline.m_szTime)), kTime, 6);
        CRect rcTime(rcTimeCol.left, y, rcTimeCol.right, y + nLine);
        pDC->DrawText(strTime, &rcTime, DT_WORDBREAK | DT_VCENTER);
        CRect rcTitle(rcTitleCol.left, y, rcTitleCol.right, y + GetRowHeight() * nLines);
        pDC->DrawText(strTitle, &rcTitle, DT_WORDBREAK | DT_VCENTER | DT_NOPREFIX);
        // A wrapped title pushes the next row down by all its lines.
        y += nLine * nLines;
    }
    pDC->SelectObject(pOld);
}
