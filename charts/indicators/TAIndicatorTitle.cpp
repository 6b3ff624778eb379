// The title line of an indicator: per shown line its name, its value at the
// chart's bar, a rise or fall mark and the value's unit.
#include "charts/indicators/TAIndicator.h"

#include "app/util/FontRef.h"
#include "app/util/FontSelectGuard.h"
#include "outside/muUtil/StrUtil.h"
#include "panes/ModeData.h"
#include "quotedata/DrawPrimitives.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr UINT IDS_NO_VALUE = 41169;
constexpr UINT DT_TITLE = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
constexpr int SHADOW_COLOR = 41;

BOOL IsDatedID(UINT nID)
{
    return nID >= 1 && nID <= 33;
}

BOOL IsAverageID(UINT nID)
{
    return nID >= 3001 && nID <= 3006;
}

struct CTitleFonts {
    CFont* pDigit;
    CFont* pText;
    CFontRef* pDigitRef;
    CFontRef* pTextRef;
};

CTitleFonts TitleFonts(CModeData* pModeData)
{
    CTitleFonts fonts = {};
    if (pModeData != NULL) {
        fonts.pDigit = pModeData->GetSmallerFont(1);
        fonts.pText = pModeData->GetSmallerFont(0);
    }
    fonts.pDigitRef = CFontRef::FromFont(fonts.pDigit);
    fonts.pTextRef = CFontRef::FromFont(fonts.pText);
    return fonts;
}

int CachedWidth(CFontRef* pFont, CDC* pDC, const CString& str)
{
    return pFont != NULL ? pFont->CalcTextSizeCached(pDC, str).cx : 0;
}

int PlainWidth(CFontRef* pFont, CDC* pDC, const CString& str)
{
    return pFont != NULL ? pFont->DoCalcTextSize(pDC, str).cx : 0;
}

} // namespace

