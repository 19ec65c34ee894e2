// The unit-splitting windows on a real server, driven as a user drives
// them: a carton split from the code field to F10, the question about a
// line that is already there, the refusals of the line dialog and of the
// lookups, the twin chooser, the line keys, a save that fails part-way, and
// the saved notes of the day edited and deleted from their list.

#include "datagrid.h"
#include "formpecahbarang.h"
#include "linegrid.h"
#include "scriptedmessages.h"
#include "session.h"
#include "splitlineentry.h"
#include "splitlinemodel.h"
#include "splitstore.h"
#include "sqlstatement.h"
#include "testdatabase.h"
#include "windowdriver.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

QString scalar(const QString &sql) { return TestDatabase::scalar(sql); }

const QString kExisting = QStringLiteral(
    "Barang telah ada, apakah jumlah barang akan diganti?\rTekan YES untuk menambah dengan nilai yang baru\r"
    "Tekan NO untuk mengganti dengan nilai yang baru\rTekan CANCEL untuk membatalkan");

// Units as the dialog lists them, by name.
enum UnitRow { DUS, LUSIN, PCS };

void activate(QWidget *w)
{
    QApplication::setActiveWindow(w);
    QCoreApplication::processEvents();
}

void pressOnFocus(QWidget *dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = QApplication::focusWidget();
    QTest::keyClick(target && dialog->isAncestorOf(target) ? target : dialog, key, modifiers);
}

// Answers the next line dialog as the user does: the source unit with the
// arrow keys, Enter, the quantity, Enter, the target unit, Enter. When the
// dialog refuses and stays open, `stayedOpen` is set and Esc cancels it.
void answerLineDialog(int from, const QString &qty, int to, bool *stayedOpen = nullptr, QString *title = nullptr)
{
    Driver::onNextModal([=](QDialog *d) {
        activate(d);
        if (title)
            *title = d->findChild<QLabel *>("LabelNamaBarang")->text();
        for (int i = 0; i < from; ++i)
            pressOnFocus(d, Qt::Key_Down);
        pressOnFocus(d, Qt::Key_Return);
        Driver::type(d->findChild<QLineEdit *>("editjumlah"), qty);
        pressOnFocus(d, Qt::Key_Return);
        for (int i = 0; i < to; ++i)
            pressOnFocus(d, Qt::Key_Down);
        pressOnFocus(d, Qt::Key_Return);
        if (stayedOpen)
            *stayedOpen = d->isVisible();
        if (d->isVisible())
            pressOnFocus(d, Qt::Key_Escape);
    });
}

// Closes and notes every dialog that opens while it lives, but those named
// in `expected` (Driver::onNextModal's handler would wait for a dialog that
// never comes and catch a later test's).
class UnexpectedDialogs : public QObject
{
public:
    explicit UnexpectedDialogs(const QStringList &expected = {}) : m_expected(expected)
    {
        auto *timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this] {
            auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (d && d->isVisible() && !m_expected.contains(d->objectName())) {
                seen << d->objectName();
                d->reject();
            }
        });
        timer->start(10);
    }
    QStringList seen;

private:
    QStringList m_expected;
};

QList<QStringList> shownLines(QWidget *w)
{
    return LineGridReader::shownRows(Driver::find<QTableView>(w, "DBGrid1"));
}

} // namespace

