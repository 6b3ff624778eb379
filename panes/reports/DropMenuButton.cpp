#include "panes/reports/DropMenuButton.h"

BOOL CDropMenuButton::AddCommand(UINT nID, LPCTSTR lpszText, std::function<void()> run)
{
    if (!AppendItem(MF_STRING, nID, lpszText))
        return FALSE;
    m_commands[nID] = std::move(run);
    return TRUE;
}

void CDropMenuButton::ResetCommands()
{
    Reset();
    m_commands.clear();
}

BOOL CDropMenuButton::RunCommand(UINT nID) const
{
    const auto found = m_commands.find(nID);
    if (found == m_commands.end() || !found->second)
        return FALSE;
    found->second();
    return TRUE;
}
