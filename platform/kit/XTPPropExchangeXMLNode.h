// A property exchange over one XML element (pugixml). The root node holds its
// own document, whose root element is the section; a node given a parent
// element works in that element's document. Values go to attributes in
// compact mode and to child elements otherwise, each in the mode of its
// call and in call order; loading finds either. Files are written UTF-8 with
// a UTF-8 declaration, whatever encoding was set or declared, and are read as
// UTF-8 whatever they declare.
#pragma once

#include "platform/kit/XTPPropExchange.h"

#include <pugixml.hpp>

#include <memory>

class CXTPPropExchangeXMLNode : public CXTPPropExchange {
    DECLARE_DYNAMIC(CXTPPropExchangeXMLNode)
public:
    // A null parent gives a document of its own with an empty root element
    // lpszSection; a loading node under a parent without that child is empty.
    CXTPPropExchangeXMLNode(BOOL bLoading, pugi::xml_node xmlParentNode, LPCTSTR lpszSection);
    ~CXTPPropExchangeXMLNode() override;

    // The section is the document's root element when it has the section's
    // name, else the first element of that name below it. A text that does
    // not parse or lacks the section leaves the node as it was: FALSE.
    BOOL LoadFromString(const CString& strXml);
    BOOL LoadFromString(LPCTSTR lpszXml);
    BOOL LoadFromFile(LPCTSTR lpszFileName);
    // The whole document, through CFile's save to a temporary file and rename.
    BOOL SaveToFile(LPCTSTR lpszFileName, BOOL bFormatted = TRUE);
    // The section's element as text, without declaration; "<Name/>" for a
    // section that is not there.
    CString GetXML(BOOL bFormatted = FALSE) const;

    void SetCompactMode(BOOL bCompactMode) { m_bCompactMode = bCompactMode; }
    BOOL IsCompactMode() const { return m_bCompactMode; }
    // Kept for the caller; the bytes written stay UTF-8.
    void SetEncoding(LPCTSTR lpszEncoding) { m_strEncoding = lpszEncoding != nullptr ? lpszEncoding : ""; }
    CString GetEncoding() const { return m_strEncoding; }

    CString GetSectionName() const { return m_strSection; }
    pugi::xml_node GetSectionNode() const { return m_node; }
    BOOL IsSectionExists() const { return m_node ? TRUE : FALSE; }

    CXTPPropExchange* GetSection(LPCTSTR lpszSection) override;
    void EmptySection() override;
    BOOL PutSection(CXTPPropExchange* pSection) override;
    // A loaded root's "CompactMode" attribute sets the mode.
    BOOL OnBeforeExchange() override;
    BOOL ReadValue(LPCTSTR lpszName, CString& strValue) override;
    BOOL WriteValue(LPCTSTR lpszName, const CString& strValue) override;

protected:
    POSITION GetFirstSectionPosition(LPCTSTR lpszSection) override;
    CXTPPropExchange* GetNextSection(LPCTSTR lpszSection, POSITION& pos) override;
    CXTPPropExchange* AppendSection(LPCTSTR lpszSection) override;

private:
    CXTPPropExchangeXMLNode(const CXTPPropExchangeXMLNode& parent, pugi::xml_node xmlNode, LPCTSTR lpszSection);
    // A section that was missing is made when it is written to.
    BOOL MakeNode();

    // Shared with the sections taken from this node, so that they stay valid.
    std::shared_ptr<pugi::xml_document> m_pDocument;
    pugi::xml_node m_parent;
    pugi::xml_node m_node;
    CString m_strSection;
    BOOL m_bCompactMode = FALSE;
    CString m_strEncoding;
};
