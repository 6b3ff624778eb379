/*
 * Measures text in the pane's fonts and works out from it how wide and high a quote board must be
 * for each symbol type. Heights go through a table of sizes shared by the windows, while widths
 * use it just when the cached variant is called. The board methods multiply these sizes by row and
 * character counts chosen by symbol type, exchange and extended attributes. The remaining methods
 * answer questions about the current key: whether its subchart is shown, whether its data is
 * restricted and whether an incoming record concerns it.
 */
#include "panes/tick/TickChildWnd.h"

#include "base/TextUtil.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/ExchAuthUtil.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickPaneWnd.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace {

const char kTextSample[] = "國";
const char kDigitSample[] = "0";
const char kTimeSample[] = "00:00:00";
const UINT kOneLevelSymbolText = 60085;
const int kBidAskLevelsAttr = 8;
const int kNoRatioBarAttr = 7;
const int kBoardRowsAttr = 15;
const int kAuthField = 714;

// Text sizes by font and text, measured once: the board metrics ask for the
// same few samples on every layout pass, and the lists for the texts of the
// rows they show. Past kMaxTexts (a day's new times and volumes) it starts over.
const size_t kMaxTexts = 8192;

// Lookup key that borrows its text, so a search needs no string copy. It is valid just while the
// text it views lives; the table itself stores a pair with an owning std::string.
struct CTextKey {
    HFONT hFont;
    std::string_view text;
};

// The overload for stored keys forwards to the one for borrowed keys, so equal font and text hash
// alike in both forms. Without that a lookup would miss entries that are present.
struct CTextKeyHash {
    using is_transparent = void;
    size_t operator()(const CTextKey& key) const
    {
        return std::hash<std::string_view>()(key.text) ^ (std::hash<const void*>()(key.hFont) << 1);
    }
    size_t operator()(const std::pair<HFONT, std::string>& key) const
    {
        return (*this)(CTextKey {key.first, key.second});
    }
};

// Both key forms are reduced to a CTextKey before comparing. is_transparent is needed here and in
// the hash for find to accept the borrowed form.
struct CTextKeyEqual {
    using is_transparent = void;
    static CTextKey View(const CTextKey& key) { return key; }
    static CTextKey View(const std::pair<HFONT, std::string>& key) { return CTextKey {key.first, key.second}; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const
    {
        const CTextKey x = View(a);
        const CTextKey y = View(b);
        return x.hFont == y.hFont && x.text == y.text;
    }
};

// The device context is not part of the key: a size measured once for a font handle and text is
// returned whatever pDC a later call passes. The table is static and has no lock, so calls must
// stay on one thread.
CSize MeasureCached(CDC* pDC, CFont* pFont, const CString& strText)
{
    static std::unordered_map<std::pair<HFONT, std::string>, CSize, CTextKeyHash, CTextKeyEqual> s_sizes;
    const HFONT hFont = static_cast<HFONT>(pFont->GetSafeHandle());
    const std::string_view text(strText.GetString(), static_cast<size_t>(strText.GetLength()));
    const auto it = s_sizes.find(CTextKey {hFont, text});
    if (it != s_sizes.end())
        return it->second;
    CClientDC screen(NULL);
    CDC* pMeasure = pDC != NULL ? pDC : &screen;
    CFont* pOld = pMeasure->SelectObject(pFont);
    const CSize size = pMeasure->GetTextExtent(strText);
    pMeasure->SelectObject(pOld);
    // Clearing comes before the insert, so the new size is kept and the table never holds more
    // than kMaxTexts entries.
    if (s_sizes.size() >= kMaxTexts)
        s_sizes.clear();
    s_sizes.emplace(std::make_pair(hFont, std::string(text)), size);
    return size;
}

CFont* FontOf(CTickModeData* pData, int nFontType, BOOL bSmaller)
{
    return bSmaller ? pData->GetSmallerFont(nFontType) : pData->GetFont(nFontType);
}

// Without mode data the answer is a nominal 10, while a missing font or an empty text gives 0. A
// NULL pDC is allowed, as the screen's device context then does the measuring.
int WidthOf(CTickModeData* pData, CDC* pDC, int nFontType, const CString& strText, BOOL bSmaller, BOOL bCached)
{
    if (pData == NULL)
        return 10;
    CFont* pFont = FontOf(pData, nFontType, bSmaller);
    if (pFont == NULL || strText.IsEmpty())
        return 0;
    if (bCached)
        return MeasureCached(pDC, pFont, strText).cx;
    CClientDC screen(NULL);
    CDC* pMeasure = pDC != NULL ? pDC : &screen;
    CFont* pOld = pMeasure->SelectObject(pFont);
    const int cx = pMeasure->GetTextExtent(strText).cx;
    pMeasure->SelectObject(pOld);
    return cx;
}

} // namespace

