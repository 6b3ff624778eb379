// An owner-drawn list box of a dialog template is measured before the page
// attaches its class, so the page asks its own class for the height again.
#pragma once

#include "platform/mfc.h"
#include "platform/mfc/ListBox.h"

void FitItemHeight(CListBox& list);
