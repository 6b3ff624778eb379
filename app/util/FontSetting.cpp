/*
 * Steps a font size through a fixed ascending table and asks the shared font manager for fonts at
 * the resulting size. Enlarging, shrinking, the neighbouring fonts and the command state all rest
 * on StepFontSize, whose 0 means that no step is left.
 */
#include "app/util/FontSetting.h"

#include "app/util/FontMgr2.h"
#include "app/util/SysParam.h"

namespace {

CFont* FontAt(int nType, int nSize)
{
    // A size of 0 or less, or no font manager, gives NULL.
    CFontMgr2* pMgr = GetFontMgr2();
    return pMgr != NULL && nSize > 0 ? pMgr->GetFont(nType, nSize) : NULL;
}

} // namespace

const std::array<int, 15>& CFontSetting::GetSizeTable()
{
    static const std::array<int, 15> sizes = {10, 11, 12, 13, 14, 15, 16, 18, 20, 22, 24, 26, 28, 30, 32};
    return sizes;
}

// The strict comparisons let a size between entries land on its neighbours: 17 goes up to 18 and
// down to 16, while 32 has no step up and gives 0.
int CFontSetting::StepFontSize(int nSize, BOOL bLarger)
{
    const std::array<int, 15>& sizes = GetSizeTable();
    if (bLarger) {
        for (int nEntry : sizes) {
            if (nEntry > nSize)
                return nEntry;
        }
        return 0;
    }
    for (auto it = sizes.rbegin(); it != sizes.rend(); ++it) {
        if (*it < nSize)
            return *it;
    }
    return 0;
}

int CFontSetting::GetDefaultFontSize()
{
    CSysParam* pParam = GetSysParam();
    return pParam != NULL ? pParam->GetDefaultFontSize() : CFontMgr2::GetScreenFontSize();
}

CFontSetting& CFontSetting::SetFontSize(int nSize)
{
    m_nSize = nSize;
    return *this;
}

BOOL CFontSetting::ResetFontSize()
{
    const int nSize = GetDefaultFontSize();
    if (nSize == m_nSize)
        return FALSE;
    m_nSize = nSize;
    return TRUE;
}

BOOL CFontSetting::EnlargeFont()
{
    const int nSize = StepFontSize(m_nSize, TRUE);
    if (nSize == 0)
        return FALSE;
    m_nSize = nSize;
    return TRUE;
}

BOOL CFontSetting::ShrinkFont()
{
    const int nSize = StepFontSize(m_nSize, FALSE);
    if (nSize == 0)
        return FALSE;
    m_nSize = nSize;
    return TRUE;
}

CFont* CFontSetting::GetFont(int nType) const
{
    return FontAt(nType, m_nSize);
}

CFont* CFontSetting::GetLargerFont(int nType) const
{
    const int nSize = StepFontSize(m_nSize, TRUE);
    // At the top of the table the step is 0, so the current size is used instead.
    return FontAt(nType, nSize != 0 ? nSize : m_nSize);
}

CFont* CFontSetting::GetSmallerFont(int nType) const
{
    const int nSize = StepFontSize(m_nSize, FALSE);
    return FontAt(nType, nSize != 0 ? nSize : m_nSize);
}

void CFontSetting::OnUpdateFontSizeCmd(CCmdUI* pCmdUI) const
{
    if (pCmdUI == NULL)
        return;
    // Any command other than 6105 is treated as the smaller one.
    pCmdUI->Enable(pCmdUI->m_nID == 6105 ? CanEnlargeFont() : CanShrinkFont());
}
