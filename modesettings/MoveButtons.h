// The up and down buttons beside a settings page's ordered check list: their
// pictures and tips, their enabling by the selection, and the move itself.
#pragma once

#include "outside/muUI/MUIconButton.h"
#include "platform/mfc.h"
#include "platform/mfc/ToolTipCtrl.h"
#include "platform/mfc/CheckListBox.h"

// Tips 43615 and 43616, pictures 3 and 4 of bitmap 55.
void SetUpMoveButtons(CToolTipCtrl& tip, CWnd* pPage, CMUIconButton& up, CMUIconButton& down);
// Both off outside the list, up off on the first entry, down on the last.
void UpdateMoveButtons(CWnd* pPage, int nUpID, int nDownID, int nSel, int nCount);
// The selected entry and its neighbour nStep away change places with their
// texts, checks and data; the moved entry stays selected. Its new index, or
// -1 when there is no neighbour there.
int MoveCheckListEntry(CCheckListBox& list, int nStep);
