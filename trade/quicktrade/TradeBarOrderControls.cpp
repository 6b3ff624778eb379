/*
 * Fills, reads, enables and draws the order controls that several settings dialogs share, working
 * through control IDs on whichever dialog is passed in. No state is kept here, so the values live
 * in the dialog and in the caller's variables.
 */
#include "trade/quicktrade/TradeBarOrderControls.h"

#include "base/DialogDrawUtil.h"
#include "base/AppContext.h"
#include "trade/quicktrade/TradeBarSetting.h"

namespace {

const UINT kMaxVolume = 499;
const char kTooMany[] = "委託數量超過上限";

// Appends to the box, so a second call for the same box would list the numbers twice. Selection
// counts from 0: value 3 selects index 2, and value 0 gives -1, which selects nothing.
void FillChoices(CDialog* pDlg, int nID, int nChoices, int nValue)
{
    CString strItem;
    for (int i = 1; i <= nChoices; ++i) {
        strItem.Format("%d", i);
        pDlg->SendDlgItemMessage(nID, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(strItem)));
    }
    pDlg->SendDlgItemMessage(nID, CB_SETCURSEL, static_cast<WPARAM>(nValue - 1));
}

} // namespace

void ShowVolumeEdits(CDialog* pDlg, const CUIntArray& volumes)
{
    for (int i = 0; i < TRADEBAR_VOLUME_COUNT; ++i) {
        const int nID = TBC_FIRST_VOLUME + i;
        if (i < volumes.GetSize()) {
            pDlg->SetDlgItemInt(nID, volumes[i], TRUE);
            // Three characters still allow 500 to 999, which is why ReadVolumeEdits checks the
            // upper limit itself.
            pDlg->SendDlgItemMessage(nID, EM_LIMITTEXT, 3);
        } else {
            pDlg->SetDlgItemInt(nID, 0, TRUE);
        }
    }
}

// Skipped edits close up, and a 0 is kept as a number: 5, blank, 0, 20 gives 5, 0, 20. After FALSE
// the array holds only the numbers before the refused edit and should not be stored.
BOOL ReadVolumeEdits(CDialog* pDlg, CUIntArray& volumes)
{
    volumes.RemoveAll();
    for (int i = 0; i < TRADEBAR_VOLUME_COUNT; ++i) {
        BOOL bNumber = FALSE;
        const UINT nVolume = pDlg->GetDlgItemInt(TBC_FIRST_VOLUME + i, &bNumber, FALSE);
        if (!bNumber)
            continue;
        if (nVolume > kMaxVolume) {
            ShowMessageStr(pDlg, kTooMany, MB_OK);
            pDlg->GotoDlgCtrl(pDlg->GetDlgItem(TBC_FIRST_VOLUME + i));
            return FALSE;
        }
        volumes.Add(nVolume);
    }
    return TRUE;
}

void FillLevelChoices(CDialog* pDlg, int nStep, int nCount)
{
    FillChoices(pDlg, TBC_LEVEL_STEP, 3, nStep);
    FillChoices(pDlg, TBC_LEVEL_COUNT, 10, nCount);
}

void ReadLevelChoices(CDialog* pDlg, int& nStep, int& nCount)
{
    // CB_GETCURSEL gives a negative value when nothing is selected, so the caller's number then
    // stays.
    if (const LRESULT nChoice = pDlg->SendDlgItemMessage(TBC_LEVEL_STEP, CB_GETCURSEL); nChoice >= 0)
        nStep = static_cast<int>(nChoice) + 1;
    if (const LRESULT nChoice = pDlg->SendDlgItemMessage(TBC_LEVEL_COUNT, CB_GETCURSEL); nChoice >= 0)
        nCount = static_cast<int>(nChoice) + 1;
}

void EnableLevelChoices(CDialog* pDlg, BOOL bEnable)
{
    for (int nID : { TBC_LEVEL_STEP, TBC_LEVEL_COUNT }) {
        // A dialog that lacks the control is passed over.
        if (CWnd* pCombo = pDlg->GetDlgItem(nID))
            pCombo->EnableWindow(bEnable);
    }
}

void HideSeparators(CDialog* pDlg, std::initializer_list<int> ids)
{
    for (int nID : ids) {
        if (CWnd* pMark = pDlg->GetDlgItem(nID))
            pMark->ShowWindow(SW_HIDE);
    }
}

void DrawSeparators(CDC* pDC, CDialog* pDlg, std::initializer_list<int> ids)
{
    for (int nID : ids)
        DrawEtchedLine(pDC, pDlg, static_cast<UINT>(nID), 7);
}
