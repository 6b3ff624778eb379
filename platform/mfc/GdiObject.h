// The base of the drawing-object classes: one GDI handle, deleted with the
// object unless detached, with temporary objects for handles nobody owns.
#pragma once

#include "platform/core/Object.h"
#include "platform/gdi/GdiObjects.h"

class CGdiObject : public CObject {
    DECLARE_DYNCREATE(CGdiObject)
public:
    CGdiObject();
    ~CGdiObject() override;

    HGDIOBJ m_hObject;

    operator HGDIOBJ() const { return m_hObject; }
    HGDIOBJ GetSafeHandle() const { return m_hObject; }

    static CGdiObject* PASCAL FromHandle(HGDIOBJ hObject);
    static void PASCAL DeleteTempMap();
    BOOL Attach(HGDIOBJ hObject);
    HGDIOBJ Detach();
    BOOL DeleteObject();
    int GetObject(int nCount, LPVOID lpObject) const;
    UINT GetObjectType() const;
    BOOL CreateStockObject(int nIndex);
    BOOL UnrealizeObject();

protected:
    // The attached object of the handle, else this thread's temporary one of
    // the kind pfnNew makes; NULL for NULL.
    static CGdiObject* PASCAL TempObject(HGDIOBJ hObject, CGdiObject* (*pfnNew)());
};

