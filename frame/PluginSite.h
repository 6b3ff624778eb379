// The host side that every plug-in is given: a table of virtual operations
// in a fixed slot order.
#pragma once

#include "platform/core/Types.h"

class CFrameMgr;
class IKWPlugin;

class IKWPluginSite {
public:
    virtual void Reserved(int, int) = 0;
    // Code 2: the plug-in asks to be finished.
    virtual void Notify(IKWPlugin* pPlugin, int nCode) = 0;
    virtual ~IKWPluginSite() = default;
};

class CPluginSite : public IKWPluginSite {
public:
    explicit CPluginSite(CFrameMgr* pOwner);

    void Reserved(int, int) override;
    void Notify(IKWPlugin* pPlugin, int nCode) override;
    CFrameMgr* GetOwner() const { return m_pOwner; }

private:
    CFrameMgr* m_pOwner;
};
