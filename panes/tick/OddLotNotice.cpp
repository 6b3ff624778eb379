/*
 * Replaces a window's content with one centred line of text naming the current subchart. The two
 * public functions differ only in how they build the text, one through a format string and one by
 * appending a fixed ending; both then hand it to the same drawing helper.
 */
#include "panes/tick/OddLotNotice.h"

#include "base/ColorSet.h"
#include "panes/tick/TickChildWnd.h"
#include "panes/tick/TickModeData.h"

namespace {

const int kColorBackground = 20;
const int kColorNotice = 21;
const UINT kNoticeString = 62907;
const UINT kClosedString = 64701;
const UINT kSubchartString = 39050;

CString SubchartName(CTickModeData* pData)
{
    CString strName;
    // The names are consecutive string resources, so subchart 2 reads string 39052.
    strName.LoadString(kSubchartString + static_cast<UINT>(pData->GetSubchart()));
    return strName;
}

void DrawNoticeText(CTickChildWnd* pWnd, CDC* pDC, CTickModeData* pData, const CString& strText)
{
    CColorSet* pColors = pWnd->GetColorSet();
    CRect rc;
    pWnd->GetClientRect(&rc);
    pDC->FillSolidRect(&rc, pColors->GetColor(kColorBackground));
    // Without a font the context keeps its own, and the NULL in pOld skips the restore below.
    CFont* pOld = pData->GetFont(0) != NULL ? pDC->SelectObject(pData->GetFont(0)) : NULL;
    const COLORREF crOld = pDC->SetTextColor(pColors->GetColor(kColorNotice));
    const int nMode = pDC->SetBkMode(TRANSPARENT);
    // DT_VCENTER takes effect only together with DT_SINGLELINE; a text wider than the window ends
    // in an ellipsis.
    pDC->DrawText(strText, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    pDC->SetBkMode(nMode);
    pDC->SetTextColor(crOld);
    if (pOld != NULL)
        pDC->SelectObject(pOld);
}

} // namespace

void DrawOddLotNotice(CTickChildWnd* pWnd, CDC* pDC, CTickModeData* pData)
{
    CString strFormat;
    strFormat.LoadString(kNoticeString);
    CString strText;
    strText.Format(strFormat, SubchartName(pData).GetString());
    DrawNoticeText(pWnd, pDC, pData, strText);
}

void DrawOddLotClosedNotice(CTickChildWnd* pWnd, CDC* pDC, CTickModeData* pData)
{
    CString strClosed;
    strClosed.LoadString(kClosedString);
    DrawNoticeText(pWnd, pDC, pData, SubchartName(pData) + strClosed);
}
