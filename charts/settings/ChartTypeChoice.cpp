/*
 * Holds a chart type and translates it to and from a list position. One swap serves both
 * directions because it undoes itself: position 5 stores type 6, and type 6 reads back as position
 * 5.
 */
#include "charts/settings/ChartTypeChoice.h"

#include "base/TextUtil.h"
#include "charts/settings/KChartModeData.h"
#include "charts/settings/NumberedListBox.h"

namespace {

constexpr UINT IDS_TYPE_TITLE = 47361;
constexpr UINT IDS_FIRST_TYPE = 47370;
constexpr int kTypeCount = 7;

// Positions and types swap 5 and 6, both ways.
int SwapLastTwo(int n)
{
    return n == 5 ? 6 : n == 6 ? 5 : n;
}

} // namespace

int CChartTypeChoice::GetCurSel() const
{
    // A type outside the list shows as position 1, but m_nType keeps it, so Apply without a new
    // selection writes it back unchanged.
    return m_nType >= 0 && m_nType < kTypeCount ? SwapLastTwo(m_nType) : 1;
}

void CChartTypeChoice::SetCurSel(int nIndex)
{
    if (nIndex >= 0 && nIndex < kTypeCount)
        m_nType = SwapLastTwo(nIndex);
}

void CChartTypeChoice::Load(CKChartModeData* pData)
{
    if (pData != NULL)
        m_nType = pData->GetChartTypeOf(pData->GetFreq());
}

void CChartTypeChoice::Apply(CKChartModeData* pData) const
{
    if (pData != NULL)
        pData->SetChartTypeAll(m_nType);
}

void CChartTypeChoice::FillItems()
{
    m_items.RemoveAll();
    for (int i = 0; i < kTypeCount; ++i) {
        // Texts follow list positions, not types, so no swap here.
        CString strItem = LoadResString(IDS_FIRST_TYPE + static_cast<UINT>(i));
        FormatNumberedItem(i, kTypeCount, strItem);
        m_items.Add(strItem);
    }
    m_strTitle = LoadResString(IDS_TYPE_TITLE);
}
