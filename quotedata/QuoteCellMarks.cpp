#include "quotedata/QuoteCellMarks.h"

#include "app/util/SysParam.h"
#include "outside/muGraphic/DrawFunc.h"
#include "outside/muUtil/ExchAuthUtil.h"

#include <algorithm>

namespace {

constexpr int kTradeSideKind = 228;

BOOL ShowsSimulated()
{
    CSysParam* pParam = GetSysParam();
    return pParam != NULL && pParam->GetShowSimQuote();
}

BOOL IsFlagged(int nFlag)
{
    return nFlag == '1' || nFlag == '2';
}

// The mark whose width the area takes.
CString MeasuredMark(const CPriceMarkArgs& a, BOOL bEod, BOOL bDelay, BOOL bClosed)
{
    if (a.bMarkFlag && (a.nState == '4' || a.nState == '6' || a.nState == '8') && a.nFieldKind != kTradeSideKind)
        return "*";
    if (a.bMarkFlag && (a.nState == '5' || a.nState == '9'))
        return "#";
    if (bEod)
        return "e";
    if (bDelay)
        return "d";
    if (bClosed)
        return "c";
    return a.nFieldKind != kTradeSideKind || !IsFlagged(a.nFlag) ? "s" : "*";
}

} // namespace

CRect DrawPriceMark(const CPriceMarkArgs& a)
{
    CDC* pDC = a.pDC;
    if (pDC == NULL)
        return a.rect;
    CFont* pOld = a.pFont != NULL ? pDC->SelectObject(a.pFont) : NULL;
    const BOOL bEod = CExchAuthUtil::IsEOD(a.nExchID, a.nAuth);
    const BOOL bDelay = !bEod && CExchAuthUtil::IsDelay(a.nExchID, a.nAuth).first;
    const BOOL bClosed = !bEod && !bDelay && CExchAuthUtil::IsTWClose(a.nExchID, a.nAuth);
    const int nMark = pDC->GetTextExtent(MeasuredMark(a, bEod, bDelay, bClosed)).cx;
    CRect rc = a.rect;
    rc.right -= 1;
    CRect rcMark(rc.right - nMark, rc.top, rc.right, rc.bottom);
    if (rcMark.left < rc.left) {
        if (pOld != NULL)
            pDC->SelectObject(pOld);
        return a.rect;
    }
    rc.right = rcMark.left;
    // The arrow is filled, so only a letter's mark needs the text state.
    auto text = [&](LPCTSTR lpszMark, COLORREF cr) {
        const COLORREF crOldText = pDC->SetTextColor(cr);
        const int nOldMode = pDC->SetBkMode(TRANSPARENT);
        pDC->DrawText(lpszMark, &rcMark, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        pDC->SetBkMode(nOldMode);
        pDC->SetTextColor(crOldText);
    };
    const BOOL bSimulated = a.nState == '6' || a.nState == '3';
    if (bEod) {
        text("e", a.crEndOfDay);
    } else if (bDelay) {
        text("d", a.crDelayed);
    } else if (bClosed) {
        text("c", a.crClosed);
    } else if (a.bMarkFlag && a.nFieldKind != kTradeSideKind
               && (a.nState == '4' || a.nState == '7' || a.nState == '8' || (bSimulated && ShowsSimulated()))) {
        text("*", a.crStar);
    } else if (a.nFieldKind == kTradeSideKind && IsFlagged(a.nFlag)) {
        text("*", a.crStar);
    } else if (a.nState == '1') {
        text("s", a.crNormal);
    } else if (a.nState == '2') {
        text("!", a.crWarning);
    } else if (a.nState != '5' && a.nState != '9' && a.nComparePrice > 0) {
        TEXTMETRIC tm {};
        pDC->GetTextMetrics(&tm);
        const int nDigit = tm.tmHeight;
        CRect rcArrow(rcMark.left, rcMark.top + (rcMark.Height() - nDigit) / 2, rcMark.right,
            rcMark.top + (rcMark.Height() + nDigit) / 2);
        if (a.nPrice == a.nComparePrice)
            pDC->FillSolidRect(rcArrow.left, rcArrow.CenterPoint().y, rcArrow.Width(), 1, a.crNormal);
        else
            CDrawFunc::DrawTriangle(pDC, rcArrow, a.nPrice > a.nComparePrice ? a.crUp : a.crDown, a.nPrice > a.nComparePrice);
    } else if (a.bMarkFlag && (a.nState == '5' || a.nState == '9')) {
        text("#", a.crStar);
    }
    if (pOld != NULL)
        pDC->SelectObject(pOld);
    return rc;
}
