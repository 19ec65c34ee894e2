// The window every book derives from, over a store kept in memory: save
// (the cell being typed committed first, a refused cell, a failed store),
// "Excel" (Cancel, failed save, saved month), Delete Record, search.

#include "ledgersheetview.h"
#include "ledgerwindow.h"
#include "scriptedmessages.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace Ledger;

namespace {

// A LedgerWindow whose store is a list kept in memory. storeMonth replaces `stored` only when it
// succeeds, and readMonth hands that list back, so a save followed by a reload shows exactly what
// was stored.
class MemoryBook : public LedgerWindow
{
public:
    explicit MemoryBook(const Book &book) : LedgerWindow(book, Loading::OnShowAndMonthChange) {}

    // Rows from the last successful storeMonth; readMonth returns this list as it stands.
    QList<StoredRow> stored;
    // Counts every call to storeMonth, failed ones included, so a test can tell a refused save
    // (never reached the store) from a failed one.
    int saves = 0;
    // storeMonth never clears this flag, so every save fails until a test sets it back to false.
    bool failNext = false;

protected:
    // The count goes up before the flag is checked. On failure, `stored` keeps its old rows and
    // the outcome points at row 1, column 2.
    SaveOutcome storeMonth(const QList<StoredRow> &rows) override
    {
        ++saves;
        if (failNext)
            return {false, failedSaveText(), CellPos{1, 2}};
        stored = rows;
        return {true, {}, {}};
    }
    // Never fails and never writes the error text.
    std::optional<QList<StoredRow>> readMonth(QString *) override { return stored; }
    Spreadsheet::SheetFonts exportFonts() const override { return {}; }
};

// Each key goes to whichever widget has focus at that moment. If a keystroke opens a cell editor,
// the following characters land in that editor. Only characters that convert to Latin-1 are sent
// correctly.
void type(const QString &keys)
{
    for (QChar c : keys)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

} // namespace

class TestLedgerWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Typing 31 into February and saving with Ctrl+Enter at once: the cell
    // is committed and clamped, the row stored with 29 February and reloaded.
    void saveWhileTyping()
    {
        ScriptedMessages msgs;
        MemoryBook book(journal());
        book.setPeriod(2024, 2);
        book.show();
        QApplication::setActiveWindow(&book);
        QVERIFY(QTest::qWaitForWindowActive(&book));
        // Starts on row 1, column 2. Column 1 holds the day, as the reload check below shows.
        book.view()->setCurrentCell({1, 2});
        book.view()->setFocus();
        type("Koreksi");
        // Return commits "Koreksi", and the two Shift+Return keys move back until the cursor is on
        // the day cell of row 1.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(book.view()->currentCell(), (CellPos{1, 1}));
        type("31");
        // The editor is still open, so Ctrl+Enter arrives while "31" is not yet committed to the
        // sheet.
        QVERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(book.saves, 1);
        QCOMPARE(book.stored.size(), 1);
        // 2024 is a leap year, so day 31 is clamped to 29.
        QCOMPARE(book.stored.first().date, QDate(2024, 2, 29));
        QCOMPARE(book.stored.first().number(0), -1);
        QCOMPARE(msgs.texts(), QStringList{"Tersimpan"});
        QVERIFY(book.savedSuccessfully());
        // Reloaded: the first row has no row above to inherit 29 from, so it
        // keeps its day in view.
        QCOMPARE(book.sheet().text(1, 1), QString("29"));
        QCOMPARE(book.sheet().text(1, 2), QString("Koreksi"));

        // An empty sheet replaces the month with nothing.
        book.sheet().clear();
        // Saving an empty sheet succeeds; the month in the store becomes an empty list.
        QVERIFY(book.saveMonth());
        QVERIFY(book.stored.isEmpty());
    }

