#include "panes/tick/OddLotNotice.h"

#include "app/util/ColorSet.h"
#include "panes/tick/TickChildWnd.h"
#include "panes/tick/TickModeData.h"

namespace {

const int kColorBackground = 20;
const int kColorNotice = 21;
const UINT kNoticeString = 62907;
const UINT kSubchartString = 39050;

} // namespace

void DrawOddLotNotice(CTickChildWnd* pWnd, CDC* pDC, CTickModeData* pData)
{
    CColorSet* pColors = pWnd->GetColorSet();
    CRect rc;
    pWnd->GetClientRect(&rc);
    pDC->FillSolidRect(&rc, pColors->GetColor(kColorBackground));
    CString strFormat;
    strFormat.LoadString(kNoticeString);
    CString strName;
    strName.LoadString(kSubchartString + static_cast<UINT>(pData->GetSubchart()));
    CString strText;
    strText.Format(strFormat, strName.GetString());
    CFont* pOld = pData->GetFont(0) != NULL ? pDC->SelectObject(pData->GetFont(0)) : NULL;
    const COLORREF crOld = pDC->SetTextColor(pColors->GetColor(kColorNotice));
    const int nMode = pDC->SetBkMode(TRANSPARENT);
    pDC->DrawText(strText, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    pDC->SetBkMode(nMode);
    pDC->SetTextColor(crOld);
    if (pOld != NULL)
        pDC->SelectObject(pOld);
}
