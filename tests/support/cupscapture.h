#pragma once

#include <QByteArray>
#include <QString>

// What the tests' private CUPS (scripts/cupsserver.sh) did with the jobs
// sent to it. Its queues hand each job to a capture backend that writes the
// job's bytes to DIR/out/QUEUE: the file is replaced whole per job (never
// appended to, never seen half written), so it holds the last job's bytes.
//
// The server is the one CUPS_SERVER names; DIR is DAGANG_TEST_CUPS_DIR when
// set, else the ctest fixture's folder (build/testcups). useTestCups() sets
// both to the fixture's when they are not set, so a test run by hand finds
// the same server as under ctest.

namespace CupsCapture {

void useTestCups();

// The capture file of a queue.
QString capturedJobFile(const QString &queue);

// Empties the queue's capture file, so a later read shows whether a job
// arrived since.
void clearCapturedJob(const QString &queue);

// Jobs CUPS has ever taken for the queue (pending, held, completed or
// cancelled): a refused job leaves it unchanged, one waiting in a stopped
// queue does not. -1 when CUPS cannot be asked.
int jobCount(const QString &queue);

} // namespace CupsCapture

// Waits until no job of the queue is left unfinished, then gives the bytes
// the last job wrote to the queue's capture file; empty (with a warning)
// when a job is still unfinished after timeoutMs.
QByteArray waitForCapturedJob(const QString &queue, int timeoutMs = 10000);
