#include "outside/muUtil/DirectoryExchAuthUtil.h"

#include "outside/ZNProxy/ZNProxyConstants.h"

BOOL CDirectoryExchAuthUtil::IsRT(int nExchID)
{
    return nExchID >= ZN_EXCH_TWSE && nExchID <= ZN_EXCH_FX;
}
