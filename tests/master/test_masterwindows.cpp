// The master windows open from the main window's entries: each id shows its
// own window, the one shared instance every time. A picture of each is left
// in the test's folder to look at.

#include "allwindows.h"
#include "scriptedmessages.h"
#include "testdatabase.h"
#include "windowdriver.h"
#include "windowregistry.h"

#include <QApplication>
#include <QDir>
#include <QTest>

class TestMasterWindows : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("masterwindows")};

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        registerAllWindows();
    }

    void eachEntryOpensItsWindow_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("window");
        QTest::newRow("units") << "MasterSatuan" << "TFormSatuan";
        QTest::newRow("tax") << "MasterPajak" << "TFormPajak";
        QTest::newRow("provinces") << "MasterProvinsi" << "TFormProvinsi";
        QTest::newRow("cities") << "MasterKota" << "TFormKota";
        QTest::newRow("expeditions") << "MasterExpedisi" << "TFormExpedisi";
        QTest::newRow("routes") << "MasterRute" << "TFormRute";
    }
    void eachEntryOpensItsWindow()
    {
        QFETCH(QString, id);
        QFETCH(QString, window);
        ScriptedMessages messages;
        QList<QDialog *> shown;
        for (int i = 0; i < 2; ++i) {
            Driver::onNextModal([&](QDialog *d) {
                shown << d;
                d->grab().save(QDir::current().absoluteFilePath(window + ".png")); // to look at
                QTest::keyClick(d, Qt::Key_Escape);
            });
            QVERIFY(WindowRegistry::open(id));
        }
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(0)->objectName(), window);
        QCOMPARE(shown.at(1), shown.at(0));
        QVERIFY(!shown.at(0)->isVisible());
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.last()));
    }
};

QTEST_MAIN(TestMasterWindows)
#include "test_masterwindows.moc"
