#include "pages/document/ModuleAdmission.h"

// The account queries and reports (8 to 13) need an edition with trading
// (trade type 0 has none); the login data (14) is the user's own. The path
// names no account yet, so no module asks it.
BOOL CheckModuleAdmission(int nModule, int nTradeType, const CString&)
{
    if (nModule >= 8 && nModule <= 13)
        return nTradeType != 0;
    return TRUE;
}
