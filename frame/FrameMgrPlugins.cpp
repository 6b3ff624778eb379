// The frame manager's plug-in registry and site.
#include "frame/FrameMgr.h"

#include "frame/PluginRegistry.h"
#include "frame/PluginSite.h"
#include "platform/kernel/Module.h"

void CFrameMgr::CreatePluginRegistry()
{
    m_pPluginRegistry = new CPluginRegistry;
}

void CFrameMgr::CreatePluginSite()
{
    m_pPluginSite = new CPluginSite(this);
}

void CFrameMgr::UnloadAllPlugins()
{
    if (m_pPluginRegistry == NULL)
        return;
    for (CPluginEntry* pEntry : m_pPluginRegistry->GetEntries()) {
        if (pEntry->m_pPlugin != NULL)
            CPluginRegistry::FinishEntry(*pEntry, m_pPluginSite);
        // An entry of the program's own module is not freed.
        if (pEntry->m_hModule != NULL && pEntry->m_hModule != ::GetModuleHandle(NULL))
            ::FreeLibrary(pEntry->m_hModule);
    }
    delete m_pPluginRegistry;
    m_pPluginRegistry = NULL;
}

void CFrameMgr::DeletePluginSite()
{
    delete m_pPluginSite;
    m_pPluginSite = NULL;
}
