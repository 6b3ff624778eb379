// Whether an account module may open for the edition's trade type and the
// address path that names it.
#pragma once

#include "platform/afx.h"

// Modules 8 to 14 each have their own check; others are not account modules
// and are admitted.
BOOL CheckModuleAdmission(int nModule, int nTradeType, const CString& strPath);
