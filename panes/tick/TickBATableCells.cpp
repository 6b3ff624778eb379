#include "panes/tick/TickBATableWnd.h"

#include "app/QuoteFieldUtil.h"
#include "app/util/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "panes/ModeData.h"
#include "panes/tick/TickModeData.h"
#include "quotedata/QuoteFieldFormat.h"

#include <algorithm>
#include <cstdlib>

// The caption and value cells of every bid/ask table, and how a text too
// wide for its cell is shortened.

namespace {

const int kBack = 20;
const int kNormal = 21;
const int kEven = 27;
const int kUp = 28;
const int kDown = 29;

int CaptionOf(int nField, BOOL bAlt, BOOL bSecond)
{
    switch (nField) {
    case 17: return 39007;
    case 22: return 39011;
    case 27: return 39008;
    case 32: return 39012;
    case 40: return bSecond ? 40441 : 39011;
    case 42: return bSecond ? 40442 : 39012;
    case 48: return 39004;
    case 49: return 39293;
    case 50: return 39294;
    case 97: return bSecond ? 39292 : 39001;
    case 115: return 40443;
    case 150: return bAlt ? 40025 : 39014;
    case 151: return 39009;
    case 152: return bAlt ? 40026 : 39015;
    case 153: return bAlt ? 0 : 40054;
    case 158: return 63557;
    case 159: return 63558;
    case 160: return 63751;
    case 161: return 63752;
    default:
        if (nField >= 154 && nField <= 157)
            return 63553 + (nField - 154);
        if (nField >= 162 && nField <= 164)
            return 63550 + (nField - 162);
        return 0;
    }
}

BOOL IsLevelPrice(int nField)
{
    return (nField >= 17 && nField <= 21) || (nField >= 27 && nField <= 31);
}

BOOL IsLevelVolume(int nField)
{
    return (nField >= 22 && nField <= 26) || (nField >= 32 && nField <= 36);
}

} // namespace

void CTickBATableWnd::ShortenToFit(CDC* pDC, CString& strText, CRect rc, BOOL bDigits)
{
    if (strText.IsEmpty())
        return;
    const int nText = pDC->GetTextExtent(strText).cx;
    if (nText <= rc.Width())
        return;
    const BOOL bParen = strText.Find('(') >= 0;
    const CString strProbe = !bDigits ? "國..." : bParen ? "(9..." : "9...";
    const int w = std::min(pDC->GetTextExtent(strProbe).cx, nText);
    if (rc.Width() >= w)
        return;
    strText = bParen && pDC->GetTextExtent("(...").cx <= rc.Width() ? "(..." : "...";
}

void CTickBATableWnd::DrawTableText(CDC* pDC, CRect rc, CRect rcClip, CString strText, int nTextColor, int nBackColor,
    BOOL bDigits, int nAlign)
{
    CTickModeData* pData = GetModeData();
    if (pData == NULL || pDC == NULL || strText.IsEmpty())
        return;
    CFont* pOld = pDC->SelectObject(pData->GetFont(bDigits ? 1 : 0));
    const COLORREF crText = pDC->SetTextColor(GetSetColor(nTextColor));
    const COLORREF crBack = pDC->SetBkColor(GetSetColor(nBackColor));
    if (nAlign == 2)
        rc.left = std::max(rc.left, rc.right - static_cast<int>(pDC->GetTextExtent(strText).cx));
    rc.right = std::min(rc.right, rcClip.right);
    if (nBackColor != kBack)
        pDC->FillSolidRect(&rc, GetSetColor(nBackColor));
    ShortenToFit(pDC, strText, rc, bDigits);
    pDC->DrawText(strText, &rc, (nAlign == 2 || bDigits ? DT_RIGHT : DT_LEFT) | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    pDC->SetBkColor(crBack);
    pDC->SetTextColor(crText);
    pDC->SelectObject(pOld);
}

void CTickBATableWnd::DrawFieldTitle(CDC* pDC, CRect rcCell, CRect rcClip, int nField, int nAlign, BOOL bAlt,
    BOOL bSecond)
{
    const int nID = CaptionOf(nField, bAlt, bSecond);
    if (nID == 0)
        return;
    CString strCaption;
    strCaption.LoadString(static_cast<UINT>(nID));
    const int nColor = nField == 158 ? 441 : nField == 159 ? 442 : kNormal;
    DrawTableText(pDC, rcCell, rcClip, strCaption, nColor, kBack, FALSE, nAlign);
}

long CTickBATableWnd::GetFieldText(int nField, CString& strText)
{
    strText = "--";
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || !IsLevelVolume(nField))
        return MU_NOVALUE;
    const int nValue = pKey->GetFieldString(nField, strText, 0);
    if (nValue == MU_NOVALUE) {
        strText = "--";
        return MU_NOVALUE;
    }
    const LONG nUnit = GetRefPrice(pKey);
    if (nUnit != MU_NOVALUE) {
        CString strID;
        pKey->GetID(strID, 0);
        FormatQuoteFieldValue(strID, pKey->GetSymbolType(), pKey->GetSubType(), &strText, nValue, nField,
            pKey->GetField(MU_FIELD_SCALE), nUnit, NULL, FALSE);
    }
    return nValue;
}

void CTickBATableWnd::DrawFieldValue(CDC* pDC, CRect rcCell, CRect rcClip, int nField, int nAlign, BOOL, BOOL,
    BOOL bWindowTotals, int)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || GetModeData() == NULL || GetColorSet() == NULL)
        return;
    CString strText;
    long long nValue = 0;
    int nColor = kEven;
    int nBack = kBack;
    if (IsLevelPrice(nField)) {
        nValue = pKey->GetFieldString(nField, strText, 0);
        if (nValue == 0 || nValue == MU_NOVALUE) {
            strText = "--";
        } else if (nValue == pKey->GetField(MU_FIELD_LIMITUP)) {
            nColor = 347;
            nBack = 31;
        } else if (nValue == pKey->GetField(MU_FIELD_LIMITDOWN)) {
            nColor = 348;
            nBack = 33;
        } else {
            const int nRef = pKey->GetField(MU_FIELD_REF);
            nColor = nRef > 0 && nRef != MU_NOVALUE ? (nValue > nRef ? kUp : nValue < nRef ? kDown : kEven) : kEven;
        }
    } else if (IsLevelVolume(nField)) {
        GetFieldText(nField, strText);
    } else if (nField == MU_FIELD_BIDSUM || nField == MU_FIELD_ASKSUM) {
        nValue = bWindowTotals ? (nField == MU_FIELD_BIDSUM ? m_nSide0Volume : m_nSide1Volume) : pKey->GetField(nField);
        if (nValue != MU_NOVALUE) {
            CString strID;
            pKey->GetID(strID, 0);
            FormatQuoteFieldValue(strID, pKey->GetSymbolType(), pKey->GetSubType(), &strText,
                static_cast<double>(nValue), MU_FIELD_TICKVOL, pKey->GetField(MU_FIELD_SCALE),
                pKey->GetField(MU_FIELD_MULTIPLIER), NULL, FALSE);
            if (!strText.IsEmpty())
                strText = "(" + strText + ")";
        }
    } else {
        return;
    }
    DrawTableText(pDC, rcCell, rcClip, strText, nColor, nBack, TRUE, nAlign);
}
