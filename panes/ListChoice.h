// A list the user chose for a pane's settings, by its type and identifier.
#pragma once

#include "platform/afx.h"

class CModeData;

// The chosen list becomes the settings' list 1.
void ApplyListChoice(CModeData& data, int nType, const CString& strID);
