/*
 * Holds one frequency and translates it to and from a list row by walking CFrequencyIter, so rows
 * and frequencies share the iterator's order. Load takes the value from the settings, SetCurSel
 * changes it and Apply writes it back.
 */
#include "charts/settings/FreqChoice.h"

#include "base/FrequencyIter.h"
#include "base/TextUtil.h"
#include "charts/settings/KChartModeData.h"
#include "charts/settings/NumberedListBox.h"
#include "outside/muUtil/FrequencyUtility.h"

namespace {

constexpr UINT IDS_FREQ_TITLE = 47360;

} // namespace

int CFreqChoice::GetCurSel() const
{
    return CFrequencyIter(m_nFreq).GetIndex();
}

void CFreqChoice::SetCurSel(int nIndex)
{
    // A list without a selection reports -1; the held frequency then stays.
    if (nIndex < 0)
        return;
    CFrequencyIter it = CFrequencyIter::Begin();
    for (int i = 0; i < nIndex && it != CFrequencyIter::End(); ++i)
        ++it;
    // Index 2 means two steps from Begin. Running off the end, or reaching an invalid frequency,
    // keeps the old value.
    if (it != CFrequencyIter::End() && CFrequencyUtility::IsValid(*it))
        m_nFreq = *it;
}

void CFreqChoice::Load(CKChartModeData* pData)
{
    if (pData != NULL)
        m_nFreq = pData->GetFreq();
}

void CFreqChoice::Apply(CKChartModeData* pData) const
{
    if (pData != NULL)
        pData->SetFreq(m_nFreq);
}

void CFreqChoice::FillItems()
{
    m_items.RemoveAll();
    const UINT nCount = static_cast<UINT>(CFrequencyUtility::size(FALSE));
    for (CFrequencyIter it = CFrequencyIter::Begin(); it != CFrequencyIter::End(); ++it) {
        CString strItem = CFrequencyUtility::GetDlgString(*it);
        FormatNumberedItem(it.GetIndex(), nCount, strItem);
        m_items.Add(strItem);
    }
    m_strTitle = LoadResString(IDS_FREQ_TITLE);
}
