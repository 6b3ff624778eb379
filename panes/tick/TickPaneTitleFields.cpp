#include "panes/tick/TickPaneWnd.h"

#include "base/QuoteFieldUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/FontRef.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/ExchAuthUtil.h"
#include "panes/tick/TickModeData.h"
#include "quotedata/DrawPrimitives.h"
#include "quotedata/QuoteCellColors.h"
#include "quotedata/QuoteFieldFormat.h"
#include "base/SymbolTypeText.h"

namespace {

const int kBackColor = 20;
const int kFieldColor = 91;
const int kNeutralColor = 27;
const int kRiseColor = 28;
const int kFallColor = 29;
const int kLimitUpBack = 31;
const int kLimitUpText = 347;
const int kLimitDownBack = 33;
const int kLimitDownText = 348;
const int kStopColor = 470;
const int kSimulatedColor = 474;
const int kDelayColor = 545;
const int kEndOfDayColor = 546;
const int kClosedColor = 547;
const int kFieldGap = 8;
const int kMarkGap = 2;
const int kTriangleWithoutSettings = 20;
const int kAuthField = 714;
const int kPreviousTradeField = 82;
const UINT kValueFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;



int WidthIn(CDC* pDC, CFontRef* pFont, const CString& strText)
{
    if (strText.IsEmpty())
        return 0;
    return pFont != NULL ? pFont->CalcTextSizeCached(pDC, strText).cx : pDC->GetTextExtent(strText).cx;
}

void DrawIn(CDC* pDC, CFontRef* pFont, const CString& strText, CRect rc)
{
    CFont* pOld = pFont != NULL && pFont->GetFont() != NULL ? pDC->SelectObject(pFont->GetFont()) : NULL;
    pDC->DrawText(strText, &rc, kValueFormat);
    if (pOld != NULL)
        pDC->SelectObject(pOld);
}

char FirstChar(CStockKey* pKey, int nField)
{
    CString strText;
    pKey->GetFieldString(nField, strText);
    return strText.IsEmpty() ? '\0' : strText[0];
}

// The letter after a last price that tells the data's kind or the trading
// state; empty when none applies.
CString StateLetter(CStockKey* pKey, BOOL bMarked, int* pColor)
{
    const char chState = FirstChar(pKey, MU_FIELD_STATE);
    const int nExch = pKey->GetExchID();
    const int nAuth = pKey->GetField(kAuthField);
    const BOOL bTrading = CExchAuthUtil::IsInTradingTime(chState);
    struct Letter {
        BOOL bApplies;
        const char* pszText;
        int nColor;
    };
    const Letter letters[] = {
        {CExchAuthUtil::IsEOD(nExch, nAuth) && bTrading, "e", kEndOfDayColor},
        {CExchAuthUtil::IsDelay(nExch, nAuth).first && bTrading, "d", kDelayColor},
        {CExchAuthUtil::IsTWClose(nExch, nAuth) && bTrading, "c", kClosedColor},
        {chState == '1', "s", kNeutralColor},
        {chState == '2', "!", kStopColor},
        {chState == '4' || (bMarked && chState != TRADESTATE_CLOSED), "*", kSimulatedColor},
        {chState == '5' || (bMarked && chState == TRADESTATE_CLOSED), "#", kSimulatedColor},
    };
    for (const Letter& letter : letters) {
        if (letter.bApplies) {
            *pColor = letter.nColor;
            return letter.pszText;
        }
    }
    return CString();
}

} // namespace

