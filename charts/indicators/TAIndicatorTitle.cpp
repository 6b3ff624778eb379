// The title line of an indicator and its data-window entries: per shown line
// its name, its value at the chart's bar, a rise or fall mark and the value's
// unit.
#include "charts/indicators/TAIndicator.h"

#include "base/FontRef.h"
#include "base/FontSelectGuard.h"
#include "outside/muStock/StockAttr.h"
#include "outside/muUtil/StrUtil.h"
#include "panes/ModeData.h"
#include "quotedata/DrawPrimitives.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr UINT IDS_NO_VALUE = 41169;
constexpr UINT IDS_NO_DATA = 39128;
constexpr UINT IDS_UNIT_1E8 = 41062;
constexpr UINT IDS_UNIT_1E12 = 41115;
constexpr int COLOR_TEXT = 21;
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

// The number a value text shows, its unit suffix read back: amounts are
// shown with K and M, and large ones in units of 10^10 and 10^12.
double ReadBack(const CString& strValue)
{
    const char* pszText = strValue.GetString();
    char* pszEnd = NULL;
    const double dNumber = std::strtod(pszText, &pszEnd);
    CString strSuffix(pszEnd);
    strSuffix.Trim();
    if (strSuffix.IsEmpty())
        return dNumber;
    if (strSuffix == "K")
        return dNumber * 1e3;
    if (strSuffix == "M")
        return dNumber * 1e6;
    if (strSuffix == "HM" || strSuffix == CStrUtil::LoadResourceString(IDS_UNIT_1E8))
        return dNumber * 1e10;
    if (strSuffix == "MM" || strSuffix == CStrUtil::LoadResourceString(IDS_UNIT_1E12))
        return dNumber * 1e12;
    return dNumber;
}

// How the current value's text compares with the previous one's, as read:
// 1 above, -1 below, 0 when both read the same.
int CompareTexts(const CString& strNow, const CString& strThen)
{
    const double dNow = ReadBack(strNow);
    const double dThen = ReadBack(strThen);
    return dNow > dThen ? 1 : (dNow < dThen ? -1 : 0);
}

} // namespace

int CTAIndicator::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return 0;
}

int CTAIndicator::WriteTitleItem(TA_TITLE_ITEM** ppCursor, UINT nNameID)
{
    if (ppCursor == NULL || *ppCursor == NULL)
        return 0;
    TA_TITLE_ITEM& item = **ppCursor;
    item.strText = CStrUtil::LoadResourceString(nNameID);
    item.strValue.Empty();
    item.crColor = GetColor(COLOR_TEXT);
    ++*ppCursor;
    return 1;
}

CString CTAIndicator::NameWithParam(UINT nTextID, int nParam)
{
    CString strName;
    strName.Format("%s%d", CStrUtil::LoadResourceString(nTextID).GetString(), nParam);
    return strName;
}

int CTAIndicator::GetDataItems(CStockAttr* pAttr, int nBar, int nDecimals, int nFrequency, TA_TITLE_ITEM** ppCursor,
                               BOOL bBrief)
{
    if (pAttr == NULL || ppCursor == NULL || *ppCursor == NULL)
        return 0;
    const BOOL bHasValues = GetRecordCount() > 0 && nBar >= 0 && nBar < GetRecordCount();
    const int nSymbolType = pAttr->GetSymbolType();
    const CString strMissing = CStrUtil::LoadResourceString(IDS_NO_VALUE);
    const CString strNoData = CStrUtil::LoadResourceString(IDS_NO_DATA);
    const CTAValueRecordRef pNow = bHasValues ? GetRecord(nBar) : CTAValueRecordRef();
    const CTAValueRecordRef pBefore = bHasValues && nBar > 0 ? GetRecord(nBar - 1) : CTAValueRecordRef();
    const int nLines = GetLineCount();
    for (int i = 0; i < nLines; ++i) {
        TA_TITLE_ITEM& item = *(*ppCursor)++;
        item.strText = GetLineName(i, nSymbolType, nBar, bBrief);
        const UINT nLine = static_cast<UINT>(i);
        const double dNow = pNow != NULL ? pNow->GetValue(nLine) : TA_EMPTY_VALUE;
        item.strValue.Empty();
        if (bHasValues && pNow == NULL)
            item.strValue = strMissing;
        else
            FormatValue(pAttr, nFrequency, &item.strValue, dNow, i, nDecimals, TRUE);
        if (item.strValue != strMissing && item.strValue != strNoData) {
            CString strUnit;
            GetValueUnit(pAttr, nFrequency, m_dMax, i, &strUnit);
            item.strValue += strUnit;
        }
        item.crColor = GetLineColor(i);
        item.strMark.Empty();
        const double dThen = pBefore != NULL ? pBefore->GetValue(nLine) : TA_EMPTY_VALUE;
        if (dNow == TA_EMPTY_VALUE || dThen == TA_EMPTY_VALUE)
            continue;
        CString strNow;
        CString strThen;
        FormatValue(pAttr, nFrequency, &strNow, dNow, i, nDecimals, TRUE);
        FormatValue(pAttr, nFrequency, &strThen, dThen, i, nDecimals, TRUE);
        const int nMove = CompareTexts(strNow, strThen);
        item.strMark = nMove > 0 ? "U" : (nMove < 0 ? "D" : "N");
    }
    return nLines;
}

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
        const CTAValueRecordRef pRecord = bHasValues ? GetRecord(nBar) : CTAValueRecordRef();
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
            const CTAValueRecordRef pNow = GetRecord(nBar);
            const CTAValueRecordRef pBefore = GetRecord(nBar > 0 ? nBar - 1 : nBar);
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
        // Each line decides its own mark: a missing value on one line says
        // nothing of the next.
        const BOOL bMissing = strValue == strMissing;
        const CTAValueRecordRef pNow = bHasValues ? GetRecord(nBar) : CTAValueRecordRef();
        if (!bMissing && bHasValues && nBar != 0 && IsValidValue(dCurrent, m) &&
            !(IsDatedID(nID) && (pNow == NULL || pNow->GetDate() == 0)) && dPrevious != TA_EMPTY_VALUE) {
            const int nMove = CompareTexts(strValue, strPrevious);
            if (nMove > 0) {
                DrawUpDownArrow(pDC, TRUE, GetColor(28), x, rcEntry.top, G, nDigitHeight, rcEntry.Height());
            } else if (nMove < 0) {
                DrawUpDownArrow(pDC, FALSE, GetColor(29), x, rcEntry.top, G, nDigitHeight, rcEntry.Height());
            } else {
                CRect rc(x, rcEntry.top, rcEntry.right, rcEntry.bottom);
                pDC->SetTextColor(GetColor(COLOR_TEXT));
                pDC->DrawText("=", &rc, DT_VCENTER);
            }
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
