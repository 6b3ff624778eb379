// Two entries of a list box trade places, texts and data; the selection
// follows the moved entry to its new place.
#pragma once

#include "platform/mfc.h"
#include "platform/mfc/ListBox.h"

void SwapListItems(CListBox& list, int nItem, int nOther);
