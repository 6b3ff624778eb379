#include "frame/PluginSite.h"

CPluginSite::CPluginSite(CFrameMgr* pOwner) : m_pOwner(pOwner) {}

void CPluginSite::Reserved(int, int) {}

// No plug-in is ever loaded: none can ask to be finished.
void CPluginSite::Notify(IKWPlugin*, int) {}
