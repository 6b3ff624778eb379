/*
 * Keeps a font size and two face names and moves them between a mode's settings and three combos.
 * The owning page calls Bind and Read before Load, because Load needs attached combos and shows
 * the values last read. Write uses the members alone and needs no window.
 */
#include "modesettings/pages/ModeFontControls.h"

#include "base/FontSizeCombo.h"
#include "base/FontFaceCombos.h"
#include "panes/ModeData.h"

namespace wizpages {

void CModeFontControls::Bind(CDataExchange* pDX)
{
    // The size combo stands for all three, as they are attached together.
    if (m_cbFontSize.GetSafeHwnd() != NULL)
        return;
    DDX_Control(pDX, m_ids.nFontSize, m_cbFontSize);
    DDX_Control(pDX, m_ids.nTextFace, m_cbTextFace);
    DDX_Control(pDX, m_ids.nDigitFace, m_cbDigitFace);
}

void CModeFontControls::Read(CModeData* pModeData)
{
    m_nFontSize = pModeData->GetFontSize();
    m_strTextFace = pModeData->GetTextFontFace();
    m_strDigitFace = pModeData->GetDigitFontFace();
}

void CModeFontControls::Write(CModeData* pModeData) const
{
    pModeData->SetFontSize(m_nFontSize);
    pModeData->SetTextFontFace(m_strTextFace);
    pModeData->SetDigitFontFace(m_strDigitFace);
}

void CModeFontControls::Load()
{
    FillFaceCombos(&m_cbTextFace, &m_cbDigitFace);
    FillFontSizeCombo(&m_cbFontSize);
    SelectFontSizeCombo(&m_cbFontSize, m_nFontSize);
    ChooseFaceCombos(&m_cbTextFace, &m_cbDigitFace, m_strTextFace, m_strDigitFace);
}

// A size the combo does not list stays until another is picked.
BOOL CModeFontControls::OnCommand(int nID, UINT nCode)
{
    if (nCode != CBN_SELCHANGE)
        return FALSE;
    // An event from one of the three combos returns TRUE even when no size is selected and the
    // value stays.
    if (nID == m_ids.nFontSize) {
        if (m_cbFontSize.GetCurSel() != CB_ERR)
            m_nFontSize = GetFontSizeComboSel(&m_cbFontSize);
    } else if (nID == m_ids.nTextFace) {
        m_strTextFace = GetFaceComboSel(&m_cbTextFace, m_strTextFace);
    } else if (nID == m_ids.nDigitFace) {
        m_strDigitFace = GetFaceComboSel(&m_cbDigitFace, m_strDigitFace);
    } else {
        // Tells the page that the control is not one of these, so it can try its own.
        return FALSE;
    }
    return TRUE;
}

} // namespace wizpages
