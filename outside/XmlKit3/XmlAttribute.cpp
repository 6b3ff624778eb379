/*
 * Forwards reads and writes to the pugixml attribute handle, gives texts out as CString and
 * refuses a null text before pugixml sees it.
 */
#include "outside/XmlKit3/XmlAttribute.h"

namespace PugiXmlKit {

CString CXmlAttribute::Name() const
{
    return m_attribute.name();
}

CString CXmlAttribute::Value() const
{
    return m_attribute.value();
}

BOOL CXmlAttribute::SetValue(LPCTSTR lpszValue)
{
    return lpszValue != NULL && m_attribute.set_value(lpszValue);
}

BOOL CXmlAttribute::SetValue(int nValue)
{
    return m_attribute.set_value(nValue);
}

} // namespace PugiXmlKit
