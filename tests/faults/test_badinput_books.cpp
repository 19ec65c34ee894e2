// Awkward text typed into every free-text field of the accounting windows:
// the balance-sheet groups (window and edit dialog), the chart of accounts
// (window and edit dialog) and the text cells of the six ledger books. Each
// text is stored exactly as the field held it, or refused with the
// window's own message; none reaches the server as SQL and none is cut
// without a word.

#include "badinput.h"
#include "formbukubesar.h"
#include "formbukubiaya.h"
#include "formbukuhutang.h"
#include "formbukujurnal.h"
#include "formbukukas.h"
#include "formbukupiutang.h"
#include "formindukneraca.h"
#include "formperkiraanakuntansi.h"
#include "ledgersheetview.h"
#include "scriptedmessages.h"
#include "session.h"
#include "sqlstatement.h"
#include "testdatabase.h"
#include "windowdriver.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <map>
#include <memory>
#include <optional>

using namespace Ledger;

namespace {

bool run(const QString &sql) { return execSql(Session::db(), sql); }

// The column's value, nothing when no row was written or the seeded value
// is still there.
std::optional<QString> readBack(const QString &sql, const QString &seeded = QString())
{
    SqlStatement st(Session::db(), sql);
    if (!st.execFirst())
        return std::nullopt;
    const QString value = st.query().value(0).toString();
    if (!seeded.isNull() && value == seeded)
        return std::nullopt;
    return value;
}

// How a field is reached and saved.
enum class Path {
    ListAdd,  // typed into the list window's entry field, Enter adds
    ListEdit, // typed into the edit dialog of the list's current row, "Simpan"
    Sheet,    // typed into a cell of the book's sheet, Ctrl+Enter saves the month
};

struct Field
{
    const char *window;
    const char *field;   // objectName of the entry, or the sheet column
    Path path;
    int column = -1;     // the sheet column
    bool trimmed = true; // stored trimmed
    const char *readBack;
    const char *seeded = nullptr; // the edited row's value before the save
};

const QList<Field> &fields()
{
    static const QList<Field> list = {
        {"IndukNeraca", "EditIndukNeraca", Path::ListAdd, -1, true,
         "SELECT IndukNeraca FROM IndukNeraca WHERE Flag='0' AND IDIndukNeraca<>'00001'"},
        {"EditIndukNeraca", "EditIndukNeraca", Path::ListEdit, -1, true,
         "SELECT IndukNeraca FROM IndukNeraca WHERE IDIndukNeraca='00001'", "Grup Lama"},
        {"Perkiraan", "EditNomorPerkiraan", Path::ListAdd, -1, true,
         "SELECT NomorPerkiraan FROM MasterPerkiraan WHERE IDPerkiraan>9"},
        {"Perkiraan", "EditNamaPerkiraan", Path::ListAdd, -1, true,
         "SELECT NamaPerkiraan FROM MasterPerkiraan WHERE IDPerkiraan>9"},
        {"Perkiraan", "EditKeterangan", Path::ListAdd, -1, true,
         "SELECT Keterangan FROM MasterPerkiraan WHERE IDPerkiraan>9"},
        {"EditPerkiraan", "EditNomorPerkiraan", Path::ListEdit, -1, true,
         "SELECT NomorPerkiraan FROM MasterPerkiraan WHERE IDPerkiraan=9", "909"},
        {"EditPerkiraan", "EditNamaPerkiraan", Path::ListEdit, -1, true,
         "SELECT NamaPerkiraan FROM MasterPerkiraan WHERE IDPerkiraan=9", "Perkiraan Lama"},
        {"EditPerkiraan", "EditKeterangan", Path::ListEdit, -1, true,
         "SELECT Keterangan FROM MasterPerkiraan WHERE IDPerkiraan=9", "lama"},
        {"BukuKas", "Keterangan", Path::Sheet, 2, false, "SELECT Keterangan FROM Kas", "lama"},
        {"BukuBiaya", "Keterangan", Path::Sheet, 2, false, "SELECT Keterangan FROM Biaya", "lama"},
        {"BukuJurnal", "Keterangan", Path::Sheet, 2, false, "SELECT Keterangan FROM Jurnal", "lama"},
        {"BukuBesar", "Keterangan", Path::Sheet, 1, false, "SELECT Keterangan FROM BukuBesar", "lama"},
        {"BukuHutang", "NoNotaBeli", Path::Sheet, 1, true, "SELECT NoNota FROM BukuHutang", "lama"},
        {"BukuHutang", "NamaSupplier", Path::Sheet, 3, false, "SELECT NamaSupplier FROM BukuHutang", "lama"},
        {"BukuPiutang", "NoNotaJual", Path::Sheet, 1, true, "SELECT NoNota FROM BukuPiutang", "lama"},
        {"BukuPiutang", "NamaPelanggan", Path::Sheet, 3, false, "SELECT NamaPelanggan FROM BukuPiutang", "lama"},
    };
    return list;
}

// A plain row of each book that the typed cell then overwrites.
QStringList plainRow(const QString &window)
{
    if (window == QLatin1String("BukuKas"))
        return {"101", "5", "Setoran", "1.000,00", ""};
    if (window == QLatin1String("BukuBiaya") || window == QLatin1String("BukuJurnal"))
        return {"1", "5", "Listrik", "1.000,00", ""};
    if (window == QLatin1String("BukuBesar"))
        return {"5", "Setoran", "1.000,00", ""};
    return {"", "NB-01", "5", "TOKO MAJU", "1.000,00"}; // payables, receivables
}

} // namespace

