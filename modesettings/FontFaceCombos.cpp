/*
 * Fills, selects and reads the pair of face combos. FillFaceCombos has to run before
 * SelectFaceCombos, which searches the entries it added. GetFaceComboSel turns the selection back
 * into a face name.
 */
#include "modesettings/FontFaceCombos.h"

#include "app/util/FontMgr2.h"

namespace {

const UINT kDefaultDigitFace = 36022;

void SelectFace(CComboBox* pCombo, const CString& strFace, const CString& strFallback)
{
    if (pCombo == NULL)
        return;
    int nItem = pCombo->FindString(-1, strFace);
    // If the fallback is not found either, nItem stays negative and SetCurSel clears the
    // selection; GetFaceComboSel then returns the stored face, so a face that is not installed is
    // not lost.
    if (nItem < 0)
        nItem = pCombo->FindString(-1, strFallback);
    pCombo->SetCurSel(nItem);
}

} // namespace

void FillFaceCombos(CComboBox* pText, CComboBox* pDigit)
{
    if (pText == NULL || pDigit == NULL)
        return;
    // Both lists are emptied first, so filling them again on a reload adds no duplicates.
    pText->ResetContent();
    pDigit->ResetContent();
    CMapStringToString& faces = GetFontMgr2()->GetInstalledFaces();
    POSITION pos = faces.GetStartPosition();
    while (pos != NULL) {
        CString strKey;
        CString strFace;
        faces.GetNextAssoc(pos, strKey, strFace);
        pText->AddString(strFace);
        pDigit->AddString(strFace);
    }
}

void SelectFaceCombos(CComboBox* pText, CComboBox* pDigit, const CString& strText, const CString& strDigit)
{
    const CString strDefaultText = GetFontMgr2()->GetDefaultFace();
    CString strDefaultDigit;
    strDefaultDigit.LoadString(kDefaultDigitFace);
    SelectFace(pText, strText.IsEmpty() ? strDefaultText : strText, strDefaultText);
    SelectFace(pDigit, strDigit.IsEmpty() ? strDefaultDigit : strDigit, strDefaultDigit);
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
