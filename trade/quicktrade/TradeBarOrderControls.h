// The order controls that the trade-bar settings dialogs and the quick-trade
// settings sheet's order page share: the eight volume edits 1121 to 1128,
// the level step and count boxes 1242 and 1243 and the etched separators
// 1141 to 1144.
#pragma once

#include "platform/mfc.h"
#include "platform/mfc/Dialog.h"

#include <initializer_list>

#define TBC_FIRST_VOLUME 1121
#define TBC_SINGLE_CLICK 1161
#define TBC_DOUBLE_CLICK 1162
#define TBC_RIGHT_CLICK 1181
#define TBC_SEND_OPTION 1182
#define TBC_MULTI_LEVEL 1183
#define TBC_LEVEL_STEP 1242
#define TBC_LEVEL_COUNT 1243
#define TBC_SEPARATORS { 1141, 1142, 1143, 1144 }

// Each preset in its edit (limited to 3 characters), 0 in the edits after the last.
void ShowVolumeEdits(CDialog* pDlg, const CUIntArray& volumes);
// The edits' numbers in order, a text that is no number skipped. A number
// above 499 shows "委託數量超過上限", takes the focus to its edit and gives FALSE.
BOOL ReadVolumeEdits(CDialog* pDlg, CUIntArray& volumes);
// "1" to "3" and "1" to "10", nStep and nCount chosen.
void FillLevelChoices(CDialog* pDlg, int nStep, int nCount);
// A box without a choice leaves its value.
void ReadLevelChoices(CDialog* pDlg, int& nStep, int& nCount);
void EnableLevelChoices(CDialog* pDlg, BOOL bEnable);
void HideSeparators(CDialog* pDlg, std::initializer_list<int> ids);
void DrawSeparators(CDC* pDC, CDialog* pDlg, std::initializer_list<int> ids);
