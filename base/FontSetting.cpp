/*
 * Picks the fonts a window draws with from its size, its faces and a type, and steps that size up
 * or down. The cached getters work out a size, try one of nine slots and turn to the font manager
 * only when the slot does not match; the Uncached ones go to the manager without touching the
 * slots. The setters leave the slots alone, since a lookup compares type, face and size and so
 * notices a change by itself.
 */
#include "base/FontSetting.h"

#include "base/FontMgr2.h"
#include "base/FontRef.h"
#include "base/SysParam.h"

namespace {

// A group is three slots wide, one per type: 0-2 at the size, 3-5 larger, 6-8 smaller.
const int kLargerSlots = 3;
const int kSmallerSlots = 6;

BOOL IsSlotType(int nType)
{
    return nType >= 0 && nType <= 2;
}

CFont* DrawingFont(CFontRef* pFont)
{
    return pFont != nullptr ? pFont->GetFont() : nullptr;
}

// The face a type draws with, by reference: the slot hit of every paint
// copies no string. Only the shipped digit face is read, into LOADED; a type
// without a face gets LOADED empty.
const CString& FaceRef(int nType, BOOL bSystemFace, const CString& strText, const CString& strDigit, CString& strLoaded)
{
    if (nType == 0)
        return bSystemFace ? GetFontMgr2()->GetDefaultFace() : strText;
    if (nType != 1 && nType != 2)
        return strLoaded;
    if (!bSystemFace)
        return strDigit;
    strLoaded.LoadString(36022);
    return strLoaded;
}

} // namespace

const std::array<int, 15>& CFontSetting::GetSizeTable()
{
    static const std::array<int, 15> sizes = {10, 11, 12, 13, 14, 15, 16, 18, 20, 22, 24, 26, 28, 30, 32};
    return sizes;
}

int CFontSetting::GetDefaultFontSize()
{
    CSysParam* pParam = GetSysParam();
    return pParam != NULL ? pParam->GetDefaultFontSize() : GetFontMgr2()->GetScreenFontSize();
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

BOOL CFontSetting::CanEnlargeFont() const
{
    return GetFontMgr2()->CanStepFontSize(m_nSize, TRUE);
}

BOOL CFontSetting::CanShrinkFont() const
{
    return GetFontMgr2()->CanStepFontSize(m_nSize, FALSE);
}

BOOL CFontSetting::EnlargeFont()
{
    const int nSize = GetFontMgr2()->NextFontSize(m_nSize, TRUE);
    // A result of 0 or less, or the same size, is no step, so the current size stays.
    if (nSize <= 0 || nSize == m_nSize)
        return FALSE;
    m_nSize = nSize;
    return TRUE;
}

BOOL CFontSetting::ShrinkFont()
{
    const int nSize = GetFontMgr2()->NextFontSize(m_nSize, FALSE);
    if (nSize <= 0 || nSize == m_nSize)
        return FALSE;
    m_nSize = nSize;
    return TRUE;
}

CString CFontSetting::FaceOf(int nType, BOOL bSystemFace) const
{
    CString strLoaded;
    // Returned by value because the reference may be to the local strLoaded.
    return FaceRef(nType, bSystemFace, m_strTextFace, m_strDigitFace, strLoaded);
}

CFontRef* CFontSetting::GetFontOfSize(int nSize, int nType, int nSlot, BOOL bSystemFace) const
{
    // strFace may refer to this string, so it has to live as long as strFace is used.
    CString strLoaded;
    const CString& strFace = FaceRef(nType, bSystemFace, m_strTextFace, m_strDigitFace, strLoaded);
    // The type is checked before it becomes part of an index: the larger font of type 2 uses slot
    // 3 + 2 = 5, but a type 3 would run into the next group. Such a type gets no slot and goes to
    // the manager on each call.
    CFontSlot* pSlot = IsSlotType(nType) ? &m_slots[static_cast<size_t>(nSlot + nType)] : nullptr;
    if (pSlot != nullptr) {
        if (CFontRef* pHeld = pSlot->Match(nType, strFace, nSize))
            return pHeld;
    }
    CFontRef* pFont = nullptr;
    if (!GetFontMgr2()->GetFontRef(nType, strFace, nSize, &pFont))
        return nullptr;
    // The step count is not part of the slot's place, so one step larger and then two steps larger
    // of the same type replace each other here.
    if (pSlot != nullptr)
        pSlot->Hold(nType, strFace, nSize, pFont);
    return pFont;
}

CFontRef* CFontSetting::NewFontOfSize(int nSize, int nType, BOOL bSystemFace) const
{
    CFontRef* pFont = nullptr;
    return GetFontMgr2()->CreateFontRef(nType, FaceOf(nType, bSystemFace), nSize, &pFont) ? pFont : nullptr;
}

CFontRef* CFontSetting::GetFont(int nType, BOOL bSystemFace) const
{
    return GetFontOfSize(m_nSize, nType, 0, bSystemFace);
}

CFontRef* CFontSetting::GetFontUncached(int nType, BOOL bSystemFace) const
{
    return NewFontOfSize(m_nSize, nType, bSystemFace);
}

CFontRef* CFontSetting::GetLargerFont(int nSteps, int nType, BOOL bSystemFace) const
{
    return GetFontOfSize(GetFontMgr2()->StepFontSize(m_nSize, nSteps), nType, kLargerSlots, bSystemFace);
}

CFontRef* CFontSetting::GetSmallerFont(int nSteps, int nType, BOOL bSystemFace) const
{
    // Smaller is a negative step: nSteps of 2 asks for -2.
    return GetFontOfSize(GetFontMgr2()->StepFontSize(m_nSize, -nSteps), nType, kSmallerSlots, bSystemFace);
}

CFontRef* CFontSetting::GetLargerFontUncached(int nSteps, int nType, BOOL bSystemFace) const
{
    return NewFontOfSize(GetFontMgr2()->StepFontSize(m_nSize, nSteps), nType, bSystemFace);
}

CFontRef* CFontSetting::GetSmallerFontUncached(int nSteps, int nType, BOOL bSystemFace) const
{
    return NewFontOfSize(GetFontMgr2()->StepFontSize(m_nSize, -nSteps), nType, bSystemFace);
}

CFont* CFontSetting::GetFont(int nType) const
{
    // While no size is chosen (0) the manager is not asked and the caller gets null.
    return m_nSize > 0 ? DrawingFont(GetFont(nType, FALSE)) : nullptr;
}

CFont* CFontSetting::GetLargerFont(int nType) const
{
    return m_nSize > 0 ? DrawingFont(GetLargerFont(1, nType, FALSE)) : nullptr;
}

CFont* CFontSetting::GetSmallerFont(int nType) const
{
    return m_nSize > 0 ? DrawingFont(GetSmallerFont(1, nType, FALSE)) : nullptr;
}

void CFontSetting::OnUpdateFontSizeCmd(CCmdUI* pCmdUI) const
{
    if (pCmdUI == NULL)
        return;
    // Other commands keep the state they have.
    if (pCmdUI->m_nID == 6105)
        pCmdUI->Enable(CanEnlargeFont());
    else if (pCmdUI->m_nID == 6106)
        pCmdUI->Enable(CanShrinkFont());
}
