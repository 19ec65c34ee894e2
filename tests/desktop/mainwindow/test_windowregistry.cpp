// The window registry: an id registered twice is refused and the first
// opener stays, and the program's own registration gives only ids the main
// window can reach, each once.

#include "allwindows.h"
#include "menutree.h"
#include "nonmenuwindows.h"
#include "windowregistry.h"

#include <QSet>
#include <QTest>

namespace {

// Collects the critical messages logged while it lives.
class CriticalLog
{
public:
    CriticalLog()
    {
        s_messages.clear();
        m_previous = qInstallMessageHandler(record);
    }
    ~CriticalLog() { qInstallMessageHandler(m_previous); }
    const QStringList &messages() const { return s_messages; }

private:
    static void record(QtMsgType type, const QMessageLogContext &, const QString &text)
    {
        if (type == QtCriticalMsg)
            s_messages << text;
    }
    static inline QStringList s_messages;
    QtMessageHandler m_previous = nullptr;
};

} // namespace

class TestWindowRegistry : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { WindowRegistry::clear(); }

    void secondOpenerOfAnIdIsRefused()
    {
        QStringList opened;
        QVERIFY(WindowRegistry::add("MasterBarang", [&opened] { opened << "first"; }));
        QTest::ignoreMessage(QtCriticalMsg,
                             "WindowRegistry: id \"MasterBarang\" is already registered; the second opener is ignored");
        QVERIFY(!WindowRegistry::add("MasterBarang", [&opened] { opened << "second"; }));
        QVERIFY(WindowRegistry::open("MasterBarang"));
        QCOMPARE(opened, QStringList{"first"});
        QCOMPARE(WindowRegistry::ids(), QStringList{"MasterBarang"});
    }

    // Every id the program registers is an entry of the menu tree or one
    // the main window opens itself, none is registered twice, and the ones
    // it opens itself are all there.
    void programRegistersOnlyReachableIds()
    {
        WindowRegistry::clear();
        {
            CriticalLog log;
            registerAllWindows();
            QVERIFY2(log.messages().isEmpty(), qPrintable(log.messages().join('\n')));
        }
        QSet<QString> reachable(nonMenuWindowIds().cbegin(), nonMenuWindowIds().cend());
        for (const MenuEntry &e : menuEntries())
            reachable << e.id;
        const QStringList registered = WindowRegistry::ids();
        QVERIFY(!registered.isEmpty());
        for (const QString &id : registered)
            QVERIFY2(reachable.contains(id), qPrintable(QString("%1 is no menu entry and not opened by the main window").arg(id)));
        for (const QString &id : nonMenuWindowIds())
            QVERIFY2(registered.contains(id), qPrintable(QString("the main window opens %1, which nothing registers").arg(id)));
    }
};

QTEST_GUILESS_MAIN(TestWindowRegistry)
#include "test_windowregistry.moc"
