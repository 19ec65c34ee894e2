// The sheet view driven with keys as a user types: the key filter, the
// tidying when a cell is left, Enter walking the cells, and Ctrl+Enter
// while typing committing the cell before the save is asked for.

#include "ledgersheetview.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace Ledger;

class TestLedgerSheetView : public QObject
{
    Q_OBJECT

    // Shows a view and gives it the focus.
    static void show(LedgerSheetView &view)
    {
        view.resize(800, 400);
        view.show();
        QApplication::setActiveWindow(&view);
        view.setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&view));
    }

    // Keys go where a user's keys go: to the widget with the focus (the
    // view, then the cell's editor once typing opened it).
    static void type(const QString &keys)
    {
        for (QChar c : keys)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }

private Q_SLOTS:
    // A text cell takes as many characters as its table column holds
    // (Keterangan: 255), and an emoji typed at the limit is refused whole,
    // never half of it kept.
    void textCellStopsAtItsColumnsWidth()
    {
        LedgerSheet sheet(generalLedger());
        sheet.setMonth(2024, 2);
        LedgerSheetView view(sheet);
        show(view);
        view.setCurrentCell({1, 1});
        type(QString(300, QLatin1Char('x')));
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        QCOMPARE(editor->text(), QString(255, QLatin1Char('x')));
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QStringLiteral("\U0001F600"), Qt::NoModifier);
        QCOMPARE(editor->text(), QString(254, QLatin1Char('x')));
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(sheet.text(1, 1), QString(254, QLatin1Char('x')));
    }

    void typingAndLeavingCells()
    {
        LedgerSheet sheet(generalLedger());
        sheet.setMonth(2024, 2);
        LedgerSheetView view(sheet);
        show(view);
        QSignalSpy totals(&view, &LedgerSheetView::totalsChanged);

        QCOMPARE(view.currentCell(), (CellPos{1, 0}));
        type("3a1x7"); // letters refused, the third digit too
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(sheet.text(1, 0), QString("29"));
        QCOMPARE(view.currentCell(), (CellPos{1, 1}));

        type("Sewa Jl. Mawar");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(sheet.text(1, 1), QString("Sewa Jl. Mawar"));

        type("1500.5.,9"); // "." becomes ",", the second refused
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(sheet.text(1, 2), QString("1.500,59"));
        QVERIFY(!totals.isEmpty());
        QCOMPARE(sheet.totalText(0), QString("1.500,59"));

        // Enter from the last column goes to the first of the next row;
        // Shift+Enter back to the last column of the row above.
        QTest::keyClick(&view, Qt::Key_Return);
        QCOMPARE(view.currentCell(), (CellPos{2, 0}));
        QTest::keyClick(&view, Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(view.currentCell(), (CellPos{1, 3}));

        // Editing an amount shows it without separators; Esc leaves it
        // tidied again.
        view.setCurrentCell({1, 2});
        QTest::keyClick(&view, Qt::Key_F2);
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        QCOMPARE(editor->text(), QString("1500,59"));
        QTest::keyClick(editor, Qt::Key_Escape);
        QCOMPARE(sheet.text(1, 2), QString("1.500,59"));

        // Typing over a filled day cell replaces it.
        view.setCurrentCell({1, 0});
        view.setFocus();
        type("3");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(sheet.text(1, 0), QString("3"));
    }

    // Ctrl+Enter while a cell is being typed: the cell is committed and
    // tidied before the save is asked for.
    void saveCommitsTheCellBeingTyped()
    {
        LedgerSheet sheet(expenseBook());
        sheet.setMonth(2024, 2);
        LedgerSheetView view(sheet);
        show(view);
        QSignalSpy save(&view, &LedgerSheetView::saveRequested);
        bool typedAtSave = false;
        connect(&view, &LedgerSheetView::saveRequested, this, [&] {
            typedAtSave = sheet.text(1, 3) == QString("250.000,00") && !sheet.isEditing();
        });
        view.setCurrentCell({1, 3});
        type("250000");
        QVERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(save.count(), 1);
        QVERIFY(typedAtSave);
    }

    // The payables book's row-number column is never the cursor's.
    void rowNumberColumnIsSkipped()
    {
        LedgerSheet sheet(payablesBook());
        LedgerSheetView view(sheet);
        show(view);
        QCOMPARE(view.currentCell(), (CellPos{1, 1}));
        view.setCurrentCell({5, 0});
        QCOMPARE(view.currentCell(), (CellPos{5, 1}));
        QTest::keyClick(&view, Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(view.currentCell(), (CellPos{4, 4}));
        QCOMPARE(view.model()->data(view.model()->index(3, 0)).toString(), QString("4 "));
    }
};

QTEST_MAIN(TestLedgerSheetView)
#include "test_ledgersheetview.moc"
