/*
 * Makes the test database first, then a TDM session object over its settings.
 */
#include "testsession.h"

#include "tdm.h"

TestSession::TestSession(const QString &name)
    : TestDatabase(name), m_session(std::make_unique<TDM>(settings()))
{
}

TestSession::~TestSession() = default;