void CTAIndicator::CalcTitleRect(CStockAttr* pAttr, CDC* pDC, CModeData* pModeData, int nFrequency, int nLeft,
                                 int nTop, int, int nBottom, int nBar, int nDecimals, int nSymbolType,
                                 CRect* pUnion, BOOL bShow)
{
    for (int i = 0; i < m_nLineCount; ++i) {
        m_arTitleRect[i].SetRectEmpty();
        m_arTitleName[i].Empty();
        m_arTitleValue[i].Empty();
    }
    if (!bShow)
        return;
    const CTitleFonts fonts = TitleFonts(pModeData);
    const int G = CachedWidth(fonts.pDigitRef, pDC, "9");
    const BOOL bHasValues = GetRecordCount() > 0 && nBar >= 0 && nBar < GetRecordCount();
    CString strMissing;
    const UINT nID = GetID();
    int x = nLeft;
    const int nLines = std::min(GetLineCount(), m_nLineCount);
    const HINSTANCE hPack = AfxGetResourceHandle();
    if (m_arTitleMemo.size() < static_cast<size_t>(nLines))
        m_arTitleMemo.resize(static_cast<size_t>(nLines));
    for (int i = 0; i < nLines; ++i) {
        if (nID == 2001 && GetParam(i) == 0)
            continue;
        TitleEntryMemo& memo = m_arTitleMemo[static_cast<size_t>(i)];
        if (!memo.bNamed || memo.nNameSymbolType != nSymbolType || memo.hNamePack != hPack) {
            memo.strLineName = GetLineName(i, nSymbolType, 0, FALSE);
            memo.bNamed = TRUE;
            memo.nNameSymbolType = nSymbolType;
            memo.hNamePack = hPack;
        }
        m_arTitleName[i] = memo.strLineName;
        double dValue = TA_EMPTY_VALUE;
        const CTAValueRecord* pRecord = bHasValues ? GetRecord(nBar) : NULL;
        if (pRecord != NULL && !(IsDatedID(nID) && pRecord->GetDate() == 0))
            dValue = pRecord->GetValue(static_cast<UINT>(i));
        const BOOL bSame = memo.bKept && memo.dValue == dValue && memo.dMax == m_dMax && memo.pAttr == pAttr
            && memo.pDigit == fonts.pDigitRef && memo.pText == fonts.pTextRef && memo.nFrequency == nFrequency
            && memo.nDecimals == nDecimals && memo.nSymbolType == nSymbolType && memo.strName == m_arTitleName[i];
        if (!bSame) {
            FormatValue(pAttr, nFrequency, &memo.strValue, dValue, i, nDecimals, TRUE);
            CString strUnit;
            GetValueUnit(pAttr, nFrequency, m_dMax, i, &strUnit);
            const int F = std::max(CachedWidth(fonts.pDigitRef, pDC, m_arTitleName[i]),
                                   CachedWidth(fonts.pTextRef, pDC, m_arTitleName[i]));
            const int V = std::max(PlainWidth(fonts.pDigitRef, pDC, memo.strValue),
                                   PlainWidth(fonts.pTextRef, pDC, memo.strValue));
            if (strMissing.IsEmpty())
                strMissing = CStrUtil::LoadResourceString(IDS_NO_VALUE);
            if (memo.strValue != strMissing)
                memo.nWidth = F + V + G + G / 2 + 2 * (G / 4) + CachedWidth(fonts.pDigitRef, pDC, strUnit);
            else
                memo.nWidth = F + V + 2 * (G / 2);
            memo.bKept = TRUE;
            memo.dValue = dValue;
            memo.dMax = m_dMax;
            memo.pAttr = pAttr;
            memo.pDigit = fonts.pDigitRef;
            memo.pText = fonts.pTextRef;
            memo.nFrequency = nFrequency;
            memo.nDecimals = nDecimals;
            memo.nSymbolType = nSymbolType;
            memo.strName = m_arTitleName[i];
        }
        m_arTitleValue[i] = memo.strValue;
        const int right = x + memo.nWidth;
        m_arTitleRect[i].SetRect(x, nTop, right, nBottom);
        if (pUnion != NULL) {
            if (pUnion->IsRectEmpty())
                *pUnion = m_arTitleRect[i];
            else
                pUnion->UnionRect(pUnion, &m_arTitleRect[i]);
        }
        if (!IsAverageID(nID))
            x = right + 2 * G;
    }
}

