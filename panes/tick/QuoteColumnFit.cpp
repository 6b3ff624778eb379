#include "panes/tick/QuoteColumnFit.h"

#include <algorithm>
#include <numeric>
#include <vector>

BOOL DistributeColumnWidths(int nTotal, int* pWidths, int nCount)
{
    if (nCount <= 0)
        return FALSE;
    const int nShare = nTotal / nCount;
    std::vector<int> narrow;
    int nLeft = nTotal;
    for (int i = 0; i < nCount; ++i) {
        if (pWidths[i] > nShare)
            nLeft -= pWidths[i];
        else
            narrow.push_back(i);
    }
    if (static_cast<int>(narrow.size()) == nCount) {
        std::fill(pWidths, pWidths + nCount, nShare);
        return TRUE;
    }
    std::vector<int> widths;
    for (int i : narrow)
        widths.push_back(pWidths[i]);
    DistributeColumnWidths(nLeft, widths.data(), static_cast<int>(widths.size()));
    for (size_t j = 0; j < narrow.size(); ++j)
        pWidths[narrow[j]] = widths[j];
    return TRUE;
}

void NarrowToRoom(int* pWidths, int nCount, int nRoom, unsigned nCaptionMask)
{
    int nExcess = std::accumulate(pWidths, pWidths + nCount, 0) - std::max(nRoom, 0);
    for (const bool bCaptions : {true, false}) {
        while (nExcess > 0) {
            int* pWidest = nullptr;
            for (int k = 0; k < nCount; ++k) {
                const bool bCaption = (nCaptionMask >> k & 1U) != 0;
                if (bCaption == bCaptions && pWidths[k] > 0 && (pWidest == nullptr || pWidths[k] > *pWidest))
                    pWidest = &pWidths[k];
            }
            if (pWidest == nullptr)
                break;
            --*pWidest;
            --nExcess;
        }
    }
}

int FitFourColumns(int* pWidths, CRect rc, int* pGap)
{
    const int W = rc.Width();
    const int S = std::accumulate(pWidths, pWidths + 4, 0);
    const int M = *std::max_element(pWidths, pWidths + 4);
    if (W <= S + 3 * *pGap)
        return 0;
    if (W >= 3 * *pGap + 4 * M) {
        std::fill(pWidths, pWidths + 4, M);
        *pGap = (W - 4 * M) / 3;
        return 0;
    }
    DistributeColumnWidths(W - 3 * *pGap, pWidths, 4);
    return 0;
}

int FitFourColumnsToFigures(int* pWidths, CRect rc, int* pGap, unsigned nCaptionMask)
{
    NarrowToRoom(pWidths, 4, rc.Width() - 3 * *pGap, nCaptionMask);
    return FitFourColumns(pWidths, rc, pGap);
}

int FitBarColumns(int* pWidths, CRect rc, int* pGap)
{
    return FitBarColumnsOf(pWidths, 6, 1, 4, 30, rc, pGap);
}

int FitBarColumnsOf(int* pWidths, int nCount, int nBar1, int nBar2, int nFixed, CRect rc, int* pGap)
{
    const int W = rc.Width();
    int S = std::accumulate(pWidths, pWidths + nCount, 0);
    while (W <= S + 3 * *pGap + nFixed) {
        if (pWidths[nBar1] < 1 || pWidths[nBar2] < 1) {
            pWidths[nBar1] = 0;
            pWidths[nBar2] = 0;
            return 0;
        }
        --pWidths[nBar1];
        --pWidths[nBar2];
        S -= 2;
    }
    *pGap = (W - S - nFixed) / 3;
    return 0;
}

void PlaceColumns(int nLeft, int nTop, int nBottom, const int* pWidths, const int* pGaps, int nCount,
                  int nFixedWidth, CRect* pColumns)
{
    int x = nLeft;
    for (int k = 0; k < nCount; ++k) {
        if (k > 0)
            x = pColumns[k - 1].right + pGaps[k];
        pColumns[k].SetRect(x, nTop, x + (nFixedWidth != 0 ? nFixedWidth : pWidths[k]), nBottom);
    }
}

std::pair<bool, int> HitTestFieldAreas(const std::vector<std::pair<CRect, int>>& areas, CPoint pt)
{
    for (const auto& [rect, nField] : areas) {
        if (rect.PtInRect(pt))
            return {true, nField};
    }
    return {false, 1};
}
