/*
 * Works out how a symbol's volume divides between side 1 and side 2, and paints that division as a
 * bar with two percentage texts. GetSideVolumeArray collects four numbers, the day's pair and the
 * recent pair, and DrawSideVolumeCell later reads them back by position. The symbol type picks the
 * tick list: one kind has an entry for each trade, whose volumes are added up, the other holds
 * running totals, which are subtracted. Missing figures become (0, 0), which the drawing code
 * shows as an empty bar.
 */
#include "quotedata/SideVolumeBar.h"

#include "base/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/DirectoryExchAuthUtil.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kRecentMinutes = 15;
constexpr int kSide1Color = 33;
constexpr int kSide2Color = 28;
constexpr int kBarBack = 301;
constexpr int kEmptyBar = 302;

int TickKindOf(int nType)
{
    switch (nType) {
    case 1: case 6: case 9: case 12: case 13: case 16: return MU_TICKLIST_TRADES;
    case 2: case 3: case 4: case 11: case 15: return MU_TICKLIST_TOTALS;
    default: return 0;
    }
}

// Folds a missing time and a time of zero or less into -1, so that callers have one test for an
// untimed entry.
int TimeAt(CStockKey* pKey, int nKind, int nIndex)
{
    const int nTime = pKey->GetTickField(nKind, nIndex, MU_FIELD_TIME);
    return nTime != MU_NOVALUE && nTime > 0 ? nTime : -1;
}

// The first and last entries of the window of nMinutes ending at the last
// timed entry; FALSE without timed entries.
BOOL WindowOf(CStockKey* pKey, int nKind, int n, int nMinutes, int* pFirst, int* pLast)
{
    const int nSpan = nMinutes * 60;
    // A shortcut for lists with one entry a minute: with 100 entries and 15 minutes it compares
    // entries 84 and 99, and takes them if they lie exactly 900 seconds apart. Gaps or untimed
    // entries lead to the search below.
    if (n - 1 - nMinutes >= 0) {
        const int tLast = TimeAt(pKey, nKind, n - 1);
        const int tFirst = TimeAt(pKey, nKind, n - 1 - nMinutes);
        if (tLast >= 0 && tFirst >= 0 && tLast - tFirst == nSpan) {
            *pFirst = n - 1 - nMinutes;
            *pLast = n - 1;
            return TRUE;
        }
    }
    int nLast = n - 1;
    while (nLast >= 0 && TimeAt(pKey, nKind, nLast) < 0)
        --nLast;
    if (nLast < 0)
        return FALSE;
    const int t = TimeAt(pKey, nKind, nLast);
    int nFirst = -1;
    // Goes back to the nearest entry that is at least nSpan older than the last one, passing over
    // untimed entries.
    for (int i = nLast - 1; i >= 0 && nFirst < 0; --i) {
        const int ti = TimeAt(pKey, nKind, i);
        if (ti >= 0 && ti <= t - nSpan)
            nFirst = i;
    }
    // The list does not reach back far enough, so the window starts at its earliest timed entry.
    // One is sure to be found, since nLast itself has a time.
    if (nFirst < 0) {
        for (int i = 0; i <= nLast && nFirst < 0; ++i) {
            if (TimeAt(pKey, nKind, i) >= 0)
                nFirst = i;
        }
    }
    *pFirst = nFirst;
    *pLast = nLast;
    return TRUE;
}

// An array with fewer than four values counts as no data, so no index from 0 to 3 can run past its
// end.
int ValueAt(const CArray<int, int>* pValues, int nIndex)
{
    return pValues != NULL && pValues->GetSize() >= 4 ? pValues->GetAt(nIndex) : 0;
}

void Fill(CDC* pDC, const CRect& rc, COLORREF cr)
{
    if (!rc.IsRectEmpty())
        pDC->FillSolidRect(&rc, cr);
}

