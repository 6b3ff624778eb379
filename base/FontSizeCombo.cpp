/*
 * Fills a combo from the size table and finds or reads its choice through the item data, so the
 * wording of an entry never matters.
 */
#include "base/FontSizeCombo.h"

#include "base/FontSetting.h"

namespace {

// The text of an entry, formatted with its size.
const UINT kSizeFormat = 44194;

} // namespace

void FillFontSizeCombo(CComboBox* pCombo)
{
    if (pCombo == NULL)
        return;
    pCombo->ResetContent();
    CString strFormat;
    if (!strFormat.LoadString(kSizeFormat))
        strFormat = "%d";
    for (int nSize : CFontSetting::GetSizeTable()) {
        CString strText;
        strText.Format(strFormat, nSize);
        // The index comes from AddString because a sorting combo may place the entry elsewhere
        // than last.
        const int nItem = pCombo->AddString(strText);
        pCombo->SetItemData(nItem, static_cast<DWORD_PTR>(nSize));
    }
}

void SelectFontSizeCombo(CComboBox* pCombo, int nSize)
{
    if (pCombo == NULL)
        return;
    for (int i = 0; i < pCombo->GetCount(); ++i) {
        if (static_cast<int>(pCombo->GetItemData(i)) == nSize) {
            pCombo->SetCurSel(i);
            return;
        }
    }
    pCombo->SetCurSel(0);
}

int GetFontSizeComboSel(CComboBox* pCombo)
{
    // A null combo takes the same path as no selection: CB_ERR is negative, so pCombo is not used
    // below.
    const int nItem = pCombo != NULL ? pCombo->GetCurSel() : CB_ERR;
    return nItem >= 0 ? static_cast<int>(pCombo->GetItemData(nItem)) : CFontSetting::GetDefaultFontSize();
}
