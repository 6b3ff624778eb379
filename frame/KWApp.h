// The application service handed to plug-ins and to the maker's alert
// libraries: a table of virtual operations in a fixed slot order, since its
// callers are built separately.
#pragma once

#include "platform/mfc.h"

class IKWFrameService;
class IKWTradeService;

class IKWAppListener {
public:
    // TRUE means logged out and FALSE logged in.
    virtual void OnLoginStateChanged(BOOL bLoggedOut) = 0;

protected:
    // Protected and not virtual, so nobody can delete a listener through this interface; its
    // lifetime stays with its implementer.
    ~IKWAppListener() = default;
};

class IKWApp {
public:
    virtual int GetLoginState() = 0;
    virtual CString GetAppValue(CString strKey) = 0;
    virtual CString GetUserValue(CString strKey) = 0;
    // The number in the name is the slot, counted from 0. Dropping this one would move
    // GetFontService from slot 5 to 4, and callers built earlier would then reach the wrong
    // operation.
    virtual int Reserved3() = 0;
    virtual int Reserved4() = 0;
    virtual void* GetFontService() = 0;
    virtual IKWFrameService* GetFrameService() = 0;
    virtual CMenu* BuildSymbolMenu(CString strSymbol) = 0;
    virtual BOOL OpenLink(CString strParam, int nKind) = 0;
    virtual BOOL SearchSymbol(HWND hParent, CString& strSymbol, CString& strName, int nFlag) = 0;
    virtual void EditSymbolLists(CWnd* pParent) = 0;
    virtual void NotifySymbolListsChanged(BOOL bChanged, const CString& strWhat) = 0;
    virtual void AddSymbolToList(HWND hParent, const CString& strSymbol, BOOL bGroup) = 0;
    virtual void TrackSymbolMenu(CMenu* pMenu, int nFlag, int x, int y, CWnd* pWnd) = 0;
    virtual BOOL CanShowModal() = 0;
    virtual BOOL AddListener(IKWAppListener* pListener) = 0;
    virtual BOOL RemoveListener(IKWAppListener* pListener) = 0;
    // The void* carries no type, so the caller must cast it to the interface that belongs to nID.
    virtual void* GetService(int nID) = 0;
    virtual IKWTradeService* GetTradeService() = 0;
    virtual int Reserved19() = 0;
    // Declared last, so it shifts none of the slots 0 to 19.
    virtual ~IKWApp() = default;
};
