// The note-window base through a small window of its own: the save flow
// (checks, store, saved or failed), the close question, clearing, and Enter
// through the entry fields.

#include "enterkeys.h"
#include "linetable.h"
#include "messages.h"
#include "notewindow.h"
#include "scriptedmessages.h"
#include "windowdriver.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A NoteWindow with four entry fields and a LineTable, whose hooks record what the base class does
// with them. The tests drive the base through keys and then read these fields: `stored` counts
// storeNote calls, `savedId` holds the id given to noteSaved, and `linesChangedCount` counts
// linesChanged calls. `answer` is what the next store returns.
class NoteUnderTest : public NoteWindow
{
public:
    LineTable lines;
    QLineEdit *number = new QLineEdit(this);
    QLineEdit *code = new QLineEdit(this);
    QLineEdit *unit = new QLineEdit(this);
    QLineEdit *qty = new QLineEdit(this);
    // By default the store succeeds with the id PB00000001. saveFlow swaps in a failed result
    // before F9 to take the error path.
    SaveResult answer = SaveResult::saved("PB00000001");
    // Stays 0 when checkNote refuses, which shows that the checks run before the store.
    int stored = 0;
    int linesChangedCount = 0;
    // Empty unless noteSaved ran, so the rows that keep their entries expect it empty.
    QString savedId;

    NoteUnderTest() : NoteWindow("TFormUji", "  Uji")
    {
        number->setObjectName("EditNoBukti");
        code->setObjectName("EditKode");
        unit->setObjectName("EditSatuan");
        qty->setObjectName("EditQty");
        auto *layout = new QVBoxLayout(this);
        for (QWidget *w : {number, code, unit, qty})
            layout->addWidget(w);
        // These are the exact texts the tests expect: the "saved" row of saveFlow and the close
        // question of closingAsksWhileThereAreLines.
        setSavedMessage("Data telah disimpan");
        setCloseQuestion("Apakah Transaksi Yang ada akan disimpan?");
        // saveFlow expects linesChanged to have run exactly once after a single line is appended.
        watchLines(&lines);
        // Enter moves number → code → unit → qty. enterWalksTheEntryFields shows that a disabled
        // unit is skipped, so Enter goes from code straight to qty.
        enterKeys()->chain({number, code, unit, qty});
        // qty ends the chain, so its Enter adds a line instead of moving on.
        enterKeys()->onEnter(qty, [this] { addLine(); });
        enterKeys()->shiftEnterTo(qty, code);
        addKey(Qt::Key_F9, [this] { save(); });
        // clearingAsksFirst expects F7 to ask "Apakah akan dibersihkan?" and to clear only on Yes.
        addKey(Qt::Key_F7, [this] { askAndClear(); });
    }

    // Builds a line from the typed code and quantity, with a fixed type id of 1 and a unit price
    // of 1.000,00. Only the code field is cleared, and focus returns to it so the next item can be
    // typed; unit and qty keep their text.
    void addLine()
    {
        NoteLine l;
        l.idTypeBarang = 1;
        l.kode = code->text();
        l.hargaSat = "1.000,00";
        l.qty = qty->text();
        lines.append(l);
        code->clear();
        EnterKeys::focus(code);
    }

protected:
    // Returning false stops the save before storeNote. The "check refuses" row expects this
    // warning and stored 0.
    bool checkNote() override
    {
        if (number->text().isEmpty()) {
            messages().warning("Nomor bukti tidak boleh kosong");
            return false;
        }
        return true;
    }
    SaveResult storeNote() override
    {
        ++stored;
        return answer;
    }
    // The base class shows this text when the store fails. The "store fails" row expects "Error:
    // Koneksi ke server terputus".
    QString saveFailure(const QString &error) const override { return "Error: " + error; }
    // The id is recorded before the base class handles the save. After that the saved row sees the
    // saved message, an empty number and no lines.
    void noteSaved(const QString &id) override
    {
        savedId = id;
        NoteWindow::noteSaved(id);
    }
    // Clears the number and the lines only; code, unit and qty are left as they are.
    void clearNote() override
    {
        number->clear();
        lines.clear();
    }
    void linesChanged() override { ++linesChangedCount; }
    // Decides whether Escape asks the close question. The "no lines" row expects no question.
    bool hasUnsavedLines() const override { return !lines.isEmpty(); }
};

} // namespace

class TestNoteWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The checks stop the save before the store; a store error is shown with
    // the window's text and the entries stay; a saved note is announced and
    // cleared.
    void saveFlow_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("storeFails");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("kept");
        // Each row gives: the number typed, whether the store fails, the expected store count, the
        // messages shown, and whether the entries stay.
        QTest::newRow("check refuses") << "" << false << 0 << QStringList{"Nomor bukti tidak boleh kosong"} << true;
        QTest::newRow("store fails") << "PB0001/01/24" << true << 1
                                     << QStringList{"Error: Koneksi ke server terputus"} << true;
        QTest::newRow("saved") << "PB0001/01/24" << false << 1 << QStringList{"Data telah disimpan"} << false;
    }
    void saveFlow()
    {
        QFETCH(QString, number);
        QFETCH(bool, storeFails);
        QFETCH(int, stored);
        QFETCH(QStringList, shown);
        QFETCH(bool, kept);
        // Collects the texts shown, read with texts(), and answers yes/no questions from its
        // answers list.
        ScriptedMessages messages;
        NoteUnderTest w;
        Driver::open(&w);
        w.number->setText(number);
        Driver::type(w.code, "A1");
        Driver::type(w.qty, "2");
        // The test expects this Return to add exactly one line through qty's Enter handler.
        Driver::press(&w, Qt::Key_Return);
        QCOMPARE(w.lines.count(), 1);
        QCOMPARE(w.linesChangedCount, 1);
        // The failure is set after the line is added, so only the save sees it.
        if (storeFails)
            w.answer = NoteWindow::SaveResult::failed("Koneksi ke server terputus");
        Driver::press(&w, Qt::Key_F9);
        QCOMPARE(w.stored, stored);
        QCOMPARE(messages.texts(), shown);
        QCOMPARE(w.lines.count(), kept ? 1 : 0);
        QCOMPARE(w.number->text(), kept ? number : QString());
        QCOMPARE(w.savedId, kept ? QString() : QString("PB00000001"));
    }

    // Closing with lines asks the close question (Yes saves first); the
    // window closes either way; without lines nothing is asked.
    void closingAsksWhileThereAreLines_data()
    {
        QTest::addColumn<bool>("withLine");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<int>("stored");
        QTest::newRow("yes saves") << true << true << 1;
        QTest::newRow("no closes") << true << false << 0;
        QTest::newRow("no lines") << false << false << 0;
    }
    void closingAsksWhileThereAreLines()
    {
        QFETCH(bool, withLine);
        QFETCH(bool, yes);
        QFETCH(int, stored);
        ScriptedMessages messages;
        NoteUnderTest w;
        Driver::open(&w);
        w.number->setText("PB0001/01/24");
        if (withLine)
            w.addLine();
        // The queued answer is used only when a question is asked. The "no lines" row leaves it
        // unused.
        messages.answers << yes;
        // Escape closes the window in every row, whether or not the close question was asked.
        Driver::press(&w, Qt::Key_Escape);
        QVERIFY(!w.isVisible());
        QCOMPARE(w.stored, stored);
        QCOMPARE(messages.texts("yesno"),
                 withLine ? QStringList{"Apakah Transaksi Yang ada akan disimpan?"} : QStringList());
        // Yes saves, and a successful save clears the lines; No closes with the line still there.
        QCOMPARE(w.lines.count(), withLine && !yes ? 1 : 0);
    }

    void clearingAsksFirst()
    {
        ScriptedMessages messages;
        NoteUnderTest w;
        Driver::open(&w);
        w.addLine();
        // The first F7 is answered No and keeps the line; the second is answered Yes and clears
        // it.
        messages.answers << false << true;
        Driver::press(&w, Qt::Key_F7);
        QCOMPARE(w.lines.count(), 1);
        Driver::press(&w, Qt::Key_F7);
        QCOMPARE(w.lines.count(), 0);
        QCOMPARE(messages.texts(), (QStringList{"Apakah akan dibersihkan?", "Apakah akan dibersihkan?"}));
    }

    // Enter walks the chain and skips a disabled field; the window's own
    // Enter adds the line; Shift+Enter goes back where the window says.
    void enterWalksTheEntryFields()
    {
        ScriptedMessages messages;
        NoteUnderTest w;
        Driver::open(&w);
        w.number->setFocus();
        Driver::press(&w, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w.code);
        w.unit->setEnabled(false);
        Driver::type(w.code, "B2");
        // Keypad Enter walks the chain like Return and skips the disabled unit.
        Driver::press(&w, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(QApplication::focusWidget(), w.qty);
        Driver::press(&w, Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), w.code);
        // Puts focus on qty so that the next Return reaches qty's own handler, which adds the
        // line.
        EnterKeys::focus(w.qty);
        Driver::press(&w, Qt::Key_Return);
        QCOMPARE(w.lines.count(), 1);
        QCOMPARE(w.lines.text(0, LineTable::Kode), QString("B2"));
        QCOMPARE(QApplication::focusWidget(), w.code);
        // None of these keys may show a message, including the line added with only a code and no
        // quantity.
        QVERIFY(messages.shown.isEmpty());
    }
};

QTEST_MAIN(TestNoteWindow)
#include "test_notewindow.moc"
