// CFontSlot: one font a font setting last handed out, held so that repaints
// need not ask the font manager again.
#pragma once

#include "platform/mfc.h"

class CFontRef;

class CFontSlot {
public:
    CFontSlot() = default;
    CFontSlot(const CFontSlot& other);
    CFontSlot& operator=(const CFontSlot& other);
    virtual ~CFontSlot();

    // The held font when it was made for this type, face and size.
    CFontRef* Match(int nType, const CString& strFace, int nSize) const;
    void Hold(int nType, const CString& strFace, int nSize, CFontRef* pFont);
    void Empty();
    CFontRef* GetFont() const;

private:
    int m_nType = 0;
    CString m_strFace;
    int m_nSize = 0;
    CFontRef* m_pFont = nullptr;
    // The font manager's cache generation when the font was taken: after
    // ClearCache the pointer is stale and is never touched.
    int m_nGeneration = 0;
};