void CTAIndicator::DrawTitle(CDC* pDC, CStockAttr* pAttr, CModeData* pModeData, int nFrequency, int, int, int nRight,
                             int, int nBar, int nDecimals, int)
{
    if (pDC == NULL)
        return;
    const int nLines = std::min(GetLineCount(), m_nLineCount);
    BOOL bAnyEntry = FALSE;
    for (int i = 0; i < nLines; ++i)
        bAnyEntry = bAnyEntry || !m_arTitleRect[i].IsRectEmpty();
    if (!bAnyEntry)
        return;
    const CTitleFonts fonts = TitleFonts(pModeData);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    CFontSelectGuard guard(pDC, fonts.pDigit);
    const COLORREF crOldText = pDC->GetTextColor();
    const int G = CachedWidth(fonts.pDigitRef, pDC, "9");
    const int nDigitHeight = fonts.pDigitRef != NULL ? fonts.pDigitRef->CalcTextSizeCached(pDC, "9").cy : 0;
    const BOOL bHasValues = GetRecordCount() > 0 && nBar >= 0 && nBar < GetRecordCount();
    const CString strMissing = CStrUtil::LoadResourceString(IDS_NO_VALUE);
    const COLORREF crShade = GetColor(SHADOW_COLOR);
    const UINT nID = GetID();
    BOOL bMarks = TRUE;

    auto draw = [&](const CString& str, int x, const CRect& rcEntry, COLORREF cr, BOOL bTextFont) {
        CFont* pFont = bTextFont && fonts.pText != NULL ? fonts.pText : fonts.pDigit;
        CFontSelectGuard textGuard(pDC, pFont);
        CRect rc(x, rcEntry.top, rcEntry.right, rcEntry.bottom);
        DrawEmbossedText(pDC, str, rc, crShade, DT_TITLE);
        pDC->SetTextColor(cr);
        pDC->DrawText(str, &rc, DT_TITLE);
    };
    auto widthOf = [&](const CString& str, BOOL bCached) {
        CFontRef* pRef = !IsFormulaText(str) && fonts.pTextRef != NULL ? fonts.pTextRef : fonts.pDigitRef;
        return bCached ? CachedWidth(pRef, pDC, str) : PlainWidth(pRef, pDC, str);
    };

    for (int m = 0; m < nLines; ++m) {
        const CRect& rcEntry = m_arTitleRect[m];
        if (rcEntry.right > nRight || rcEntry.Width() == 0)
            continue;
        int x = rcEntry.left;
        const COLORREF crLine = GetLineColor(m);
        double dCurrent = TA_EMPTY_VALUE;
        double dPrevious = TA_EMPTY_VALUE;
        CString strPrevious;
        if (bHasValues) {
            const CTAValueRecord* pNow = GetRecord(nBar);
            const CTAValueRecord* pBefore = GetRecord(nBar > 0 ? nBar - 1 : nBar);
            dCurrent = pNow != NULL ? pNow->GetValue(static_cast<UINT>(m)) : TA_EMPTY_VALUE;
            dPrevious = pBefore != NULL ? pBefore->GetValue(static_cast<UINT>(m)) : TA_EMPTY_VALUE;
            FormatValue(pAttr, nFrequency, &strPrevious, dPrevious, m, nDecimals, TRUE);
        }
        draw(m_arTitleName[m], x, rcEntry, crLine, !IsFormulaText(m_arTitleName[m]));
        x += widthOf(m_arTitleName[m], TRUE) + G / 2;
        if ((nID == 210 || nID == 211) && bHasValues && (dCurrent == 0.0 || dPrevious == 0.0)) {
            draw("--", x, rcEntry, crLine, FALSE);
            break;
        }
        const CString& strValue = m_arTitleValue[m];
        draw(strValue, x, rcEntry, crLine, !IsFormulaText(strValue));
        x += widthOf(strValue, FALSE) + G / 4;
        const BOOL bMissing = strValue == strMissing;
        if (bMissing)
            bMarks = FALSE;
        const CTAValueRecord* pNow = bHasValues ? GetRecord(nBar) : NULL;
        if (bMarks && bHasValues && nBar != 0 && IsValidValue(dCurrent, m) &&
            !(IsDatedID(nID) && (pNow == NULL || pNow->GetDate() == 0))) {
            if (dPrevious != TA_EMPTY_VALUE) {
                const double dNow = std::atof(strValue.GetString());
                const double dThen = std::atof(strPrevious.GetString());
                if (dNow > dThen) {
                    DrawUpDownArrow(pDC, TRUE, GetColor(28), x, rcEntry.top, G, nDigitHeight, rcEntry.Height());
                } else if (dNow < dThen) {
                    DrawUpDownArrow(pDC, FALSE, GetColor(29), x, rcEntry.top, G, nDigitHeight, rcEntry.Height());
                } else {
                    CRect rc(x, rcEntry.top, rcEntry.right, rcEntry.bottom);
                    pDC->SetTextColor(GetColor(21));
                    pDC->DrawText("=", &rc, DT_VCENTER);
                }
            }
        } else {
            bMarks = FALSE;
        }
        if (!bMissing) {
            x += G / 4 + G;
            CString strUnit;
            GetValueUnit(pAttr, nFrequency, m_dMax, m, &strUnit);
            draw(strUnit, x, rcEntry, crLine, !IsFormulaText(strUnit));
        }
    }
    pDC->SetTextColor(crOldText);
    pDC->SetBkMode(nOldMode);
}