// The device context argument is ignored and the size is taken on the screen. Font type 0 is
// measured with the character sample, other types with a digit. Missing mode data gives -1
// whatever bPlusOne says, which callers adding up heights carry into their sums.
int CTickChildWnd::GetTextHeight(CDC*, int nFontType, BOOL bSmaller, BOOL bPlusOne)
{
    CTickModeData* pData = GetModeData();
    if (pData == NULL)
        return -1;
    CFont* pFont = FontOf(pData, nFontType, bSmaller);
    if (pFont == NULL)
        return bPlusOne ? 1 : 0;
    const int nHeight = MeasureCached(NULL, pFont, nFontType == 0 ? kTextSample : kDigitSample).cy;
    return bPlusOne ? nHeight + 1 : nHeight;
}

int CTickChildWnd::GetTextWidth(CDC* pDC, int nFontType, const CString& strText, BOOL bSmaller)
{
    return WidthOf(GetModeData(), pDC, nFontType, strText, bSmaller, FALSE);
}

int CTickChildWnd::GetTextWidthCached(CDC* pDC, int nFontType, const CString& strText, BOOL bSmaller)
{
    return WidthOf(GetModeData(), pDC, nFontType, strText, bSmaller, TRUE);
}

void CTickChildWnd::DrawColoredText(CDC* pDC, CString strText, int x, int y, LPCRECT pRect, CFont* pFont,
    COLORREF crText, COLORREF crBack, UINT nExtraOptions)
{
    if (pFont == NULL || pDC == NULL)
        return;
    const COLORREF crOldText = pDC->SetTextColor(crText);
    const COLORREF crOldBack = pDC->SetBkColor(crBack);
    CFont* pOld = pDC->SelectObject(pFont);
    ::ExtTextOut(pDC->GetSafeHdc(), x, y, nExtraOptions | ETO_CLIPPED, pRect, strText,
        static_cast<UINT>(strText.GetLength()), NULL);
    pDC->SelectObject(pOld);
    pDC->SetBkColor(crOldBack);
    pDC->SetTextColor(crOldText);
}

int CTickChildWnd::GetHalfWidth(CDC*, CRect rc)
{
    return rc.Width() / 2;
}

int CTickChildWnd::GetHalfHeight(CDC*, CRect rc)
{
    return rc.Height() / 2;
}

// Works from a, the width of the character sample, and b, that of a time. With a = 16 and b = 48
// the default is 12 * 16 + 2 * 48 + 2 = 290, and types 2 and 11 get 274. For the types with
// bracketed figures, a widest figure of 50 makes 6 * 16 + 4 * 50 = 296, which beats 288 and gives
// 298.
int CTickChildWnd::CalcBoardWidth(CDC* pDC)
{
    const int a = GetTextWidth(pDC, 0, kTextSample, FALSE);
    const int b = GetTextWidth(pDC, 1, kTimeSample, FALSE);
    int r = 12 * a + 2 * b;
    if (CStockKey* pKey = GetStockKey()) {
        const int nType = pKey->GetSymbolType();
        if (nType == 2 || nType == 11) {
            r = 11 * a + 2 * b;
        } else if (nType == 1 || nType == 6 || nType == 9 || nType == 12 || nType == 13) {
            const int w = std::max(GetTextWidth(pDC, 1, "(000000)", FALSE), GetTextWidth(pDC, 1, "(0000.0)", FALSE));
            r = std::max(r, 6 * a + 4 * w);
        }
    }
    return r + 2;
}