    void refusedAndFailedSaves()
    {
        ScriptedMessages msgs;
        MemoryBook book(generalLedger());
        book.setPeriod(2024, 2);
        book.sheet().setText(3, 0, "5");
        book.sheet().setText(3, 1, "Tempelan");
        book.sheet().setText(3, 3, "12a");
        // The non-numeric "12a" stops the save before storeMonth is called, so `saves` stays at 0
        // and the cursor moves to the bad cell.
        QVERIFY(!book.saveMonth());
        QCOMPARE(book.saves, 0);
        QCOMPARE(book.view()->currentCell(), (CellPos{3, 3}));
        QCOMPARE(msgs.last(), QString("Data '12a' pada baris 3 kolom Kredit bukan angka, data tidak disimpan!!!"));

        book.sheet().setText(3, 3, "12");
        // This time the sheet is valid, so the save reaches storeMonth, which fails.
        book.failNext = true;
        QVERIFY(!book.saveMonth());
        QVERIFY(!book.savedSuccessfully());
        QCOMPARE(msgs.last(), QString("Gagal disimpan, terdapat kesalahan!!!"));
        QCOMPARE(book.sheet().text(3, 1), QString("Tempelan")); // the sheet keeps what was typed
    }

    void excel()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("hutang.xls");
        ScriptedMessages msgs;
        MemoryBook book(payablesBook());
        book.setPeriod(2024, 2);
        book.sheet().setText(1, 1, "SUP-1");
        book.sheet().setText(1, 2, "5");
        book.sheet().setText(1, 3, "Toko A");
        book.sheet().setText(1, 4, "1.500,50");

        // The first question is answered false (Cancel): nothing is saved and no file is asked
        // for.
        msgs.answers.enqueue(false); // Cancel
        book.exportToExcel();
        QCOMPARE(book.saves, 0);
        QCOMPARE(msgs.texts("save"), QStringList());

        msgs.clear();
        // When the save before the export fails, the export stops before any file dialog opens.
        book.failNext = true;
        msgs.answers.enqueue(true);
        book.exportToExcel();
        QCOMPARE(book.saves, 1);
        QCOMPARE(msgs.texts("save"), QStringList()); // no file asked for
        QVERIFY(!QFile::exists(file));

        msgs.clear();
        book.failNext = false;
        msgs.answers.enqueue(true);
        // The name is given without an extension, and "hutang.xls" is what appears.
        msgs.files.enqueue(dir.filePath("hutang")); // the default extension added
        book.exportToExcel();
        QVERIFY(QFile::exists(file));
        QCOMPARE(msgs.texts("information"), (QStringList{"Tersimpan", "Data telah disimpan!!!"}));
        QVERIFY(msgs.unexpected.isEmpty());
    }

    void deleteAndSearch()
    {
        ScriptedMessages msgs;
        MemoryBook book(receivablesBook());
        book.sheet().setText(1, 1, "PJ-1");
        book.sheet().setText(2, 1, "PJ-2");
        book.view()->setCurrentCell({1, 1});
        // The first deletion is refused and the second one confirmed. After the confirmed delete,
        // PJ-2 moves up into row 1.
        msgs.answers << false << true;
        book.deleteRecord();
        QCOMPARE(book.sheet().text(1, 1), QString("PJ-1"));
        book.deleteRecord();
        QCOMPARE(book.sheet().text(1, 1), QString("PJ-2"));

        // The search text has spaces around it and is in lower case, yet it still lands on "PJ-2".
        book.findChild<QLineEdit *>("Pencarian")->setText(" pj ");
        book.search();
        QCOMPARE(book.view()->currentCell(), (CellPos{1, 1}));
        // There is only one match, so asking for the next one reports that nothing more was found.
        book.searchNext();
        QCOMPARE(msgs.last(), QString("Data sudah tidak ditemukan lagi!!!"));
        book.findChild<QLineEdit *>("Pencarian")->setText("zz");
        book.search();
        QCOMPARE(msgs.last(), QString("Data tidak ditemukan!!!"));
    }
};

QTEST_MAIN(TestLedgerWindow)
#include "test_ledgerwindow.moc"
