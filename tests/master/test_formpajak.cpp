// The tax window on a real server: the rate shown, saved exactly below
// 100, refused at 100 and above, and text that is no number refused with
// the conversion message, nothing written on any refusal.

#include "formpajak.h"
#include "scriptedmessages.h"
#include "testdatabase.h"
#include "windowdriver.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
QString stored() { return TestDatabase::scalar("select TaxGlobal from MasterTax"); }
}

class TestFormPajak : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("formpajak")};

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
    }

    void theRateIsShownAsNumberText()
    {
        QVERIFY(m_db.runSql("update MasterTax set TaxGlobal=12.5"));
        ScriptedMessages messages;
        TFormPajak w;
        Driver::open(&w);
        auto *edit = Driver::find<QLineEdit>(&w, "EditPajak");
        QVERIFY(edit->hasFocus());
        // Plain number text with the decimal comma, no trailing zeros.
        QCOMPARE(edit->text(), QStringLiteral("12,5"));
        QCOMPARE(edit->toolTip(), QStringLiteral("Nilai maksimal 100%"));
        // The key filter refuses "-", so a negative rate cannot be typed.
        Driver::type(edit, "-7");
        QCOMPARE(edit->text(), QStringLiteral("7"));
        QVERIFY(messages.shown.isEmpty());
    }

    void saving_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // empty: saved and closed
        QTest::addColumn<QString>("stored");
        QTest::newRow("99,99 is saved") << "99,99" << "" << "99.9900000";
        QTest::newRow("0 is saved") << "0" << "" << "0.0000000";
        QTest::newRow("seven decimals, exactly") << "1,234567" << "" << "1.2345670";
        QTest::newRow("100 is refused") << "100" << "Input pajak harus lebih kecil dari 100%!!!" << "11.0000000";
        QTest::newRow("100,5 is refused") << "100,5" << "Input pajak harus lebih kecil dari 100%!!!" << "11.0000000";
        QTest::newRow("empty: not a number") << "" << "'' bukan angka yang sah" << "11.0000000";
    }
    void saving()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, stored);
        QVERIFY(m_db.runSql("update MasterTax set TaxGlobal=11"));
        ScriptedMessages messages;
        TFormPajak w;
        Driver::open(&w);
        Driver::type(Driver::find<QLineEdit>(&w, "EditPajak"), typed);
        Driver::press(&w, Qt::Key_Return); // the default button, before the edit is left
        QCOMPARE(messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(w.isVisible(), !message.isEmpty());
        QCOMPARE(::stored(), stored);
    }

    void closeWritesNothing()
    {
        QVERIFY(m_db.runSql("update MasterTax set TaxGlobal=11"));
        ScriptedMessages messages;
        TFormPajak w;
        Driver::open(&w);
        Driver::type(Driver::find<QLineEdit>(&w, "EditPajak"), "5");
        Driver::find<QPushButton>(&w, "TombolTutup")->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(stored(), QStringLiteral("11.0000000"));
    }
};

QTEST_MAIN(TestFormPajak)
#include "test_formpajak.moc"
