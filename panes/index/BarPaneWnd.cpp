#include "panes/index/BarPaneWnd.h"

#include "app/MucMgr.h"
#include "panes/BarModeData.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CBarPaneWnd, CPaneWnd)

namespace {

const int kFrameColor = 2;
const int kCellGap = 2;

const LPCTSTR kIndexSymbols[6] = {"TSE.TW", "OTC.TW", "TSE23.TW", "TSE28.TW", "TW50.TW", "QVEI.TE"};

// The item kind of each code of a symbol group, from the group's first code.
const int kKindsTse23[] = {1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13};
const int kKindsTse28[] = {1, 2, 5, 6, 7, 8, 11, 12, 13};
const int kKindsQvei[] = {3, 4, 11, 12, 13};

BOOL Holds(const CUIntArray& codes, UINT nCode)
{
    for (INT_PTR i = 0; i < codes.GetSize(); ++i)
        if (codes[i] == nCode)
            return TRUE;
    return FALSE;
}

} // namespace

LPCTSTR CBarPaneWnd::GetIndexSymbol(int nIndex)
{
    return nIndex >= 0 && nIndex < 6 ? kIndexSymbols[nIndex] : "";
}

int CBarPaneWnd::GetItemSymbolIndex(UINT nCode)
{
    if (nCode <= 100)
        return 0;
    if (nCode <= 200)
        return 1;
    if (nCode <= 300)
        return 2;
    if (nCode <= 400)
        return 3;
    return nCode <= 600 ? 4 : 5;
}

UINT CBarPaneWnd::GetItemTitleID(UINT nCode)
{
    if (nCode < 1)
        return nCode;
    static const struct {
        UINT nLast;
        UINT nOffset;
    } kOffsets[] = {{100, 43000}, {200, 42920}, {300, 42840}, {400, 42760}, {600, 42680}};
    for (const auto& range : kOffsets)
        if (nCode <= range.nLast)
            return nCode + range.nOffset;
    return nCode + 42520;
}

int CBarPaneWnd::GetItemKind(UINT nCode)
{
    auto kindOf = [nCode](UINT nFirst, const int* pKinds, size_t nCount) {
        return nCode >= nFirst && nCode < nFirst + nCount ? pKinds[nCode - nFirst] : 0;
    };
    if (nCode >= 1 && nCode <= 13)
        return static_cast<int>(nCode);
    if (nCode >= 101 && nCode <= 113)
        return static_cast<int>(nCode - 100);
    if (nCode >= 201 && nCode <= 211)
        return kindOf(201, kKindsTse23, std::size(kKindsTse23));
    if (nCode >= 301 && nCode <= 309)
        return kindOf(301, kKindsTse28, std::size(kKindsTse28));
    if (nCode >= 401 && nCode <= 409)
        return kindOf(401, kKindsTse28, std::size(kKindsTse28));
    return kindOf(601, kKindsQvei, std::size(kKindsQvei));
}

int CBarPaneWnd::GetItemTickList(UINT nCode)
{
    static const int kLists[14] = {-1, 4, 5, 2, 2, 8, 8, 19, 19, 20, 20, 6, 7, 1};
    return kLists[GetItemKind(nCode)];
}

CBarModeData* CBarPaneWnd::GetBarModeData()
{
    return dynamic_cast<CBarModeData*>(GetModeData(CBarModeData::MODE));
}

std::vector<UINT> CBarPaneWnd::GetDrawnCodes()
{
    std::vector<UINT> codes;
    CBarModeData* pData = GetBarModeData();
    if (pData == NULL)
        return codes;
    const CUIntArray& order = pData->GetBarIDs();
    for (INT_PTR i = 0; i < order.GetSize(); ++i)
        if (Holds(pData->GetSelect(), order[i]) && GetItemKind(order[i]) != 0)
            codes.push_back(order[i]);
    return codes;
}

CString CBarPaneWnd::ItemTitle(UINT nCode)
{
    CString strTitle = LoadResString(GetItemTitleID(nCode));
    if (strTitle.IsEmpty())
        strTitle.Format("%s %u", GetIndexSymbol(GetItemSymbolIndex(nCode)), nCode);
    return strTitle;
}

void CBarPaneWnd::DrawPane(CDC* pDC)
{
    const std::vector<UINT> codes = GetDrawnCodes();
    if (codes.empty()) {
        m_cellBars.clear();
        CPaneWnd::DrawPane(pDC);
        return;
    }
    CRect rc;
    GetClientRect(&rc);
    FillPane(pDC);
    CBarModeData* pData = GetBarModeData();
    const BOOL bTitles = pData != NULL && pData->GetShowTitle() != 0;
    const int nCount = static_cast<int>(codes.size());
    const int nHeight = std::max(rc.Height() / nCount, 1);
    // Titles take the widest title's room at the left of each cell.
    int nTitleWidth = 0;
    if (bTitles)
        for (UINT nCode : codes)
            nTitleWidth = std::max(nTitleWidth, static_cast<int>(pDC->GetTextExtent(ItemTitle(nCode)).cx) + 2 * kCellGap);
    nTitleWidth = std::min(nTitleWidth, rc.Width() / 2);
    m_cellBars.assign(codes.size(), CRect());
    for (int i = 0; i < nCount; ++i) {
        const CRect cell(rc.left, rc.top + i * nHeight, rc.right, rc.top + (i + 1) * nHeight);
        if (bTitles) {
            CRect title(cell.left + kCellGap, cell.top, cell.left + nTitleWidth, cell.bottom);
            pDC->DrawText(ItemTitle(codes[static_cast<size_t>(i)]), &title, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        }
        CRect bar(cell.left + nTitleWidth + kCellGap, cell.top + kCellGap, cell.right - kCellGap, cell.bottom - kCellGap);
        if (bar.IsRectEmpty())
            continue;
        CBrush frame(GetPaneColor(kFrameColor, RGB(128, 128, 128)));
        pDC->FrameRect(&bar, static_cast<HBRUSH>(frame.GetSafeHandle()));
        m_cellBars[static_cast<size_t>(i)] = bar;
    }
}
