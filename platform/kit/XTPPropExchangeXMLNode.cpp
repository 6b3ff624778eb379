#include "platform/kit/XTPPropExchangeXMLNode.h"

#include "platform/core/File.h"
#include "platform/core/FileException.h"

#include <cstdio>
#include <cstdlib>
#include <string>

IMPLEMENT_DYNAMIC(CXTPPropExchangeXMLNode, CXTPPropExchange)

namespace {

constexpr char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// Declarations are dropped on reading: ours is written on saving.
constexpr unsigned kParseFlags = pugi::parse_default;

unsigned PrintFlags(BOOL bFormatted)
{
    return (bFormatted ? pugi::format_indent : pugi::format_raw) | pugi::format_no_declaration;
}

pugi::xml_node FindSection(pugi::xml_document& doc, const CString& strSection)
{
    pugi::xml_node root = doc.document_element();
    if (!root || strSection == root.name())
        return root;
    return root.find_node([&strSection](pugi::xml_node node) {
        return node.type() == pugi::node_element && strSection == node.name();
    });
}

class CStringWriter : public pugi::xml_writer {
public:
    std::string m_text;
    void write(const void* data, size_t size) override { m_text.append(static_cast<const char*>(data), size); }
};

} // namespace

CXTPPropExchangeXMLNode::CXTPPropExchangeXMLNode(BOOL bLoading, pugi::xml_node xmlParentNode, LPCTSTR lpszSection)
    : CXTPPropExchange(bLoading)
    , m_parent(xmlParentNode)
    , m_strSection(lpszSection != nullptr ? lpszSection : "")
{
    if (!m_parent) {
        m_pDocument = std::make_shared<pugi::xml_document>();
        m_node = m_pDocument->append_child(m_strSection);
        return;
    }
    m_node = m_parent.child(m_strSection);
    if (!m_node && !bLoading)
        m_node = m_parent.append_child(m_strSection);
}

CXTPPropExchangeXMLNode::CXTPPropExchangeXMLNode(
    const CXTPPropExchangeXMLNode& parent, pugi::xml_node xmlNode, LPCTSTR lpszSection)
    : CXTPPropExchange(parent.m_bLoading)
    , m_pDocument(parent.m_pDocument)
    , m_parent(parent.m_node)
    , m_node(xmlNode)
    , m_strSection(lpszSection)
    , m_bCompactMode(parent.m_bCompactMode)
    , m_strEncoding(parent.m_strEncoding)
{
}

CXTPPropExchangeXMLNode::~CXTPPropExchangeXMLNode() = default;

BOOL CXTPPropExchangeXMLNode::LoadFromString(const CString& strXml)
{
    auto pDocument = std::make_shared<pugi::xml_document>();
    pugi::xml_parse_result result = pDocument->load_buffer(
        strXml.GetString(), static_cast<size_t>(strXml.GetLength()), kParseFlags, pugi::encoding_utf8);
    if (!result) {
        std::fprintf(stderr, "CXTPPropExchangeXMLNode::LoadFromString: %s at %lld\n", result.description(),
            static_cast<long long>(result.offset));
        return FALSE;
    }
    pugi::xml_node node = FindSection(*pDocument, m_strSection);
    if (!node) {
        std::fprintf(stderr, "CXTPPropExchangeXMLNode::LoadFromString: no section %s\n", m_strSection.GetString());
        return FALSE;
    }
    m_pDocument = pDocument;
    m_parent = node.parent();
    m_node = node;
    return TRUE;
}

BOOL CXTPPropExchangeXMLNode::LoadFromString(LPCTSTR lpszXml)
{
    return LoadFromString(CString(lpszXml != nullptr ? lpszXml : ""));
}

BOOL CXTPPropExchangeXMLNode::LoadFromFile(LPCTSTR lpszFileName)
{
    CFile file;
    if (lpszFileName == nullptr || !file.Open(lpszFileName, CFile::modeRead | CFile::shareDenyWrite))
        return FALSE;
    CString strXml;
    try {
        ULONGLONG nLength = file.GetLength();
        if (nLength > 0x7FFFFFFF)
            return FALSE;
        int nSize = static_cast<int>(nLength);
        UINT nRead = file.Read(strXml.GetBufferSetLength(nSize), static_cast<UINT>(nSize));
        strXml.ReleaseBuffer(static_cast<int>(nRead));
    } catch (CFileException* e) {
        e->Delete();
        std::fprintf(stderr, "CXTPPropExchangeXMLNode::LoadFromFile: cannot read %s\n", lpszFileName);
        return FALSE;
    }
    return LoadFromString(strXml);
}

