// The service's kept state as XML: a record's text members by a table of
// names, so that writing and reading name each member once.
#pragma once

#include <pugixml.hpp>

#include <cstddef>
#include <string>

template <class T>
struct CBrokerSimTextField {
    const char* pszName;
    std::string T::*pMember;
};

template <class T, size_t N>
void BrokerSimPutTexts(pugi::xml_node node, const T& record, const CBrokerSimTextField<T> (&fields)[N])
{
    for (const CBrokerSimTextField<T>& field : fields)
        node.append_attribute(field.pszName) = (record.*field.pMember).c_str();
}

// HINT is where the next look-up starts, and moves past each member read:
// members read in the order they were written are found at once, others
// after a search of the node's attributes.
template <class T, size_t N>
void BrokerSimGetTexts(
    pugi::xml_node node, T& record, const CBrokerSimTextField<T> (&fields)[N], pugi::xml_attribute& hint)
{
    for (const CBrokerSimTextField<T>& field : fields)
        record.*field.pMember = node.attribute(field.pszName, hint).as_string();
}

template <class T, size_t N>
void BrokerSimGetTexts(pugi::xml_node node, T& record, const CBrokerSimTextField<T> (&fields)[N])
{
    pugi::xml_attribute hint = node.first_attribute();
    BrokerSimGetTexts(node, record, fields, hint);
}

// A document's text, as the store keeps it.
inline std::string BrokerSimDocText(const pugi::xml_document& doc)
{
    struct CWriter : pugi::xml_writer {
        std::string text;
        void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
    } writer;
    doc.save(writer, "", pugi::format_raw | pugi::format_no_declaration);
    return writer.text;
}
