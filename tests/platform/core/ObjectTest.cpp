#include "platform/core/FileException.h"
#include "platform/core/MemoryException.h"
#include "platform/core/NotSupportedException.h"
#include "platform/core/Object.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <memory>

namespace {

class CShape : public CObject {
    DECLARE_DYNAMIC(CShape)
};

class CPolygon : public CShape {
    DECLARE_DYNCREATE(CPolygon)
public:
    int m_nSides = 0;
};

class CSquare : public CPolygon {
    DECLARE_DYNCREATE(CSquare)
public:
    CSquare() { m_nSides = 4; }
};

class CStone : public CObject {
    DECLARE_DYNAMIC(CStone)
};

IMPLEMENT_DYNAMIC(CShape, CObject)
IMPLEMENT_DYNCREATE(CPolygon, CShape)
IMPLEMENT_DYNCREATE(CSquare, CPolygon)
IMPLEMENT_DYNAMIC(CStone, CObject)

} // namespace

TEST(ObjectTest, IsKindOfFollowsTheWholeChain)
{
    CSquare square;
    CPolygon polygon;
    struct Case {
        const CObject* object;
        CRuntimeClass* pClass;
        BOOL expected;
    } cases[] = {
        {&square, RUNTIME_CLASS(CSquare), TRUE},   {&square, RUNTIME_CLASS(CPolygon), TRUE},
        {&square, RUNTIME_CLASS(CShape), TRUE},    {&square, RUNTIME_CLASS(CObject), TRUE},
        {&square, RUNTIME_CLASS(CStone), FALSE},   {&polygon, RUNTIME_CLASS(CSquare), FALSE},
        {&polygon, RUNTIME_CLASS(CShape), TRUE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.object->IsKindOf(c.pClass), c.expected)
            << c.object->GetRuntimeClass()->m_lpszClassName << " of " << c.pClass->m_lpszClassName;
    EXPECT_STREQ(square.GetRuntimeClass()->m_lpszClassName, "CSquare");
    EXPECT_EQ(RUNTIME_CLASS(CSquare)->m_pBaseClass, RUNTIME_CLASS(CPolygon));
    EXPECT_EQ(RUNTIME_CLASS(CSquare)->m_nObjectSize, static_cast<int>(sizeof(CSquare)));
    EXPECT_FALSE(square.IsSerializable());
}

TEST(ObjectTest, CreatesOnlyCreatableClassesByName)
{
    std::unique_ptr<CObject> square(CRuntimeClass::CreateObject("CSquare"));
    ASSERT_NE(square, nullptr);
    ASSERT_TRUE(square->IsKindOf(RUNTIME_CLASS(CSquare)));
    EXPECT_EQ(static_cast<CSquare*>(square.get())->m_nSides, 4);

    EXPECT_EQ(CRuntimeClass::FromName("CStone"), RUNTIME_CLASS(CStone));
    EXPECT_EQ(CRuntimeClass::CreateObject("CStone"), nullptr);
    EXPECT_EQ(RUNTIME_CLASS(CShape)->CreateObject(), nullptr);
    EXPECT_EQ(CRuntimeClass::CreateObject("CNoSuchClass"), nullptr);
    EXPECT_EQ(CRuntimeClass::CreateObject("csquare"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName(NULL), nullptr);
}

TEST(ObjectTest, AnUnloadedModuleTakesItsClassesAlong)
{
    static const CRuntimeClass plugin = {"CPluginOnlyClass", 8, 0xFFFF, NULL, RUNTIME_CLASS(CObject)};
    {
        AFX_CLASSINIT init(const_cast<CRuntimeClass*>(&plugin));
        EXPECT_EQ(CRuntimeClass::FromName("CPluginOnlyClass"), &plugin);
    }
    EXPECT_EQ(CRuntimeClass::FromName("CPluginOnlyClass"), nullptr);
}

TEST(ObjectTest, DynamicDowncastChecksTheClass)
{
    CSquare square;
    CStone stone;
    CObject* pSquare = &square;
    CObject* pStone = &stone;
    EXPECT_EQ(DYNAMIC_DOWNCAST(CPolygon, pSquare), &square);
    EXPECT_EQ(DYNAMIC_DOWNCAST(CPolygon, pStone), nullptr);
    EXPECT_EQ(DYNAMIC_DOWNCAST(CPolygon, static_cast<CObject*>(NULL)), nullptr);
    EXPECT_EQ(STATIC_DOWNCAST(CSquare, pSquare), &square);
}

TEST(ExceptionTest, ThrownPointersAreCaughtByBaseAndDeleted)
{
    try {
        AfxThrowFileException(CFileException::accessDenied, EACCES, "\\data\\a.txt");
    } catch (CException* e) {
        ASSERT_TRUE(e->IsKindOf(RUNTIME_CLASS(CFileException)));
        CFileException* fe = static_cast<CFileException*>(e);
        EXPECT_EQ(fe->m_cause, CFileException::accessDenied);
        EXPECT_EQ(fe->m_lOsError, EACCES);
        char text[128];
        EXPECT_TRUE(e->GetErrorMessage(text, sizeof(text)));
        EXPECT_NE(std::string(text).find("\\data\\a.txt"), std::string::npos) << text;
        char tiny[5];
        EXPECT_TRUE(e->GetErrorMessage(tiny, sizeof(tiny)));
        EXPECT_EQ(std::string(tiny).size(), 4u);
        e->Delete();
    }
}

TEST(ExceptionTest, TheOutOfMemoryExceptionSurvivesDelete)
{
    CMemoryException* first = NULL;
    for (int round = 0; round < 2; ++round) {
        try {
            AfxThrowMemoryException();
        } catch (CMemoryException* e) {
            if (first == NULL)
                first = e;
            EXPECT_EQ(e, first);
            e->Delete();
        }
    }
    try {
        AfxThrowNotSupportedException();
    } catch (CException* e) {
        EXPECT_TRUE(e->IsKindOf(RUNTIME_CLASS(CNotSupportedException)));
        e->Delete();
    }
}

TEST(ExceptionTest, ErrnoMapsToTheCausesWindowsReports)
{
    struct Case {
        int nErrno;
        int cause;
    } cases[] = {
        {0, CFileException::none},
        {ENOENT, CFileException::fileNotFound},
        {ENOTDIR, CFileException::badPath},
        {EACCES, CFileException::accessDenied},
        {EISDIR, CFileException::accessDenied},
        {EMFILE, CFileException::tooManyOpenFiles},
        {ENOSPC, CFileException::diskFull},
        {EIO, CFileException::hardIO},
        {EINVAL, CFileException::badSeek},
        {EXDEV, CFileException::genericException},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CFileException::OsErrorToException(c.nErrno), c.cause) << "errno " << c.nErrno;
}
