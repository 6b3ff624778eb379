/*
 * Passes a chosen list to the settings' virtual SetListID, whose base version ignores it.
 */
#include "panes/ListChoice.h"

#include "outside/muSymbol/ListID.h"
#include "panes/ModeData.h"

void ApplyListChoice(CModeData& data, int nType, const CString& strID)
{
    data.SetListID(CListID(nType, strID));
}
