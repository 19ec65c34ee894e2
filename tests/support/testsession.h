#pragma once

#include "testdatabase.h"

#include <memory>

class TDM;

// A test database with the program's session object (TDM) over it, for
// the windows that read what the session holds (the fonts of the books'
// spreadsheet exports). The connection is the database's own; the session
// object only stands where the program's would.
class TestSession : public TestDatabase
{
public:
    explicit TestSession(const QString &name);
    ~TestSession();

    TDM *session() const { return m_session.get(); }

private:
    std::unique_ptr<TDM> m_session;
};