// The width is a number of character samples per type plus a fixed 18: type 1 with a 16 pixel
// sample gives 25 * 16 + 18 = 418. Without a key just the 18 is returned.
int CTickChildWnd::CalcBoardWideWidth(CDC* pDC)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return 18;
    int n = 12;
    switch (pKey->GetSymbolType()) {
    case 1:
    case 6:
    case 9:
        n = 25;
        break;
    case 2:
    case 13:
    case 15:
        n = 21;
        break;
    case 3:
    case 4:
        n = 19;
        break;
    case 11:
        n = 16;
        break;
    case 12:
    case 17:
        n = 18;
        break;
    default:
        break;
    }
    return n * GetTextWidth(pDC, 0, kTextSample, FALSE) + 18;
}

int CTickChildWnd::CalcBoardCompactHeight(CDC* pDC)
{
    return GetTextHeight(pDC, 0, FALSE, TRUE) + 2 * GetTextHeight(pDC, 1, TRUE, TRUE) + 2;
}

// Adds up rows of height h, the taller of the two fonts, and n bid and ask level rows of height d,
// then 5 pixels. Types without a case of their own get five rows.
int CTickChildWnd::CalcBoardHeight(CDC* pDC)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return 5;
    const int h = std::max(GetTextHeight(pDC, 0, FALSE, TRUE), GetTextHeight(pDC, 1, FALSE, TRUE));
    const int d = GetTextHeight(pDC, 1, FALSE, TRUE);
    int n = 5;
    // n is set again on failure, because the call takes it as an output and might have changed it.
    if (!pKey->GetExtAttrIntField(kBidAskLevelsAttr, "V1", n))
        n = 5;
    // Types 1 and 16 share their rows; 16 has one row less in every case.
    auto stockRows = [&](int nLess) {
        // q and f are single rows that depend on the exchange and on an attribute. For type 1 with
        // q = 1, f = 1, n = 5, h = 20 and d = 18 the last formula gives 11 * 20 + 5 * 18 = 310,
        // and 315 once the final 5 is added; type 16 ends at 295.
        const int q = pKey->GetExchID() == 7 ? 2 : 1;
        const int f = GetExtAttrV1(kNoRatioBarAttr, pKey, NULL) == 1 ? 0 : 1;
        // The values -1, 0 and 1 are cases of their own with a fixed row count, so they must be
        // caught before n is used as a multiplier below.
        if (n == -1)
            return (q + 9 - nLess) * h;
        if (n == 0)
            return (q + 8 - nLess) * h;
        if (n == 1) {
            CString strID;
            pKey->GetID(strID, 0);
            return (strID == LoadResString(kOneLevelSymbolText) ? q + 9 - nLess : q + 10 - nLess) * h;
        }
        return (f + q + 9 - nLess) * h + n * d;
    };
    int nRows = 5 * h;
    switch (pKey->GetSymbolType()) {
    case 1:
        nRows = stockRows(0);
        break;
    case 16:
        nRows = stockRows(1);
        break;
    case 2:
        nRows = 15 * h;
        break;
    case 3:
    case 4:
    case 11:
        nRows = 13 * h;
        break;
    case 6:
    case 9:
        nRows = (GetExtAttrV1(kBoardRowsAttr, pKey, NULL) == 1 ? 6 : 9) * h + n * d + 4;
        break;
    case 7:
    case 10:
    case 14:
    case 19:
        nRows = 4 * h;
        break;
    case 8:
        nRows = 7 * h;
        break;
    case 12:
        // The half row is cut to whole pixels: h = 17 gives 229.5 and so 229.
        nRows = static_cast<int>(13.5 * h);
        break;
    case 13:
        nRows = 9 * h + 4;
        break;
    case 15:
        nRows = (pKey->GetSubType() == 1 ? 13 : 6) * h;
        break;
    case 17:
        nRows = 8 * h;
        break;
    case 18:
        nRows = 9 * h;
        break;
    case 26:
        nRows = 6 * h;
        break;
    case 27:
        nRows = 12 * h;
        break;
    default:
        break;
    }
    return nRows + 5;
}

