/*
 * Fills the two face combos from the font manager's installed faces and moves faces between them
 * and the caller's settings. ChooseFaceCombos does the selecting and writes the resolved faces
 * back; SelectFaceCombos runs it on copies, so its caller's strings stay as they were.
 */
#include "base/FontFaceCombos.h"

#include "base/FontMgr2.h"

namespace {

const UINT kDefaultDigitFace = 36022;

// A face that only begins a longer one ("Noto Sans" beside "Noto Sans CJK
// TC") is still itself when installed.
int FindFace(CComboBox* pCombo, const CString& strFace)
{
    const int nItem = pCombo->FindStringExact(-1, strFace);
    return nItem >= 0 ? nItem : pCombo->FindString(-1, strFace);
}

void SelectFace(CComboBox* pCombo, CString& strFace, const CString& strFallback)
{
    // An empty face is replaced even when there is no combo; a face that is not listed can be
    // noticed just with one.
    if (strFace.IsEmpty())
        strFace = strFallback;
    if (pCombo == NULL)
        return;
    int nItem = FindFace(pCombo, strFace);
    if (nItem < 0) {
        strFace = strFallback;
        nItem = FindFace(pCombo, strFace);
    }
    // When the fallback is not listed either, nItem is negative and the selection is cleared;
    // GetFaceComboSel then returns the stored face.
    pCombo->SetCurSel(nItem);
}

} // namespace

void FillFaceCombos(CComboBox* pText, CComboBox* pDigit)
{
    // Emptied first, so that filling again does not list faces twice.
    for (CComboBox* pCombo : {pText, pDigit})
        if (pCombo != NULL)
            pCombo->ResetContent();
    CMapStringToString& faces = GetFontMgr2()->GetInstalledFaces();
    POSITION pos = faces.GetStartPosition();
    while (pos != NULL) {
        CString strKey;
        CString strFace;
        faces.GetNextAssoc(pos, strKey, strFace);
        for (CComboBox* pCombo : {pText, pDigit})
            if (pCombo != NULL)
                pCombo->AddString(strFace);
    }
}

void SelectFaceCombos(CComboBox* pText, CComboBox* pDigit, const CString& strText, const CString& strDigit)
{
    CString strTextFace = strText;
    CString strDigitFace = strDigit;
    ChooseFaceCombos(pText, pDigit, strTextFace, strDigitFace);
}

void ChooseFaceCombos(CComboBox* pText, CComboBox* pDigit, CString& strText, CString& strDigit)
{
    CString strDefaultDigit;
    strDefaultDigit.LoadString(kDefaultDigitFace);
    SelectFace(pText, strText, GetFontMgr2()->GetDefaultFace());
    SelectFace(pDigit, strDigit, strDefaultDigit);
}

CString GetFaceComboSel(CComboBox* pCombo, const CString& strStored)
{
    const int nItem = pCombo != NULL ? pCombo->GetCurSel() : CB_ERR;
    if (nItem < 0)
        return strStored;
    CString strFace;
    pCombo->GetLBText(nItem, strFace);
    return strFace;
}
