// What panes and plug-ins reach of the font manager, in the order its slots
// keep.
#pragma once

#include "base/IFontRef.h"
#include "platform/mfc.h"

class CFontRef;
class CFontSetting;

class IFontMgr {
public:
    virtual int GetMinFontSize() const = 0;
    virtual int GetMaxFontSize() const = 0;
    virtual int GetMediumFontSize() const = 0;
    virtual int GetScreenFontSize() const = 0;
    // Every font type shares the size table, so each has the same largest size.
    virtual int GetMaxFontSize(int nType) const = 0;
    virtual CMapStringToString& GetInstalledFaces() = 0;
    virtual BOOL GetFontRefByFace(LPCSTR lpszFace, int nSize, BOOL bBold, CFontRef** ppFont) = 0;
    virtual BOOL GetFontRef(int nType, LPCSTR lpszFace, int nSize, CFontRef** ppFont) = 0;
    virtual BOOL GetTypedFontRef(int nType, int nSize, CFontRef** ppFont) = 0;
    virtual BOOL GetDefaultFontRef(int nSize, CFontRef** ppFont) = 0;
    virtual CFontSetting* GetDefaultFontSetting() = 0;
    virtual int StepFontSize(int nSize, int nSteps) const = 0;
    virtual BOOL CanStepFontSize(int nSize, BOOL bUp) const = 0;
    virtual int NextFontSize(int nSize, BOOL bUp) const = 0;
    virtual BOOL Init() = 0;
    virtual void ClearCache() = 0;
    virtual void SetTextFace(LPCSTR lpszFace) = 0;
    virtual void SetDigitFace(LPCSTR lpszFace) = 0;
    virtual BOOL CreateFontRefByFace(LPCSTR lpszFace, int nSize, BOOL bBold, CFontRef** ppFont) = 0;
    virtual BOOL CreateFontRef(int nType, LPCSTR lpszFace, int nSize, CFontRef** ppFont) = 0;

protected:
    ~IFontMgr() = default;
};