// Errs towards shown: a missing pane or mode data, or a layout other than 1, gives TRUE. In layout
// 1 the kind must be among the pane's kinds or, if the pane lists none, be the default for that
// layout. DrawNotice paints on the opposite answer.
BOOL CTickChildWnd::IsSubchartShown()
{
    CTickPaneWnd* pPane = GetOwnerTickPane();
    CTickModeData* pData = GetModeData();
    if (pPane == NULL || pData == NULL || pData->GetCurrentLayout() != 1)
        return TRUE;
    const int nKind = pData->GetSubchart();
    return pPane->IndexOfPaneKind(nKind) >= 0
        || (pPane->GetPaneKindCount() == 0 && pPane->DefaultKindForLayout(1) == nKind);
}

BOOL CTickChildWnd::IsDataRestricted()
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return FALSE;
    const int e = pKey->GetExchID();
    const int a = pKey->GetField(kAuthField);
    return CExchAuthUtil::IsEOD(e, a) || CExchAuthUtil::IsTWClose(e, a);
}

// The record has to begin with a NUL-terminated ID. Either form of the key's ID may match, and
// case is ignored.
BOOL CTickChildWnd::IsRecordOfKey(const char* pRecord)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || pRecord == NULL)
        return FALSE;
    CString strID;
    CString strReadID;
    pKey->GetID(strID, 0);
    pKey->GetReadID(strReadID, 0);
    return strID.CompareNoCase(pRecord) == 0 || strReadID.CompareNoCase(pRecord) == 0;
}

// Kind 6 holds one short list number at byte 20. Kinds 4 and 5 hold an int count there and that
// many shorts from byte 24, so the third one sits at byte 28. The record must be long enough for
// its count, as no length is passed in. memcpy is used because these offsets need not be aligned.
BOOL CTickChildWnd::RecordNamesList(int nKind, const char* pRecord, int nList)
{
    if (pRecord == NULL)
        return FALSE;
    if (nKind == 6) {
        short nID = 0;
        std::memcpy(&nID, pRecord + 20, sizeof(nID));
        return nID == nList;
    }
    if (nKind != 4 && nKind != 5)
        return FALSE;
    int nCount = 0;
    std::memcpy(&nCount, pRecord + 20, sizeof(nCount));
    // A count of zero names no list in particular and is taken to match whichever list is asked
    // about.
    if (nCount == 0)
        return TRUE;
    for (int i = 0; i < nCount; ++i) {
        short nID = 0;
        std::memcpy(&nID, pRecord + 24 + i * static_cast<int>(sizeof(short)), sizeof(nID));
        if (nID == nList)
            return TRUE;
    }
    return FALSE;
}

int CTickChildWnd::GetSampleHeight(CDC* pDC, CFont* pFont, LPCTSTR pszSample)
{
    if (pFont == NULL || pDC == NULL)
        return 0;
    CFont* pOld = pDC->SelectObject(pFont);
    const int cy = pDC->GetTextExtent(pszSample).cy;
    pDC->SelectObject(pOld);
    return cy;
}

// Returns the number in the attribute's V1 item, or -1 if the key, the attribute or the item is
// missing, so a stored -1 looks the same as a missing one. pText, if given, receives the whole
// attribute text; it is emptied first, so a NULL key leaves no old text in it.
int CTickChildWnd::GetExtAttrV1(int nAttr, CStockKey* pKey, CString* pText)
{
    CString strText;
    CString& text = pText != NULL ? *pText : strText;
    text.Empty();
    if (pKey == NULL)
        return -1;
    // 0x80000000 is the lowest int and is treated here as the call's failure result.
    if (pKey->GetExtendAttr(nAttr, text) == static_cast<int>(0x80000000) || text.IsEmpty())
        return -1;
    CString strItem;
    if (!CStockKey::ParseExtAttr(text, "V1", strItem) || strItem.IsEmpty())
        return -1;
    // strtol stops at the first character that is not part of a number, so an item without digits
    // reads as 0, not -1.
    return static_cast<int>(strtol(strItem, NULL, 10));
}