class TestBadInputBooks : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("badinputbooks")};
    std::unique_ptr<TFormIndukNeraca> m_groups;
    std::unique_ptr<TFormPerkiraanAkuntansi> m_accounts;
    std::map<QString, std::unique_ptr<LedgerWindow>> m_books;

    LedgerWindow *book(const QString &name)
    {
        std::unique_ptr<LedgerWindow> &w = m_books[name];
        if (!w) {
            if (name == QLatin1String("BukuKas"))
                w = std::make_unique<TFormBukuKas>();
            else if (name == QLatin1String("BukuBiaya"))
                w = std::make_unique<TFormBukuBiaya>();
            else if (name == QLatin1String("BukuJurnal"))
                w = std::make_unique<TFormBukuJurnal>();
            else if (name == QLatin1String("BukuBesar"))
                w = std::make_unique<TFormBukuBesar>();
            else if (name == QLatin1String("BukuHutang"))
                w = std::make_unique<TFormBukuHutang>();
            else
                w = std::make_unique<TFormBukuPiutang>();
            Driver::open(w.get());
            if (name == QLatin1String("BukuBesar")) {
                auto *accounts = Driver::find<QComboBox>(w.get(), "Jenis");
                accounts->setCurrentIndex(accounts->findText("Kas"));
            }
        }
        Driver::open(w.get());
        return w.get();
    }

    // Types the text into the list window's entry (the other entries
    // plain) and adds; answers what the field held.
    QString listAdd(const Field &f, const QString &text)
    {
        MasterListWindow *w = QLatin1String(f.window) == QLatin1String("IndukNeraca")
                                  ? static_cast<MasterListWindow *>(m_groups.get())
                                  : static_cast<MasterListWindow *>(m_accounts.get());
        Driver::open(w);
        w->clearForm();
        if (w == m_accounts.get()) {
            Driver::find<QLineEdit>(w, "EditNomorPerkiraan")->setText("901");
            Driver::find<QLineEdit>(w, "EditNamaPerkiraan")->setText("Uji Tambah");
        }
        auto *edit = Driver::find<QLineEdit>(w, QString::fromLatin1(f.field));
        Driver::type(edit, text);
        const QString typed = edit->text();
        Driver::press(w, Qt::Key_Return);
        return typed;
    }

    // Types the text into the edit dialog of the seeded row and saves.
    QString listEdit(const Field &f, const QString &text)
    {
        const bool group = QLatin1String(f.window) == QLatin1String("EditIndukNeraca");
        MasterListWindow *w = group ? static_cast<MasterListWindow *>(m_groups.get())
                                    : static_cast<MasterListWindow *>(m_accounts.get());
        Driver::open(w);
        w->reopenList();
        const int row = group ? w->list()->findRow("IDIndukNeraca", "00001") : w->list()->findRow("IDPerkiraan", 9);
        if (row < 0)
            return QStringLiteral("<seeded row not listed>");
        w->list()->setCurrentRow(row);
        QString typed;
        Driver::onNextModal([&](QDialog *d) {
            auto *edit = Driver::find<QLineEdit>(d, QString::fromLatin1(f.field));
            Driver::type(edit, text);
            typed = edit->text();
            Driver::find<QPushButton>(d, "TombolSimpan")->click();
            if (d->isVisible())
                QTest::keyClick(d, Qt::Key_Escape);
        });
        w->editCurrent();
        return typed;
    }

    // Types the text into the book's cell of row 1 (the row's other cells
    // plain) and saves the month with Ctrl+Enter.
    QString sheetCell(const Field &f, const QString &text)
    {
        LedgerWindow *w = book(QString::fromLatin1(f.window));
        w->setPeriod(2024, 2);
        w->sheet().clear();
        w->view()->sheetLoaded();
        const QStringList plain = plainRow(QString::fromLatin1(f.window));
        for (int c = 0; c < plain.size(); ++c)
            w->view()->setCell({1, c}, plain.at(c));
        w->view()->setCurrentCell({1, f.column});
        w->view()->setFocus();
        w->view()->edit(w->view()->currentIndex());
        auto *editor = w->view()->findChild<QLineEdit *>("EditSel");
        if (!editor)
            return QStringLiteral("<no cell editor>");
        Driver::type(editor, text);
        const QString typed = editor->text();
        QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
        return typed;
    }

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        QVERIFY(run("INSERT INTO MasterPerkiraan VALUES (1,'00000','101','Kas',1,'0','1','0','')"));
        m_groups = std::make_unique<TFormIndukNeraca>();
        m_accounts = std::make_unique<TFormPerkiraanAkuntansi>();
    }

    void init()
    {
        QVERIFY(run("DELETE FROM IndukNeraca WHERE IDIndukNeraca<>'00000'"));
        QVERIFY(run("INSERT INTO IndukNeraca VALUES ('00001', 'Grup Lama', '0')"));
        QVERIFY(run("DELETE FROM MasterPerkiraan WHERE IDPerkiraan>1"));
        QVERIFY(run("INSERT INTO MasterPerkiraan VALUES (9,'00000','909','Perkiraan Lama',1,'0','0','0','lama')"));
        for (const char *table : {"Kas", "Biaya", "Jurnal", "BukuBesar", "BukuHutang", "BukuPiutang"})
            QVERIFY(run(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table))));
        // The month each book saves already holds a row: a save replaces it,
        // a refused one keeps it.
        QVERIFY(run("INSERT INTO Kas VALUES (1, 1, '2024-02-03', 'lama', 1, 0)"));
        QVERIFY(run("INSERT INTO Biaya VALUES (1, 1, '2024-02-03', 'lama', 1, 0)"));
        QVERIFY(run("INSERT INTO Jurnal VALUES (1, 1, '2024-02-03', 'lama', 1, 0)"));
        QVERIFY(run("INSERT INTO BukuBesar VALUES (1, '0', '', '2024-02-03', 'lama', 1, 0)"));
        QVERIFY(run("INSERT INTO BukuHutang VALUES ('lama', '2024-02-03', 'lama', 1)"));
        QVERIFY(run("INSERT INTO BukuPiutang VALUES ('lama', '2024-02-03', 'lama', 1)"));
    }

    void cleanupTestCase()
    {
        m_books.clear();
        m_accounts.reset();
        m_groups.reset();
    }

    void storedAsTypedOrRefused_data()
    {
        QStringList names;
        for (const Field &f : fields())
            names << QLatin1String(f.window) + '/' + QLatin1String(f.field);
        BadInput::addRows(names);
    }
    void storedAsTypedOrRefused()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        const Field &f = fields().at(field);
        ScriptedMessages messages;
        QString typed;
        switch (f.path) {
        case Path::ListAdd: typed = listAdd(f, text); break;
        case Path::ListEdit: typed = listEdit(f, text); break;
        case Path::Sheet: typed = sheetCell(f, text); break;
        }
        if (f.trimmed)
            typed = typed.trimmed();
        const std::optional<QString> stored =
            readBack(QString::fromLatin1(f.readBack), f.seeded ? QString::fromUtf8(f.seeded) : QString());
        QStringList shown = messages.texts("information") + messages.texts("warning") + messages.texts("error");
        shown.removeAll(QStringLiteral("Tersimpan"));
        const QString verdict = BadInput::verdict(typed, stored, shown);
        QVERIFY2(verdict.isEmpty(), qPrintable(verdict + QStringLiteral(" | shown: ") + shown.join(" / ")));
        QVERIFY2(messages.unexpected.isEmpty(), qPrintable(messages.unexpected.join(" / ")));
        // Refused: the row as it was, nothing half-written.
        if (!stored && f.seeded)
            QCOMPARE(TestDatabase::scalar(QString::fromLatin1(f.readBack) + QStringLiteral(" HAVING COUNT(*)=1")),
                     QString::fromUtf8(f.seeded));
        // The SQL texts ran as nothing: every table the windows write is there.
        QCOMPARE(TestDatabase::scalar("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema=DATABASE() "
                                      "AND table_name IN ('MasterTypeBarang','MasterPerkiraan','IndukNeraca','Kas','Biaya',"
                                      "'Jurnal','BukuBesar','BukuHutang','BukuPiutang')"),
                 QStringLiteral("9"));
    }
};

QTEST_MAIN(TestBadInputBooks)
#include "test_badinput_books.moc"