BOOL CXTPPropExchangeXMLNode::SaveToFile(LPCTSTR lpszFileName, BOOL bFormatted)
{
    if (lpszFileName == nullptr || !m_node)
        return FALSE;
    CStringWriter writer;
    writer.m_text = kDeclaration;
    unsigned flags = PrintFlags(bFormatted);
    if (m_pDocument && m_node.root() == m_pDocument->root())
        m_pDocument->save(writer, "\t", flags, pugi::encoding_utf8);
    else
        m_node.print(writer, "\t", flags, pugi::encoding_utf8);
    CFile file;
    if (!file.Open(lpszFileName, CFile::modeCreate | CFile::modeWrite)) {
        std::fprintf(stderr, "CXTPPropExchangeXMLNode::SaveToFile: cannot create %s\n", lpszFileName);
        return FALSE;
    }
    try {
        file.Write(writer.m_text.data(), static_cast<UINT>(writer.m_text.size()));
        file.Close();
    } catch (CFileException* e) {
        e->Delete();
        file.Abort();
        std::fprintf(stderr, "CXTPPropExchangeXMLNode::SaveToFile: cannot write %s\n", lpszFileName);
        return FALSE;
    }
    return TRUE;
}

CString CXTPPropExchangeXMLNode::GetXML(BOOL bFormatted) const
{
    if (!m_node)
        return "<" + m_strSection + "/>";
    CStringWriter writer;
    m_node.print(writer, "\t", PrintFlags(bFormatted), pugi::encoding_utf8);
    return CString(writer.m_text.data(), static_cast<int>(writer.m_text.size()));
}

BOOL CXTPPropExchangeXMLNode::MakeNode()
{
    if (!m_node && m_parent)
        m_node = m_parent.append_child(m_strSection);
    return m_node ? TRUE : FALSE;
}

CXTPPropExchange* CXTPPropExchangeXMLNode::GetSection(LPCTSTR lpszSection)
{
    CString strSection(lpszSection != nullptr ? lpszSection : "");
    pugi::xml_node child = m_node.child(strSection);
    if (!child && !m_bLoading && MakeNode())
        child = m_node.append_child(strSection);
    return new CXTPPropExchangeXMLNode(*this, child, strSection);
}

void CXTPPropExchangeXMLNode::EmptySection()
{
    if (!m_node)
        return;
    while (m_node.first_attribute())
        m_node.remove_attribute(m_node.first_attribute());
    while (m_node.first_child())
        m_node.remove_child(m_node.first_child());
}

BOOL CXTPPropExchangeXMLNode::PutSection(CXTPPropExchange* pSection)
{
    auto* pNode = dynamic_cast<CXTPPropExchangeXMLNode*>(pSection);
    if (pNode == nullptr || !pNode->m_node || !MakeNode())
        return FALSE;
    return m_node.append_copy(pNode->m_node) ? TRUE : FALSE;
}

BOOL CXTPPropExchangeXMLNode::OnBeforeExchange()
{
    if (!m_node)
        return FALSE;
    if (m_bLoading) {
        pugi::xml_attribute compact = m_node.attribute("CompactMode");
        if (compact)
            m_bCompactMode = compact.as_int() != 0;
    }
    return TRUE;
}

BOOL CXTPPropExchangeXMLNode::ReadValue(LPCTSTR lpszName, CString& strValue)
{
    if (!m_node || lpszName == nullptr)
        return FALSE;
    if (pugi::xml_attribute attribute = m_node.attribute(lpszName)) {
        strValue = attribute.value();
        return TRUE;
    }
    if (pugi::xml_node element = m_node.child(lpszName)) {
        strValue = element.text().get();
        return TRUE;
    }
    return FALSE;
}

BOOL CXTPPropExchangeXMLNode::WriteValue(LPCTSTR lpszName, const CString& strValue)
{
    if (lpszName == nullptr || *lpszName == '\0' || !MakeNode())
        return FALSE;
    if (m_bCompactMode) {
        pugi::xml_attribute attribute = m_node.attribute(lpszName);
        if (!attribute)
            attribute = m_node.append_attribute(lpszName);
        return attribute.set_value(strValue.GetString()) ? TRUE : FALSE;
    }
    pugi::xml_node element = m_node.child(lpszName);
    if (!element)
        element = m_node.append_child(lpszName);
    while (element.first_child())
        element.remove_child(element.first_child());
    if (!strValue.IsEmpty())
        element.append_child(pugi::node_pcdata).set_value(strValue.GetString());
    return element ? TRUE : FALSE;
}

POSITION CXTPPropExchangeXMLNode::GetFirstSectionPosition(LPCTSTR lpszSection)
{
    return reinterpret_cast<POSITION>(m_node.child(lpszSection).internal_object());
}

CXTPPropExchange* CXTPPropExchangeXMLNode::GetNextSection(LPCTSTR lpszSection, POSITION& pos)
{
    pugi::xml_node node(reinterpret_cast<pugi::xml_node_struct*>(pos));
    pos = reinterpret_cast<POSITION>(node.next_sibling(lpszSection).internal_object());
    return new CXTPPropExchangeXMLNode(*this, node, lpszSection);
}

CXTPPropExchange* CXTPPropExchangeXMLNode::AppendSection(LPCTSTR lpszSection)
{
    pugi::xml_node child = MakeNode() ? m_node.append_child(lpszSection) : pugi::xml_node();
    return new CXTPPropExchangeXMLNode(*this, child, lpszSection);
}