int CTickPaneWnd::DrawTitleField(CDC* pDC, CFontRef* pDigitFont, CFontRef* pTextFont, CRect rc, CRect* prcBounds,
    BOOL bMeasureOnly, int nField)
{
    CColorSet* pColors = GetColorSetOf(this);
    CTickModeData* pData = GetModeData(1);
    CStockKey* pKey = m_pStockKey;
    const CRect rcBounds = prcBounds != NULL ? *prcBounds : rc;
    const COLORREF crOldBack = pDC->SetBkColor(TitleColor(pColors, kBackColor));
    const COLORREF crOldText = pDC->SetTextColor(TitleColor(pColors, kFieldColor));
    const BOOL bMarked = pKey != NULL && HasQuoteStateMark(pKey);
    // A marked symbol reads its trade fields from their alternates.
    auto read = [bMarked](int n) { return bMarked ? MapFieldCode(static_cast<char>(n)) : n; };
    CString strValue;
    CString strUnit;
    int nRaw = MU_NOVALUE;
    int nColor = kNeutralColor;
    int nDirection = 0;
    switch (nField) {
    case 47:
        if (pKey != NULL
            && (pKey->GetTickCurrentIndex(MU_TICKLIST_TRADES) >= 1 || FirstChar(pKey, MU_FIELD_STATE) == '4'
                || FirstChar(pKey, MU_FIELD_STATE) == '5' || bMarked))
            pKey->GetFieldString(read(47), strValue);
        else
            strValue = "--";
        break;
    case 48:
        nRaw = pKey != NULL ? pKey->GetFieldString(read(48), strValue) : MU_NOVALUE;
        if (nRaw == MU_NOVALUE || nRaw == 0) {
            strValue = "--";
        } else if (pKey->GetField(MU_FIELD_REF) > 0) {
            const int nRef = pKey->GetField(MU_FIELD_REF);
            nColor = nRaw > nRef ? kRiseColor : (nRaw < nRef ? kFallColor : kNeutralColor);
        }
        break;
    case 52:
        nRaw = pKey != NULL ? pKey->GetField(read(52)) : MU_NOVALUE;
        if (nRaw != MU_NOVALUE) {
            CString strID;
            pKey->GetID(strID, 0);
            FormatQuoteFieldValue(strID, pKey->GetSymbolType(), pKey->GetSubType(), &strValue, nRaw, 52,
                pKey->GetField(MU_FIELD_UNIT), pKey->GetField(MU_FIELD_MULTIPLIER), NULL, FALSE);
            GetSymbolTypeText(pKey, strUnit);
        }
        break;
    case 78:
        nRaw = pKey != NULL ? pKey->GetFieldString(read(78), strValue, 1) : MU_NOVALUE;
        if (nRaw == MU_NOVALUE)
            strValue = "--";
        if (nRaw != MU_NOVALUE && nRaw != 0) {
            nDirection = nRaw > 0 ? 1 : -1;
            nColor = nRaw > 0 ? kRiseColor : kFallColor;
        }
        break;
    case 79:
        nRaw = pKey != NULL ? pKey->GetFieldString(read(79), strValue) : MU_NOVALUE;
        if (nRaw == MU_NOVALUE)
            strValue = "--";
        break;
    default:
        break;
    }
    COLORREF crText = TitleColor(pColors, nColor);
    if (nField == 79 && pKey != NULL)
        crText = GetChangeColor(pKey, pColors);
    pDC->SetTextColor(crText);
    const int nValueWidth = WidthIn(pDC, pDigitFont, strValue);
    const int nUnitWidth = WidthIn(pDC, pTextFont, strUnit);
    int x = rc.left;
    int nTriangle = 0;
    // A price at a limit is drawn on the limit's background, without a trend mark.
    BOOL bLimit = FALSE;
    if (nField == 48 && nRaw != MU_NOVALUE && nRaw != 0
        && (nRaw == pKey->GetField(MU_FIELD_LIMITUP) || nRaw == pKey->GetField(MU_FIELD_LIMITDOWN))) {
        bLimit = TRUE;
        const BOOL bUp = nRaw == pKey->GetField(MU_FIELD_LIMITUP);
        if (!bMeasureOnly && x + nValueWidth <= rcBounds.right) {
            const CRect rcValue(x, rc.top, x + nValueWidth, rc.bottom);
            pDC->FillSolidRect(&rcValue, TitleColor(pColors, bUp ? kLimitUpBack : kLimitDownBack));
            pDC->SetBkColor(TitleColor(pColors, bUp ? kLimitUpBack : kLimitDownBack));
            pDC->SetTextColor(TitleColor(pColors, bUp ? kLimitUpText : kLimitDownText));
            DrawIn(pDC, pDigitFont, strValue, rcValue);
            pDC->SetBkColor(TitleColor(pColors, kBackColor));
        }
        x += nValueWidth;
    }
    if (nDirection != 0) {
        const int s = pData != NULL ? pData->GetFontSize() + 2 : kTriangleWithoutSettings;
        if (x + nValueWidth + s + kMarkGap <= rcBounds.right) {
            const int nTop = rc.top + (rc.Height() - s) / 2;
            const CRect rcBox(x, nTop, x + s, nTop + s + (nDirection < 0 ? 1 : 0));
            if (!bMeasureOnly)
                DrawUpDownTriangle(pDC, rcBox, crText, nDirection > 0);
            x = rcBox.right + kMarkGap;
            nTriangle = s + kMarkGap;
        }
    }
    if (!bLimit && x + nValueWidth + nUnitWidth <= rcBounds.right) {
        if (!bMeasureOnly) {
            DrawIn(pDC, pDigitFont, strValue, CRect(x, rc.top, x + nValueWidth, rc.bottom));
            if (!strUnit.IsEmpty())
                DrawIn(pDC, pTextFont, strUnit, CRect(x + nValueWidth, rc.top, x + nValueWidth + nUnitWidth, rc.bottom));
        }
        x += nValueWidth + nUnitWidth;
    }
    int w = 0;
    if (nField == 48 && pKey != NULL && IsValidPrice(nRaw, pKey->GetSymbolType(), pKey->GetSubType())) {
        x += kMarkGap;
        w = WidthIn(pDC, pDigitFont, "s");
        int nLetterColor = kNeutralColor;
        const CString strLetter = StateLetter(pKey, bMarked, &nLetterColor);
        const CRect rcMark(x, rc.top, x + w, rc.bottom);
        if (!strLetter.IsEmpty()) {
            if (!bMeasureOnly && x + w <= rcBounds.right) {
                pDC->SetTextColor(TitleColor(pColors, nLetterColor));
                DrawIn(pDC, pDigitFont, strLetter, rcMark);
            }
        } else {
            const int nPrevious = pKey->GetField(kPreviousTradeField);
            if (bLimit || nPrevious == 0 || nPrevious == MU_NOVALUE) {
                w = 0;
            } else if (!bMeasureOnly && x + w <= rcBounds.right) {
                const CSize sizeMark = pDigitFont != NULL ? pDigitFont->CalcTextSizeCached(pDC, "s") : CSize(w, 0);
                const int yMark = rc.top + (rc.Height() - sizeMark.cy) / 2;
                if (nPrevious == nRaw)
                    DrawEqualMark(pDC, TitleColor(pColors, kNeutralColor), x, yMark, w, sizeMark.cy);
                else
                    DrawUpDownArrow(pDC, nPrevious < nRaw, TitleColor(pColors, nPrevious < nRaw ? kRiseColor : kFallColor),
                        x, rc.top, w, sizeMark.cy, rc.Height());
            }
        }
    }
    pDC->SetTextColor(crOldText);
    pDC->SetBkColor(crOldBack);
    return (w != 0 ? w + kMarkGap : 0) + nTriangle + nValueWidth + nUnitWidth + (strValue.IsEmpty() ? 0 : kFieldGap);
}