// Splits the row at side 1's share; an empty part for a side without volume.
void SplitRow(CRect rcBar, int nWidth, double d1, double d2, CRect* pSide1, CRect* pSide2)
{
    *pSide1 = rcBar;
    *pSide2 = rcBar;
    if (d1 <= 0)
        pSide1->SetRectEmpty();
    if (d2 <= 0)
        pSide2->SetRectEmpty();
    const double s = d1 + d2;
    if (s <= 0)
        return;
    // With a cell 102 wide, rcBar.left 1 and volumes 30 and 70, p is 30 and nEnd is 100 * 30 / 100
    // + 1 = 31. The 2 taken off the width are the border columns left and right.
    const double p = d1 * 100 / s;
    int nEnd = rcBar.left;
    if (d1 > 0) {
        nEnd = static_cast<int>((nWidth - 2) * p / 100 + rcBar.left);
        pSide1->right = nEnd;
    }
    // A rectangle's right edge is not painted, so starting at nEnd + 1 leaves one background
    // column between the sides. Without side 1 there is no gap and side 2 fills the row.
    if (d2 > 0)
        pSide2->left = d1 > 0 ? nEnd + 1 : rcBar.left;
}

} // namespace

CSideVolumes GetSideVolumes(CStockKey* pKey)
{
    // The key's own fields, as the board's figures beside the bar read them:
    // an index's last minute of running totals may lag or lack a side.
    if (pKey == NULL || TickKindOf(pKey->GetSymbolType()) == 0)
        return {0, 0};
    const CSideVolumes pair {pKey->GetField(MU_FIELD_BIDSIDEVOL), pKey->GetField(MU_FIELD_ASKSIDEVOL)};
    // One missing side makes the pair useless for a share, so both are dropped.
    if (pair.first == MU_NOVALUE || pair.second == MU_NOVALUE)
        return {0, 0};
    return pair;
}

CSideVolumes GetSideVolumesLastMinutes(CStockKey* pKey, int nMinutes)
{
    if (pKey == NULL || nMinutes == 0)
        return {0, 0};
    const int nKind = TickKindOf(pKey->GetSymbolType());
    const int n = nKind != 0 ? pKey->GetTickCurrentIndex(nKind) : 0;
    int nFirst = 0;
    int nLast = 0;
    if (n <= 0 || !WindowOf(pKey, nKind, n, nMinutes, &nFirst, &nLast))
        return {0, 0};
    CSideVolumes pair {0, 0};
    if (nKind == MU_TICKLIST_TRADES) {
        // Both ends of the window are counted. Trades without a time or volume are passed over,
        // and a side other than 1 or 2 adds to neither sum.
        for (int i = nFirst; i <= nLast; ++i) {
            const int nVolume = pKey->GetTickField(nKind, i, MU_FIELD_TICKVOL);
            if (TimeAt(pKey, nKind, i) < 0 || nVolume == MU_NOVALUE)
                continue;
            CString strSide;
            pKey->GetTickFieldString(nKind, i, MU_FIELD_SIDE, strSide);
            const int nSide = std::atoi(strSide);
            if (nSide == 1)
                pair.first += nVolume;
            else if (nSide == 2)
                pair.second += nVolume;
        }
        return pair;
    }
    // Running totals: 500 and 300 at the start and 650 and 420 at the end give (150, 120). A
    // window of a single entry gives (0, 0).
    const int nEnd1 = pKey->GetTickField(nKind, nLast, MU_FIELD_BIDSIDEVOL);
    const int nEnd2 = pKey->GetTickField(nKind, nLast, MU_FIELD_ASKSIDEVOL);
    const int nStart1 = pKey->GetTickField(nKind, nFirst, MU_FIELD_BIDSIDEVOL);
    const int nStart2 = pKey->GetTickField(nKind, nFirst, MU_FIELD_ASKSIDEVOL);
    if (nEnd1 == MU_NOVALUE || nEnd2 == MU_NOVALUE || nStart1 == MU_NOVALUE || nStart2 == MU_NOVALUE)
        return {0, 0};
    return {nEnd1 - nStart1, nEnd2 - nStart2};
}

BOOL GetSideVolumeArray(CStockKey* pKey, CArray<int, int>* pValues)
{
    if (pValues == NULL)
        return FALSE;
    pValues->RemoveAll();
    if (pKey == NULL || !pKey->IsQuoteValid())
        return FALSE;
    const CSideVolumes day = GetSideVolumes(pKey);
    const CSideVolumes recent = GetSideVolumesLastMinutes(pKey, kRecentMinutes);
    // DrawSideVolumeCell reads these four by position, so their order must not change.
    pValues->Add(day.first);
    pValues->Add(day.second);
    pValues->Add(recent.first);
    pValues->Add(recent.second);
    return TRUE;
}