class TestPecahBarang : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("pecahbarang")};
    TFormPecahBarang *m_window = nullptr;

    QLineEdit *code() { return Driver::find<QLineEdit>(m_window, "EditKode"); }
    // Types a code into the code field and presses Enter there.
    void enterCode(const QString &text)
    {
        activate(m_window);
        Driver::type(code(), text);
        QTest::keyClick(code(), Qt::Key_Return);
        activate(m_window);
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        activate(m_window);
        Driver::press(m_window, key, modifiers);
        activate(m_window);
    }
    // The line for 2 cartons of AQUA 600 into pieces.
    void addTwoCartons()
    {
        answerLineDialog(DUS, "2", PCS);
        enterCode("A001");
        QCOMPARE(shownLines(m_window).size(), 1);
    }

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        QString error;
        // AQUA 600 has three units (DUS and LUSIN both relate to PCS, not to
        // each other); TEH BOTOL one; KOPI none; W001 is the code of two
        // splittable items and of a third with one unit.
        QVERIFY2(m_db.runSql(
                     "INSERT INTO MasterSatuan (IDSatuan, Satuan) VALUES (1,'DUS'),(2,'LUSIN'),(3,'PCS');"
                     "INSERT INTO RelasiSatuan VALUES (0,1,3,12),(0,2,3,12);"
                     "INSERT INTO MasterKategori (IDKategori, Kategori) VALUES (1,'Minuman'),(2,'Sabun');"
                     "INSERT INTO MasterTypeBarang (IDTypeBarang, IDKategori, TypeBarang, KodeBarang) VALUES "
                     "  (7,1,'AQUA 600','A001'),(8,1,'TEH BOTOL','T001'),(9,1,'KOPI','K001'),"
                     "  (10,2,'LIFEBUOY','W001'),(11,2,'LUX','W001'),(12,2,'NUVO','W001');"
                     "INSERT INTO DSatuan (IDTypeBarang, IDSatuan) VALUES "
                     "  (7,1),(7,2),(7,3),(8,3),(10,1),(10,3),(11,1),(11,3),(12,3);",
                     &error),
                 qPrintable(error));
        m_window = new TFormPecahBarang;
    }
    void init()
    {
        QVERIFY(m_db.runSql("DELETE FROM HPecahStok; DELETE FROM KartuStok; UPDATE DSatuan SET Stok=0;"
                            "UPDATE DSatuan SET Stok=10 WHERE IDSatuan=1;"));
        Driver::open(m_window);
        activate(m_window);
    }
    void cleanup()
    {
        m_window->hide();
    }
    void cleanupTestCase() { delete m_window; }

    void splitACarton()
    {
        ScriptedMessages messages;
        QCOMPARE(QApplication::focusWidget(), code());
        QString title;
        answerLineDialog(DUS, "2", PCS, nullptr, &title);
        enterCode("a001");
        QCOMPARE(title, QStringLiteral("Minuman AQUA 600"));
        QCOMPARE(LineGridReader::titles(Driver::find<QTableView>(m_window, "DBGrid1")),
                 (QStringList{"Nama Barang", "Satuan Asal", "Qty", "Satuan Pecah", "Qty Pecah"}));
        QCOMPARE(shownLines(m_window), (QList<QStringList>{{"Minuman AQUA 600", "DUS", "2", "PCS", "24"}}));
        QVERIFY(code()->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), code());

        messages.answers << true;
        press(Qt::Key_F10);
        QCOMPARE(messages.texts(), QStringList{"Apakah nota akan disimpan?"});
        QCOMPARE(scalar("SELECT CONCAT_WS('|',h.IDPecahStok,IDTypeBarang,IDSatuanBesar,JumlahBesar,IDSatuanKecil,JumlahKecil) "
                        "FROM HPecahStok h JOIN DPecahStok d ON d.IDPecahStok=h.IDPecahStok"),
                 QStringLiteral("PS00000001|7|1|2|3|24"));
        QCOMPARE(scalar("SELECT GROUP_CONCAT(CONCAT_WS(':',IDSatuan,Jenis,Stok) ORDER BY IDSatuan) FROM DSatuan d "
                        "JOIN KartuStok k USING (IDTypeBarang, IDSatuan) WHERE IDTypeBarang=7"),
                 QStringLiteral("1:5:8.00,3:5:24.00"));
        QVERIFY(shownLines(m_window).isEmpty());

        // Saving an empty note does nothing, not even the question.
        messages.clear();
        press(Qt::Key_F10);
        QVERIFY(messages.shown.isEmpty());
        QCOMPARE(scalar("SELECT COUNT(*) FROM HPecahStok"), QStringLiteral("1"));
    }

    // With Konversi 12, 2 cartons give 24 pieces; the same line again asks
    // what to do with it.
    void lineAlreadyThere_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("line");
        QTest::newRow("Yes adds 3") << int(Messages::Answer::Yes) << QStringList{"5", "60"};
        QTest::newRow("No replaces with 3") << int(Messages::Answer::No) << QStringList{"3", "36"};
        QTest::newRow("Cancel leaves 2") << int(Messages::Answer::Cancel) << QStringList{"2", "24"};
    }
    void lineAlreadyThere()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, line);
        ScriptedMessages messages;
        addTwoCartons();
        QCOMPARE(shownLines(m_window).at(0).mid(2), (QStringList{"2", "PCS", "24"}));
        messages.threeWay << Messages::Answer(answer);
        answerLineDialog(DUS, "3", PCS);
        enterCode("A001");
        QCOMPARE(messages.texts(), QStringList{kExisting});
        const QList<QStringList> lines = shownLines(m_window);
        QCOMPARE(lines.size(), 1);
        QCOMPARE((QStringList{lines.at(0).at(2), lines.at(0).at(4)}), line);
        // Another pair of units is a line of its own.
        answerLineDialog(LUSIN, "1", PCS);
        enterCode("A001");
        QCOMPARE(shownLines(m_window).size(), 2);
        messages.answers << true;
        press(Qt::Key_F4);
        QVERIFY(shownLines(m_window).isEmpty());
    }

    // Nothing that is refused makes a line: the dialog's checks keep it
    // open with their message; codes that cannot be split are silence; the
    // search names why.
    void refusals_data()
    {
        QTest::addColumn<QString>("how");       // "code" or "search"
        QTest::addColumn<QString>("text");      // code, or the name searched
        QTest::addColumn<int>("to");            // target unit in the dialog; -1: no dialog
        QTest::addColumn<QString>("qty");
        QTest::addColumn<QString>("message");   // empty: nothing is shown
        QTest::newRow("no relation") << "code" << "A001" << int(LUSIN) << "2"
                                     << "Konversi tidak dapat dilakukan karena tidak ada relasi!!!";
        QTest::newRow("same unit") << "code" << "A001" << int(DUS) << "2"
                                   << "Konversi tidak dapat dilakukan karena tidak ada relasi!!!";
        QTest::newRow("quantity 0") << "code" << "A001" << int(PCS) << "0" << "Jumlah tidak boleh nol!!!";
        QTest::newRow("quantity empty") << "code" << "A001" << int(PCS) << "" << "Jumlah tidak boleh nol!!!";
        QTest::newRow("one unit by code") << "code" << "T001" << -1 << "" << "";
        QTest::newRow("no unit by code") << "code" << "K001" << -1 << "" << "";
        QTest::newRow("unknown code") << "code" << "X999" << -1 << "" << "";
        QTest::newRow("one unit by search") << "search" << "TEH" << -1 << ""
                                            << "Barang ini tidak dapat dipecah karena hanya memiliki 1 satuan!";
        QTest::newRow("no unit by search") << "search" << "KOPI" << -1 << "" << "Kode barang tidak ditemukan";
    }
    void refusals()
    {
        QFETCH(QString, how);
        QFETCH(QString, text);
        QFETCH(int, to);
        QFETCH(QString, qty);
        QFETCH(QString, message);
        ScriptedMessages messages;
        bool stayedOpen = false;
        UnexpectedDialogs unexpected(
            to >= 0 ? QStringList{"TFormDetailItemPecah"} : how == "search" ? QStringList{"TFormCariBarang"} : QStringList{});
        if (to >= 0)
            answerLineDialog(DUS, qty, to, &stayedOpen);
        if (how == "search") {
            Driver::onNextModal([&](QDialog *finder) {
                activate(finder);
                Driver::type(finder->findChild<QLineEdit *>("EditNamaBarang"), text);
                pressOnFocus(finder, Qt::Key_Return);
            });
            press(Qt::Key_F5);
        } else {
            enterCode(text);
        }
        QCOMPARE(messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(stayedOpen, to >= 0);
        QCOMPARE(unexpected.seen, QStringList());
        QVERIFY(shownLines(m_window).isEmpty());
        if (how == "code" && to < 0)
            QCOMPARE(code()->text(), text); // not found leaves the code
    }

    // A code of several splittable items asks which one (only those with
    // more than one unit); cancelling ends the lookup.
    void twinChooser()
    {
        ScriptedMessages messages;
        QStringList names;
        Driver::onNextModal([&](QDialog *d) {
            names.clear();
            for (const QStringList &row : LineGridReader::shownRows(d->findChild<DataGrid *>("Daftar")))
                names << row.join('/');
            activate(d);
            pressOnFocus(d, Qt::Key_Escape);
        });
        enterCode("W001");
        QCOMPARE(names, (QStringList{"Sabun/LIFEBUOY", "Sabun/LUX"}));
        QVERIFY(shownLines(m_window).isEmpty());

        QString title;
        Driver::onNextModal([&](QDialog *d) {
            activate(d);
            pressOnFocus(d, Qt::Key_Down);
            answerLineDialog(DUS, "1", 1, nullptr, &title); // the item's units: DUS, PCS
            pressOnFocus(d, Qt::Key_Return);
        });
        enterCode("W001");
        QCOMPARE(title, QStringLiteral("Sabun LUX"));
        QCOMPARE(shownLines(m_window), (QList<QStringList>{{"Sabun LUX", "DUS", "1", "PCS", "12"}}));
        QVERIFY(messages.shown.isEmpty());
    }

    // Ctrl+Enter changes a line's quantity (whole numbers only, 0 refused),
    // Ctrl+Del deletes it after the question; the arrows move the lines.
    void lineKeys()
    {
        ScriptedMessages messages;
        addTwoCartons();
        answerLineDialog(LUSIN, "1", PCS);
        enterCode("A001");
        QCOMPARE(shownLines(m_window).size(), 2);
        press(Qt::Key_Up);
        QCOMPARE(LineGridReader::currentRow(Driver::find<QTableView>(m_window, "DBGrid1")), 0);

        bool zeroRefused = false;
        bool wholeRefused = false;
        Driver::onNextModal([&](QDialog *d) {
            activate(d);
            auto *jumlah = d->findChild<QLineEdit *>("EditJumlah");
            QCOMPARE(jumlah->text(), QStringLiteral("2"));
            Driver::type(jumlah, "0");
            pressOnFocus(d, Qt::Key_Return);
            zeroRefused = d->isVisible();
            Driver::type(jumlah, "2,5"); // the comma never gets in
            pressOnFocus(d, Qt::Key_Return);
            wholeRefused = d->isVisible();
            if (d->isVisible())
                d->reject();
        });
        press(Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(zeroRefused);
        QVERIFY(!wholeRefused);
        QCOMPARE(messages.texts(), QStringList{"Jumlah tidak boleh nol!!!"});
        QCOMPARE(shownLines(m_window).at(0), (QStringList{"Minuman AQUA 600", "DUS", "25", "PCS", "300"}));

        messages.clear();
        messages.answers << false << true;
        press(Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(shownLines(m_window).size(), 2);
        press(Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(messages.texts(), (QStringList{"Apakah yakin akan dihapus?", "Apakah yakin akan dihapus?"}));
        QCOMPARE(shownLines(m_window), (QList<QStringList>{{"Minuman AQUA 600", "LUSIN", "1", "PCS", "12"}}));
        QCOMPARE(QApplication::focusWidget(), code());
        messages.answers << true;
        press(Qt::Key_F4);
    }

    // A save the server refuses at its second line stores nothing and keeps
    // every line; the next try saves them all.
    void failedSaveKeepsTheLines()
    {
        ScriptedMessages messages;
        addTwoCartons();
        Driver::onNextModal([&](QDialog *d) {
            activate(d);
            answerLineDialog(DUS, "1", 1);
            pressOnFocus(d, Qt::Key_Return);
        });
        enterCode("W001");
        QCOMPARE(shownLines(m_window).size(), 2);
        // Another workstation removes the unit row meanwhile.
        QVERIFY(m_db.runSql("DELETE FROM DSatuan WHERE IDTypeBarang=10 AND IDSatuan=3"));
        messages.answers << true;
        press(Qt::Key_F10);
        QCOMPARE(messages.shown.size(), 2);
        QVERIFY2(messages.last().startsWith("Terdapat kesalahan, gagal disimpan!!!\n"), qPrintable(messages.last()));
        QVERIFY2(messages.last().contains("LIFEBUOY"), qPrintable(messages.last()));
        QCOMPARE(scalar("SELECT (SELECT COUNT(*) FROM HPecahStok) + (SELECT COUNT(*) FROM KartuStok)"), QStringLiteral("0"));
        QCOMPARE(shownLines(m_window).size(), 2);

        QVERIFY(m_db.runSql("INSERT INTO DSatuan (IDTypeBarang, IDSatuan) VALUES (10,3)"));
        messages.answers << true;
        press(Qt::Key_F10);
        QCOMPARE(scalar("SELECT GROUP_CONCAT(JumlahKecil ORDER BY IDTypeBarang) FROM DPecahStok"), QStringLiteral("24,12"));
        QVERIFY(shownLines(m_window).isEmpty());
    }

    // F11 lists the notes of the day; a double click edits one (its edit
    // window closes after saving), Del deletes one; the stock follows.
    void editAndDeleteSavedNotes()
    {
        ScriptedMessages messages;
        SplitNote twoCartons;
        SplitLine l;
        l.idTypeBarang = 7;
        l.idSatuan = 1;
        l.idSatuanPecah = 3;
        twoCartons.put(l, 2, 12, SplitNote::Existing::Add);
        const SplitStore::Result saved = SplitStore::save(Session::db(), twoCartons);
        QVERIFY2(saved.ok, qPrintable(saved.error));
        const QString savedAt = scalar("SELECT TIME_FORMAT(Jam, '%H:%i:%s') FROM HPecahStok");

        QStringList notesShown;
        QString jam;
        QList<QStringList> linesBefore, linesAfter;
        bool editClosed = false;
        bool failedEditStayedOpen = false;
        Driver::onNextModal([&](QDialog *list) {
            activate(list);
            auto *notes = list->findChild<DataGrid *>("DBGrid1");
            auto *lines = list->findChild<DataGrid *>("DBGrid2");
            notesShown = LineGridReader::titles(notes);
            jam = LineGridReader::shownRows(notes).value(0).value(0);
            linesBefore = LineGridReader::shownRows(lines);

            // First edit: the server refuses, the window stays with its lines.
            // (A unit row that the note names cannot be removed meanwhile, so
            // the refusal is a trigger of the test's own.)
            Driver::onNextModal([&](QDialog *edit) {
                activate(edit);
                QVERIFY(m_db.runSql("CREATE TRIGGER Uji_Tolak BEFORE INSERT ON DPecahStok FOR EACH ROW "
                                    "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'ditolak'"));
                messages.answers << true;
                Driver::press(edit, Qt::Key_F10);
                failedEditStayedOpen = edit->isVisible() && shownLines(edit).size() == 1;
                QVERIFY(m_db.runSql("DROP TRIGGER Uji_Tolak"));
                // Then 3 cartons through Ctrl+Enter, and F10 closes it.
                Driver::onNextModal([&](QDialog *update) {
                    activate(update);
                    Driver::type(update->findChild<QLineEdit *>("EditJumlah"), "3");
                    pressOnFocus(update, Qt::Key_Return);
                    if (update->isVisible())
                        update->reject();
                });
                Driver::press(edit, Qt::Key_Return, Qt::ControlModifier);
                activate(edit);
                messages.answers << true;
                Driver::press(edit, Qt::Key_F10);
                editClosed = !edit->isVisible();
                if (edit->isVisible())
                    edit->reject();
            });
            const QRect cell = notes->visualRect(notes->model()->index(0, 0));
            QTest::mouseClick(notes->viewport(), Qt::LeftButton, {}, cell.center());
            QTest::mouseDClick(notes->viewport(), Qt::LeftButton, {}, cell.center());
            activate(list);
            linesAfter = LineGridReader::shownRows(lines);

            messages.answers << true;
            QTest::keyClick(notes, Qt::Key_Delete);
            QVERIFY(notes->isEmpty());
            pressOnFocus(list, Qt::Key_Escape);
        });
        press(Qt::Key_F11);

        QCOMPARE(notesShown, QStringList{"Jam"});
        QCOMPARE(jam, savedAt);
        QCOMPARE(linesBefore, (QList<QStringList>{{"Minuman AQUA 600", "DUS", "2", "PCS", "24"}}));
        QVERIFY(failedEditStayedOpen);
        QVERIFY(messages.texts("error").value(0).startsWith("Terdapat kesalahan, gagal disimpan!!!"));
        QVERIFY(editClosed);
        QCOMPARE(linesAfter, (QList<QStringList>{{"Minuman AQUA 600", "DUS", "3", "PCS", "36"}}));
        QCOMPARE(messages.texts("yesno"),
                 (QStringList{"Apakah nota akan disimpan?", "Apakah nota akan disimpan?", "Apakah yakin Nota akan dihapus?"}));
        // 2 cartons out, back in (kind 10), 3 out, back in when deleted.
        QCOMPARE(scalar("SELECT GROUP_CONCAT(CONCAT(Jenis,':',CAST(Masuk-Keluar AS SIGNED)) ORDER BY IDKartuStok) "
                        "FROM KartuStok WHERE IDTypeBarang=7 AND IDSatuan=1"),
                 QStringLiteral("5:-2,10:2,5:-3,10:3"));
        QCOMPARE(scalar("SELECT CONCAT_WS('|',(SELECT Stok FROM DSatuan WHERE IDTypeBarang=7 AND IDSatuan=1),"
                        "(SELECT Stok FROM DSatuan WHERE IDTypeBarang=7 AND IDSatuan=3),"
                        "(SELECT COUNT(*) FROM HPecahStok),(SELECT COUNT(*) FROM DPecahStok))"),
                 QStringLiteral("10.00|0.00|0|0"));
        QVERIFY2(messages.unexpected.isEmpty(), qPrintable(messages.unexpected.join(" | ")));
    }
};

QTEST_MAIN(TestPecahBarang)
#include "test_pecahbarang.moc"
