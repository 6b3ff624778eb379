// The futures and options query views' product filter (671): the trade
// manager's trade types it offers, and which of the proxy's records pass.
#pragma once

#include "platform/mfc/ComboBox.h"

class CViewState;

#define TFXPRODUCT_COMBO_ID 671

// The proxy's trade-type code of a trade type of the trade manager: the
// every-kind and the options-combination kinds swap their numbers, the
// others are the same on both sides.
int TransformTradeType(int nTradeType);
// Spreads and combinations: a row per leg.
BOOL IsTwoLegCode(int nCode);
// The entries again, the kept selection (the first when there was none).
void FillProductCombo(CComboBox& combo);
// A record of the proxy's code passes the selected entry of its kind or
// the every-kind entry; nothing passes without a selection.
BOOL IsProductSelected(const CComboBox& combo, int nCode);
// The product kind chosen kept with a held answer, and chosen again from
// it; nothing without a selection or a kept kind.
void KeepProductKind(const CComboBox& combo, CViewState* pState);
void SelectKeptProductKind(CComboBox& combo, const CViewState* pState);
