/*
 * Adds a portrait or landscape choice to the print dialog and can supply a printer without showing
 * a window. When shown, OnInitDialog takes the starting orientation from the device mode, and
 * clicks then update m_nOrientation. Clicks on the range radios decide whether the orientation can
 * be changed.
 */
#include "pages/dialogs/MUPrintDialog.h"

#include "platform/mfc/CommonDialogIds.h"

IMPLEMENT_DYNAMIC(CMUPrintDialog, CPrintDialog)

namespace {
const int kPortrait = 1;
const int kLandscape = 2;
} // namespace

BEGIN_MESSAGE_MAP(CMUPrintDialog, CPrintDialog)
    ON_BN_CLICKED(MUPRINTDIALOG_PORTRAIT, OnPortrait)
    ON_BN_CLICKED(MUPRINTDIALOG_LANDSCAPE, OnLandscape)
    ON_CONTROL_RANGE(BN_CLICKED, rad1, rad3, OnRangeClicked)
END_MESSAGE_MAP()

CMUPrintDialog::CMUPrintDialog(BOOL bPrintSetupOnly, BOOL bShowDialog, DWORD dwFlags, CWnd* pParent)
    : CPrintDialog(bPrintSetupOnly, dwFlags, pParent), m_nOrientation(kPortrait), m_bShowDialog(bShowDialog),
      m_bEnableAll(TRUE), m_bOrientationForSelection(TRUE)
{
}

INT_PTR CMUPrintDialog::DoModal()
{
    if (m_pd.hwndOwner == NULL && m_pParentWnd != NULL)
        m_pd.hwndOwner = m_pParentWnd->GetSafeHwnd();
    if (m_bShowDialog)
        return CPrintDialog::DoModal();
    // Handles the caller has already supplied are kept; the default printer is fetched only when
    // either is missing. This must come first, because the device context is created from them.
    if (m_pd.hDevNames == NULL || m_pd.hDevMode == NULL)
        GetDefaults();
    if (m_pd.hDC == NULL)
        CreatePrinterDC();
    return IDOK;
}

BOOL CMUPrintDialog::OnInitDialog()
{
    BOOL bResult = CPrintDialog::OnInitDialog();
    LPDEVMODE pMode = GetDevMode();
    // Without a device mode the dialog starts as portrait.
    BOOL bPortrait = pMode == NULL || pMode->dmOrientation == DMORIENT_PORTRAIT;
    if (!bPortrait) {
        m_nOrientation = kLandscape;
        pMode->dmOrientation = DMORIENT_LANDSCAPE;
    }
    // GetDevMode locks the memory handle, so a successful call needs this unlock.
    if (pMode != NULL)
        ::GlobalUnlock(m_pd.hDevMode);
    CheckRadioButton(MUPRINTDIALOG_PORTRAIT, MUPRINTDIALOG_LANDSCAPE,
        bPortrait ? MUPRINTDIALOG_PORTRAIT : MUPRINTDIALOG_LANDSCAPE);
    if (CWnd* pAll = GetDlgItem(rad1))
        pAll->EnableWindow(m_bEnableAll);
    // No click is reported for the range checked at the start, so its effect is applied here.
    if (IsDlgButtonChecked(rad2) == BST_CHECKED && !m_bOrientationForSelection)
        EnableOrientation(FALSE);
    return bResult;
}

void CMUPrintDialog::OnPortrait()
{
    m_nOrientation = kPortrait;
}

void CMUPrintDialog::OnLandscape()
{
    m_nOrientation = kLandscape;
}

void CMUPrintDialog::OnRangeClicked(UINT nID)
{
    // The orientation is disabled only for rad2 with m_bOrientationForSelection off; choosing rad1
    // or rad3 enables it again.
    EnableOrientation(nID != rad2 || m_bOrientationForSelection);
}

void CMUPrintDialog::EnableOrientation(BOOL bEnable)
{
    for (int nID : {MUPRINTDIALOG_PORTRAIT, MUPRINTDIALOG_LANDSCAPE}) {
        if (CWnd* pRadio = GetDlgItem(nID))
            pRadio->EnableWindow(bEnable);
    }
}
