// The tick pane's sub-window kinds as the settings pages list them: the
// free slot's combo of a layout and the kinds a rotation may take.
#pragma once

#include "platform/mfc.h"
#include "platform/mfc/ComboBox.h"

class CChosenItemLists;
class CTickModeData;

// Kind k's caption, string 39050 + k.
UINT TickKindTextID(UINT nKind);
// The kinds of layout NLAYOUT, item data the kind; NKEEP selected when the
// layout shows it, else the layout's default kind.
void FillTickKindCombo(CComboBox& combo, int nLayout, int nKeep);
// Every kind in order, 38 and 39 only for those who edit the system pages.
void FillTickRotationKinds(CListBox& list);
// The rotation's kinds in order with the ticked ones, the others offered.
void LoadTickRotation(CChosenItemLists& lists, CListBox& available, CTickModeData& data);
// The chosen kinds in list order, and the ticked ones in that order.
void StoreTickRotation(const CChosenItemLists& lists, CTickModeData& data);
