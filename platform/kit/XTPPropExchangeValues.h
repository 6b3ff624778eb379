// The PX_ functions: one named value each, read from or written to a
// property exchange as text. A value that is missing loads its default and
// the call succeeds; text that is not such a value loads the default and
// the call fails. Points and sizes are "x,y", times "%Y-%m-%d %H:%M:%S".
#pragma once

#include "platform/core/OleDateTime.h"
#include "platform/core/Point.h"
#include "platform/core/Size.h"
#include "platform/core/String.h"

class CXTPPropExchange;
struct CRuntimeClass;

BOOL PX_String(CXTPPropExchange* pPX, LPCTSTR pszPropName, CString& strValue, LPCTSTR lpszDefault = NULL);
BOOL PX_Int(CXTPPropExchange* pPX, LPCTSTR pszPropName, int& nValue, int nDefault = 0);
BOOL PX_Long(CXTPPropExchange* pPX, LPCTSTR pszPropName, long& nValue, long nDefault = 0);
BOOL PX_DWord(CXTPPropExchange* pPX, LPCTSTR pszPropName, DWORD& dwValue, DWORD dwDefault = 0);
BOOL PX_Bool(CXTPPropExchange* pPX, LPCTSTR pszPropName, BOOL& bValue, BOOL bDefault = FALSE);
BOOL PX_Double(CXTPPropExchange* pPX, LPCTSTR pszPropName, double& dValue, double dDefault = 0.0);
BOOL PX_Point(CXTPPropExchange* pPX, LPCTSTR pszPropName, POINT& ptValue, POINT ptDefault = CPoint(0, 0));
BOOL PX_Size(CXTPPropExchange* pPX, LPCTSTR pszPropName, SIZE& szValue, SIZE szDefault = CSize(0, 0));
// A missing or unreadable time loads as a null time.
BOOL PX_DateTime(CXTPPropExchange* pPX, LPCTSTR pszPropName, COleDateTime& dtValue);
// The stored name is outside input that callers then create: loading gives
// pDefaultClass for a missing name, the class for a name registered and
// derived from pDefaultClass, and NULL with a log line for any other name
// (nothing is created here). Without a default no name is taken.
BOOL PX_RuntimeClass(
    CXTPPropExchange* pPX, LPCTSTR pszPropName, CRuntimeClass*& pClass, CRuntimeClass* pDefaultClass);
