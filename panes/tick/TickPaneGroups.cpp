#include "panes/tick/TickPaneWnd.h"

void CTickPaneWnd::LoadGroupInfo()
{
    // The quote server's symbol-group records are not served yet: the strip
    // keeps no tags and stays hidden.
    m_vecGroupTags.clear();
    m_mapGroupIndex.clear();
}
