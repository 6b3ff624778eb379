// What panes and plug-ins reach of a window's font choice, in the order its
// slots keep.
#pragma once

#include "base/IFontRef.h"
#include "platform/mfc.h"

class IFontSetting {
public:
    virtual const int& GetFontSize() const = 0;
    virtual IFontSetting& SetFontSize(int nSize) = 0;
    virtual const CString& GetTextFace() const = 0;
    virtual void SetTextFace(LPCSTR lpszFace) = 0;
    virtual const CString& GetDigitFace() const = 0;
    virtual void SetDigitFace(LPCSTR lpszFace) = 0;
    virtual BOOL ResetFontSize() = 0;
    virtual BOOL CanEnlargeFont() const = 0;
    virtual BOOL CanShrinkFont() const = 0;
    virtual BOOL EnlargeFont() = 0;
    virtual BOOL ShrinkFont() = 0;
    virtual IFontRef* GetFont(int nType, BOOL bSystemFace) const = 0;
    virtual IFontRef* GetFontUncached(int nType, BOOL bSystemFace) const = 0;
    virtual IFontRef* GetLargerFont(int nSteps, int nType, BOOL bSystemFace) const = 0;
    virtual IFontRef* GetSmallerFont(int nSteps, int nType, BOOL bSystemFace) const = 0;
    virtual IFontRef* GetLargerFontUncached(int nSteps, int nType, BOOL bSystemFace) const = 0;
    virtual IFontRef* GetSmallerFontUncached(int nSteps, int nType, BOOL bSystemFace) const = 0;

protected:
    ~IFontSetting() = default;
};
