#include "servers/MgrZK2.h"

#include "platform/kernel/Registry.h"

CMgrZK2::CMgrZK2() {}

int CMgrZK2::RegisterTradeServices()
{
    return static_cast<int>(m_serviceIds.GetSize());
}

int CMgrZK2::ShowServerSettings(CWnd* pParent, int nService, int nPage, int nFlag)
{
    return IDCANCEL;
}

int CMgrZK2::GetServerAddress(CString& strServer, CString& strPath)
{
    strServer.Empty();
    strPath.Empty();
    return FALSE;
}
