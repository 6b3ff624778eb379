#include "frame/PluginSite.h"

#include "frame/FrameMgr.h"

namespace {
const int kFinishMe = 2;
}

CPluginSite::CPluginSite(CFrameMgr* pOwner) : m_pOwner(pOwner) {}

void CPluginSite::Reserved(int, int) {}

void CPluginSite::Notify(IKWPlugin* pPlugin, int nCode)
{
    if (nCode == kFinishMe && pPlugin != NULL && m_pOwner != NULL)
        m_pOwner->FinishPlugin(pPlugin);
}
