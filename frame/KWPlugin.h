// What a plug-in library's object offers its host: a table of virtual
// operations in a fixed slot order; the slots the host never calls are the
// plug-in's business.
#pragma once

#include "platform/core/Types.h"

class IKWPluginSite;

class IKWPlugin {
public:
    virtual void Reserved0() = 0;
    virtual void Show(BOOL bShow) = 0;
    virtual bool IsShown() = 0;
    // FALSE: the plug-in is not to be shown now.
    virtual bool IsReady() = 0;
    virtual void Reserved4() = 0;
    virtual void SetSite(IKWPluginSite* pSite) = 0;
    virtual void ReleaseSite(IKWPluginSite* pSite) = 0;

protected:
    ~IKWPlugin() = default;
};
