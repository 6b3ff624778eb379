// Typed reading and writing of one attribute set. Every failure throws a
// CAttrSetException*: a refused write, a required read (GetAttr) of an
// attribute that is missing or unreadable. GetOptionalAttr stores the default
// instead. Text forms: numbers in decimal, bool "1"/"0", a rectangle
// "left,top,right,bottom", a size "cx,cy", number lists and arrays their
// values joined by ",", a text list each item followed by "," (a "," or "\"
// inside an item escaped by "\").
#pragma once

#include "outside/muUtil/AttrSet.h"

class CAttrSetHelper {
public:
    // A NULL set makes every call throw.
    explicit CAttrSetHelper(IAttrSet* pSet) : m_pSet(pSet) {}

    IAttrSet* GetAttrSet() const { return m_pSet; }

    void SetAttr(LPCTSTR lpszName, int nValue);
    void SetAttr(LPCTSTR lpszName, UINT nValue);
    void SetAttr(LPCTSTR lpszName, bool bValue);
    void SetAttr(LPCTSTR lpszName, LPCTSTR lpszValue);
    void SetAttr(LPCTSTR lpszName, const CRect& rect);
    void SetAttr(LPCTSTR lpszName, const CSize& size);
    void SetAttr(LPCTSTR lpszName, const CUIntArray& values);
    void SetAttr(LPCTSTR lpszName, const CStringArray& values);
    void SetAttr(LPCTSTR lpszName, const int* pValues, int nCount);

    void GetAttr(LPCTSTR lpszName, int& nValue) const;
    void GetAttr(LPCTSTR lpszName, UINT& nValue) const;
    void GetAttr(LPCTSTR lpszName, bool& bValue) const;
    void GetAttr(LPCTSTR lpszName, CString& strValue) const;
    void GetAttr(LPCTSTR lpszName, CRect& rect) const;
    void GetAttr(LPCTSTR lpszName, CSize& size) const;
    void GetAttr(LPCTSTR lpszName, CUIntArray& values) const;
    void GetAttr(LPCTSTR lpszName, CStringArray& values) const;
    // Exactly nCount values, or at least nMinCount of them when that is
    // given; the values past those read keep what they held.
    void GetAttr(LPCTSTR lpszName, int* pValues, int nCount, int nMinCount = -1) const;

    void GetOptionalAttr(LPCTSTR lpszName, int& nValue, int nDefault) const;
    void GetOptionalAttr(LPCTSTR lpszName, UINT& nValue, UINT nDefault) const;
    void GetOptionalAttr(LPCTSTR lpszName, bool& bValue, bool bDefault) const;
    void GetOptionalAttr(LPCTSTR lpszName, CString& strValue, LPCTSTR lpszDefault) const;
    void GetOptionalAttr(LPCTSTR lpszName, CRect& rect, const CRect& rcDefault) const;
    void GetOptionalAttr(LPCTSTR lpszName, CSize& size, const CSize& szDefault) const;
    void GetOptionalAttr(LPCTSTR lpszName, CUIntArray& values, const CUIntArray& defaults) const;
    void GetOptionalAttr(LPCTSTR lpszName, CStringArray& values, const CStringArray& defaults) const;
    // A missing or unreadable attribute gives pDefaults (nCount values); with
    // nMinCount, a shorter list of at least that many values is read and the
    // rest taken from pDefaults.
    void GetOptionalAttr(LPCTSTR lpszName, int* pValues, int nCount, const int* pDefaults,
                         int nMinCount = -1) const;

private:
    void Write(LPCTSTR lpszName, LPCTSTR lpszText) const;
    // FALSE when the attribute is absent.
    BOOL Read(LPCTSTR lpszName, CString& strText) const;
    [[noreturn]] void Fail(LPCTSTR lpszName) const;

    IAttrSet* m_pSet;
};