void DrawSideVolumeCell(CDC* pDC, CColorSet* pColors, CRect rc, CStockKey* pKey, HFONT hFont, CString* pText1,
                        CString* pText2, const CArray<int, int>* pValues)
{
    if (pKey == NULL || hFont == NULL)
        return;
    const int nType = pKey->GetSymbolType();
    const int nKind = TickKindOf(nType);
    if (nKind == 0)
        return;
    // Here the empty bar is drawn and the function returns before the texts are set, so the
    // caller's strings stay as they were.
    const BOOL bNoData = (nType == 16 && pKey->GetExchID() == 7 && !CDirectoryExchAuthUtil::IsRT(7))
        || pKey->GetTickCurrentIndex(nKind) <= 0;
    if (bNoData) {
        if (!rc.IsRectEmpty())
            DrawSideVolumeBar(pDC, pColors, 0, 0, 0, 0, rc);
        return;
    }
    const int nDay1 = ValueAt(pValues, 0);
    const int nDay2 = ValueAt(pValues, 1);
    CString strText1 = "0.00%";
    CString strText2 = "0.00%";
    // 64 bits are needed, since a volume above 214748 times 10000 no longer fits an int. Side 2 is
    // cut to hundredths and side 1 is the rest, so the texts add up to 100: volumes 1 and 2 give
    // 6666, thus "66.66%" and "33.34%".
    const long long nSum = static_cast<long long>(nDay1) + nDay2;
    if (nSum > 0) {
        // The shares of the figures the bar draws, in hundredths of a percent.
        const long long nShare2 = static_cast<long long>(nDay2) * 10000 / nSum;
        strText2.Format("%.2f%%", static_cast<double>(nShare2) / 100);
        strText1.Format("%.2f%%", 100 - static_cast<double>(nShare2) / 100);
    }
    if (pText1 != NULL)
        *pText1 = strText1;
    if (pText2 != NULL)
        *pText2 = strText2;
    if (!rc.IsRectEmpty())
        DrawSideVolumeBar(pDC, pColors, nDay1, nDay2, ValueAt(pValues, 2), ValueAt(pValues, 3), rc);
}

void DrawSideVolumeBar(CDC* pDC, CColorSet* pColors, double dDay1, double dDay2, double dRecent1, double dRecent2,
                       CRect rc)
{
    if (pDC == NULL || pColors == NULL)
        return;
    // FillSolidRect changes the device context's background colour, so the old one is put back on
    // both ways out.
    const COLORREF crOld = pDC->GetBkColor();
    Fill(pDC, rc, pColors->GetColor(kBarBack));
    if (dDay1 == 0 && dDay2 == 0 && dRecent1 == 0 && dRecent2 == 0) {
        CRect rcEmpty(rc.left + 1, rc.top + 1, rc.right - 1, rc.bottom - 1);
        Fill(pDC, rcEmpty, pColors->GetColor(kEmptyBar));
        pDC->SetBkColor(crOld);
        return;
    }
    const BOOL bRecent = dRecent1 != 0 || dRecent2 != 0;
    // With a recent row the bar starts at rc.top, because the DeflateRect below takes one line off
    // that row and so restores the border.
    const CRect rcBar(rc.left + 1, rc.top + (bRecent ? 0 : 1), rc.right - 1, rc.bottom - 1);
    CRect rcDay = rcBar;
    CRect rcRecent = rcBar;
    if (bRecent) {
        // The recent row gets a third of the height but at least 4 lines: a height of 18 gives 6,
        // a height of 9 gives 4.
        const int nLine = rcBar.top + std::max(rc.Height() / 3, 4);
        rcRecent.bottom = nLine;
        rcDay.top = nLine;
    }
    CRect rcDay1, rcDay2, rcRecent1, rcRecent2;
    SplitRow(rcDay, rc.Width(), dDay1, dDay2, &rcDay1, &rcDay2);
    if (bRecent) {
        SplitRow(rcRecent, rc.Width(), dRecent1, dRecent2, &rcRecent1, &rcRecent2);
        for (CRect* pPart : {&rcRecent1, &rcRecent2}) {
            if (!pPart->IsRectEmpty())
                pPart->DeflateRect(0, 1);
        }
    }
    Fill(pDC, rcDay1, pColors->GetColor(kSide1Color));
    Fill(pDC, rcRecent1, pColors->GetColor(kSide1Color));
    Fill(pDC, rcDay2, pColors->GetColor(kSide2Color));
    Fill(pDC, rcRecent2, pColors->GetColor(kSide2Color));
    pDC->SetBkColor(crOld);
}
