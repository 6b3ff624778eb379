/*
 * Stores the symbol in the frame first, because SendMessage runs the chosen command's handler
 * before it returns.
 */
#include "frame/MainFrame.h"

namespace {
const UINT kCmdSymbolFirst = 6471;
const UINT kCmdSymbolSecond = 6472;
}

BOOL CMainFrame::RunSymbolCommand(LPCTSTR pszSymbol, BOOL bFirst)
{
    if (pszSymbol == NULL || *pszSymbol == '\0')
        return FALSE;
    m_strSymbolCmd = pszSymbol;
    SendMessage(WM_COMMAND, bFirst ? kCmdSymbolFirst : kCmdSymbolSecond);
    return TRUE;
}
