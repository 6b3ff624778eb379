// The round-trip oracle of the loaders of XML attribute sets: what loads must
// save, and what was saved must load again and save the same text.
#pragma once

#include "outside/muUtil/XmlAttrSet.h"
#include "outside/muUtil/XmlDoc.h"
#include "pages/layout/AttrSetPtr.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace zulfuzz {

[[noreturn]] inline void Fail(const char* pszWhat, const std::string& text)
{
    std::fprintf(stderr, "fuzz: %s: %s\n", pszWhat, text.c_str());
    std::abort();
}

// What save writes into a fresh root of that name; empty when it failed.
template <class SAVE>
std::string Saved(const char* pszRoot, SAVE save)
{
    CXmlDoc doc;
    doc.LoadString(("<" + std::string(pszRoot) + "/>").c_str());
    CAttrSetPtr pRoot(CXmlAttrSet::Create(doc.GetRoot(), TRUE));
    if (!pRoot || !save(pRoot.get()))
        return std::string();
    return static_cast<LPCTSTR>(CXmlAttrSet::RawXmlOf(pRoot.get()));
}

template <class LOAD>
BOOL Loaded(const std::string& xml, LOAD load)
{
    CXmlDoc doc;
    if (!doc.LoadString(xml.c_str()))
        return FALSE;
    CAttrSetPtr pRoot(CXmlAttrSet::Create(doc.GetRoot(), FALSE));
    return pRoot && load(pRoot.get());
}

// A T that load(object, set, TRUE) filled from pSet is saved into a root
// named pszRoot, loaded into a second T with load(object, set, FALSE) and
// saved again: the two texts must be the same.
template <class T, class LOAD, class SAVE>
void CheckRoundTrip(const char* pszWhat, const char* pszRoot, IAttrSet* pSet, LOAD load, SAVE save)
{
    T first;
    if (!load(first, pSet, TRUE))
        return;
    const std::string text = Saved(pszRoot, [&](IAttrSet* pOut) { return save(first, pOut); });
    if (text.empty())
        Fail(pszWhat, "what loaded does not save: " + std::string(pSet->GetXML()));
    T second;
    if (!Loaded(text, [&](IAttrSet* pIn) { return load(second, pIn, FALSE); }))
        Fail(pszWhat, "what was saved does not load: " + text);
    const std::string again = Saved(pszRoot, [&](IAttrSet* pOut) { return save(second, pOut); });
    if (again != text)
        Fail(pszWhat, "what was saved saves differently once loaded:\n" + text + "\n" + again);
}

} // namespace zulfuzz
