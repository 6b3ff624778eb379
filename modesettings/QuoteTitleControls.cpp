/*
 * Connects a page's combo and text controls with the title manager: it fills the combo, turns the
 * selection back into a title and shows field and list names. It keeps no state of its own. The
 * combo index is used directly as the manager's index, so a combo passed in must hold the titles
 * in the manager's order and must not sort them. Each title obtained is owned by a unique_ptr and
 * freed before the call ends or by the caller.
 */
#include "modesettings/QuoteTitleControls.h"

#include "modesettings/SymbolEditInput.h"
#include "outside/muTitle/MUTitle.h"
#include "outside/muTitle/MUTitleMgr.h"
#include "quotedata/StockMgr.h"

#include <memory>

namespace {

const int kFieldLineWidth = 370;

CMUTitleMgr* TitleMgr()
{
    return g_pStockMgr != NULL ? g_pStockMgr->GetTitleMgr() : NULL;
}

std::unique_ptr<CMUTitle> ChosenTitle(const CComboBox& combo)
{
    CMUTitleMgr* pMgr = TitleMgr();
    const int nItem = combo.GetCurSel();
    // GetCurSel gives -1 when nothing is selected, so no selection and no manager both come out as
    // an empty pointer.
    return std::unique_ptr<CMUTitle>(pMgr != NULL && nItem >= 0 ? pMgr->GetTitle(nItem) : NULL);
}

} // namespace

CString CQuoteTitleControls::KnownTitleID(const CString& strTitleID)
{
    CString strID = strTitleID;
    // Without a stock manager, or without a default title, the ID is returned unchanged even if it
    // names no title.
    if (g_pStockMgr != NULL && !g_pStockMgr->HasTitle(strID)) {
        CString strDefault;
        if (g_pStockMgr->GetDefaultTitleID(strDefault))
            strID = strDefault;
    }
    return strID;
}

void CQuoteTitleControls::FillTitleCombo(CComboBox& combo, CString& strTitleID)
{
    CMUTitleMgr* pMgr = TitleMgr();
    strTitleID = KnownTitleID(strTitleID);
    combo.ResetContent();
    int nSelect = -1;
    for (int i = 0; pMgr != NULL && i < pMgr->GetCount(); ++i) {
        std::unique_ptr<CMUTitle> pTitle(pMgr->GetTitle(i));
        if (pTitle == NULL)
            continue;
        combo.AddString(pTitle->GetDispName());
        if (pTitle->GetID() == strTitleID)
            nSelect = i;
    }
    // No entry matched, so the manager's default is selected and the caller's ID is changed to
    // agree with it. If there is no default either, nSelect stays -1 and the combo ends up without
    // a selection.
    if (nSelect < 0 && pMgr != NULL && pMgr->GetDefaultIndex() >= 0) {
        std::unique_ptr<CMUTitle> pDefault(pMgr->GetTitle(pMgr->GetDefaultIndex()));
        if (pDefault != NULL) {
            strTitleID = pDefault->GetID();
            nSelect = pMgr->GetDefaultIndex();
        }
    }
    combo.SetCurSel(nSelect);
}

BOOL CQuoteTitleControls::GetChosenTitleID(const CComboBox& combo, CString& strTitleID)
{
    std::unique_ptr<CMUTitle> pTitle = ChosenTitle(combo);
    if (pTitle == NULL)
        return FALSE;
    strTitleID = pTitle->GetID();
    return TRUE;
}

void CQuoteTitleControls::UpdateEditButton(CWnd* pPage, const CComboBox& combo, int nEditID)
{
    if (CWnd* pEdit = pPage->GetDlgItem(nEditID))
        pEdit->EnableWindow(ChosenTitle(combo) != NULL);
}

void CQuoteTitleControls::ShowFieldList(CWnd* pPage, const CComboBox& combo, int nListID)
{
    // Clearing first means that the early return below cannot leave the field names of an earlier
    // title on show.
    pPage->SetDlgItemText(nListID, "");
    CMUTitleMgr* pMgr = TitleMgr();
    CMUTitle* pRaw = NULL;
    if (pMgr == NULL || combo.GetCurSel() < 0 || !pMgr->GetTitle(combo.GetCurSel(), &pRaw) || pRaw == NULL)
        return;
    std::unique_ptr<CMUTitle> pTitle(pRaw);
    CClientDC dc(pPage);
    // Widths are measured in the page's font, since a fresh DC holds the system font. The old font
    // is selected again before the DC is released.
    CFont* pOld = dc.SelectObject(pPage->GetFont());
    CString strText;
    int nLines = 1;
    for (int nCol = 0; nCol < pTitle->GetCount(); ++nCol) {
        MUTitleField field = {};
        if (!pTitle->GetTitleField(nCol, &field))
            continue;
        const CString strName = pMgr->GetFieldName(field.m_nField[0]);
        // The first name goes in without a separator. The test for empty text covers the case
        // where field 0 was skipped or had no name.
        if (nCol == 0 || strText.IsEmpty()) {
            strText = strName;
            continue;
        }
        const int nWidth = dc.GetTextExtent(strText).cx + dc.GetTextExtent(strName).cx;
        if (nWidth > kFieldLineWidth * nLines) {
            strText += "\r\n" + strName;
            ++nLines;
        } else {
            strText += " " + strName;
        }
    }
    dc.SelectObject(pOld);
    pPage->SetDlgItemText(nListID, strText);
}

void CQuoteTitleControls::ShowListName(CWnd* pPage, int nNameID, int nType, const CString& strKey)
{
    CString strName;
    // A group that is gone leaves the name shown.
    if (GetListShownName(nType, strKey, TRUE, strName))
        pPage->SetDlgItemText(nNameID, strName);
}
