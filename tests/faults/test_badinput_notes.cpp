// Awkward text typed into every free-text field of the note, payment,
// return, stock, consignment and request windows: quotes, % and _,
// backslashes, 300 characters, emoji and SQL text. Each is stored as the
// field held it or refused with the window's message; none runs as SQL and
// none is cut without the user seeing it.

#include "activeuser.h"
#include "badinput.h"
#include "consignmentlines.h"
#include "datagrid.h"
#include "formbalasrequest.h"
#include "formbayarhutang.h"
#include "formbayarpiutang.h"
#include "formbiayaagen.h"
#include "formedititemreturbarangbeli.h"
#include "formedititemreturbarangjual.h"
#include "formkartustok.h"
#include "formkembalititipan.h"
#include "formkoreksibayarhutang.h"
#include "formkoreksibayarpiutang.h"
#include "formkoreksipembelian.h"
#include "formkoreksipenjualan.h"
#include "formkoreksipenjualandenganpajak.h"
#include "formkoreksititipan.h"
#include "formkoreksititipankembali.h"
#include "formkoreksititipanterjual.h"
#include "formpembelian.h"
#include "formpenjualan.h"
#include "formpenjualandenganpajak.h"
#include "formrequestpelanggan.h"
#include "formtitipan.h"
#include "formtitipanagen.h"
#include "formtitipanterjual.h"
#include "ledgersheet.h"
#include "ledgersheetview.h"
#include "linetable.h"
#include "payables.h"
#include "paymentstore.h"
#include "purchasestore.h"
#include "receivables.h"
#include "requeststore.h"
#include "salesstore.h"
#include "scriptedmessages.h"
#include "session.h"
#include "sharedwindow.h"
#include "sqlstatement.h"
#include "testdatabase.h"
#include "windowdriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>

namespace {

// What one save did: the text as the window stores it and the column's value
// afterwards (nothing when no row was written or the old value stayed).
struct Outcome {
    QString typed;
    std::optional<QString> stored;
};

// The messages of the row being run (a window's "are you sure" is answered
// by the row that expects it).
ScriptedMessages *rowMessages = nullptr;

// One free-text field: its window, its objectName, and how a user fills it
// with the text and saves.
struct Field {
    QString window;
    QString field;
    std::function<Outcome(const QString &text)> save;
};

// Runs statements one by one (separated by "; ").
bool run(const QString &sql)
{
    for (const QString &statement : sql.split(QStringLiteral("; "))) {
        QString error;
        if (!execSql(Session::db(), statement, {}, &error)) {
            qWarning("%s: %s", qPrintable(statement), qPrintable(error));
            return false;
        }
    }
    return true;
}

// The first value of the statement's first row; nothing when no row.
std::optional<QString> value(const QString &sql)
{
    QSqlQuery query(Session::db());
    if (!query.exec(sql)) {
        qWarning("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
        return std::nullopt;
    }
    if (!query.next())
        return std::nullopt;
    return query.value(0).toString();
}

// The column's value unless it still holds `old` (the save changed nothing).
std::optional<QString> changedFrom(const QString &old, const QString &sql)
{
    const std::optional<QString> now = value(sql);
    return now == old ? std::nullopt : now;
}

const char *kTableCount = "SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = DATABASE()";

QLineEdit *edit(QWidget *w, const QString &name) { return Driver::find<QLineEdit>(w, name); }

// Handles every modal dialog that opens while it lives (each showing once),
// so that a dialog a row did not expect never reaches the next row.
class Modals
{
public:
    explicit Modals(std::function<void(QDialog *)> handler) : m_handler(std::move(handler))
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) {
                m_handled = nullptr;
                return;
            }
            if (dialog == m_handled)
                return;
            m_handled = dialog;
            QApplication::setActiveWindow(dialog);
            m_handler(dialog);
        });
        m_timer.start();
    }

private:
    std::function<void(QDialog *)> m_handler;
    QTimer m_timer;
    QDialog *m_handled = nullptr;
};

// ---- Customer requests ----------------------------------------------------

// A new request: the name and request (both stored trimmed), F2.
Outcome newRequest(const QString &fieldName, const QString &text)
{
    run("DELETE FROM Antrian");
    TFormRequestPelanggan w;
    Driver::open(&w);
    Driver::type(edit(&w, "EditNama"), "Pak Joko");
    Driver::type(edit(&w, "EditKeterangan"), "minta katalog");
    QLineEdit *field = edit(&w, fieldName);
    Driver::type(field, text);
    const QString typed = field->text().trimmed();
    Driver::press(&w, Qt::Key_F2);
    return {typed, value(fieldName == "EditNama" ? "SELECT NAMA FROM Antrian" : "SELECT REQUEST FROM Antrian")};
}

// One request waiting: today's, "LAMA" in every text column.
QString oneWaitingRequest()
{
    run("DELETE FROM Antrian");
    QString error;
    const std::optional<QString> id = RequestStore::add(Session::db(), "LAMA", QString(), "LAMA", &error);
    run("UPDATE Antrian SET PEMBERIBALASAN='LAMA', KETERANGANBALASAN='LAMA'");
    return id.value_or(QString());
}

// A waiting request opened from a list window by double-click, the field
// typed in its dialog, F9; the column read back from the request. The
// detail dialog trims what it stores, the reply stores it as typed.
template <class ListWindow>
Outcome requestDialog(const QString &fieldName, const QString &text, bool trimmed, const char *column)
{
    const QString id = oneWaitingRequest();
    ListWindow w;
    Driver::open(&w);
    auto *list = Driver::find<DataGrid>(&w, "Daftar");
    list->setCurrentRow(list->findRow("IDANTRIAN", id));
    auto typed = std::make_shared<QString>();
    Modals modals([fieldName, text, typed, trimmed](QDialog *dialog) {
        QLineEdit *field = edit(dialog, fieldName);
        Driver::type(field, text);
        *typed = trimmed ? field->text().trimmed() : field->text();
        Driver::press(dialog, Qt::Key_F9);
        if (dialog->isVisible())
            dialog->reject();
    });
    w.DaftarDblClick();
    return {*typed, changedFrom("LAMA", QStringLiteral("SELECT %1 FROM Antrian").arg(QLatin1String(column)))};
}

// A request changed in its detail dialog.
Outcome changeRequest(const QString &fieldName, const QString &text)
{
    return requestDialog<TFormRequestPelanggan>(fieldName, text, true, fieldName == "EditNama" ? "NAMA" : "REQUEST");
}

// A reply: who answers and the answer.
Outcome answerRequest(const QString &fieldName, const QString &text)
{
    return requestDialog<TFormBalasRequest>(fieldName, text, false,
                                             fieldName == "EditPemberiBalasan" ? "PEMBERIBALASAN" : "KETERANGANBALASAN");
}

// ---- Sales and purchase notes ---------------------------------------------

// A note of one line, 2 PCS of AQUA 600 at `price`, with the text in the
// field, F9. Every note but `kept` goes first, so that the saved one is the
// only row `readSql` (a statement on `column`) can read. The remark is kept
// by credit notes only: those rows buy and sell on credit.
template <class Window>
Outcome oneLineNote(const QList<std::pair<QString, QString>> &header, const QString &price, const QString &table,
                    const QString &key, const QString &kept, const QString &fieldName, const QString &column,
                    const QString &text)
{
    const QString others = " FROM " + table + " WHERE " + key + " <> '" + kept + "'";
    run("DELETE" + others);
    Window w;
    Driver::open(&w);
    QApplication::setActiveWindow(&w);
    for (const auto &[name, entry] : header)
        Driver::type(edit(&w, name), entry);
    w.lines()->append({7, "A001", "AQUA 600", 1, "PCS", price, "2", "0", "0,00"});
    Driver::find<QCheckBox>(&w, "CheckBayar")->setChecked(fieldName == "EditKeterangan");
    QLineEdit *field = edit(&w, fieldName);
    Driver::type(field, text);
    const QString typed = field->text();
    QTest::keyClick(&w, Qt::Key_F9);
    w.lines()->clear();
    w.hide();
    return {typed, value("SELECT " + column + others)};
}

// A sales note for TOKO BERKAH.
Outcome salesNote(const QString &fieldName, const QString &column, const QString &text)
{
    return oneLineNote<TFormPenjualan>({{"EditKodeCustomer", "00001"}}, "1.500,00", "HPenjualan", "IDPenjualan",
                                       "PZ00000001", fieldName, column, text);
}

// A purchase note from PT SUMBER AIR.
Outcome purchaseNote(const QString &fieldName, const QString &column, const QString &text)
{
    return oneLineNote<TFormPembelian>({{"EditNoBukti", "PB9"}, {"EditKodeSupplier", "00001"}}, "1.000,00",
                                       "HPembelian", "IDPembelian", "BZ00000001", fieldName, column, text);
}

// A tax note of one taxable line for TOKO BERKAH, F9. The invoice question
// is answered with `kind` ("TombolTidakPakai", "TombolSederhana",
// "TombolStandart"); the invoice's own fields are typed in its dialog. The
// print question after the save is declined.
Outcome taxNote(const QString &fieldName, const QString &column, const QString &kind, const QString &text)
{
    run("DELETE FROM FakturPajak; DELETE FROM HPenjualan WHERE IDPenjualan <> 'PZ00000001'");
    TFormPenjualanDenganPajak w;
    Driver::open(&w);
    QApplication::setActiveWindow(&w);
    Driver::type(edit(&w, "EditKodeCustomer"), "00001");
    w.lines()->append({8, "T001", "TEH BOTOL", 1, "PCS", "5.000,00", "2", "0", "0,00", "10%"});
    QString typed;
    const bool inDialog = fieldName == "EditNomorSeri" || fieldName == "EditNPPKP";
    if (!inDialog) {
        QLineEdit *field = edit(&w, fieldName);
        Driver::type(field, text);
        typed = field->text();
    }
    Modals modals([&](QDialog *d) {
        if (d->objectName() == "TanyaFakturPajak") {
            Driver::find<QPushButton>(d, kind)->click();
        } else if (d->objectName().startsWith("TFormIsiFakturPajak")) {
            if (fieldName == "EditNPPKP")
                Driver::type(edit(d, "EditNomorSeri"), "010000260000000A");
            QLineEdit *field = edit(d, fieldName);
            Driver::type(field, text);
            typed = field->text().trimmed();
            Driver::find<QPushButton>(d, "TombolOK")->click();
        } else {
            d->reject();
        }
    });
    QTest::keyClick(&w, Qt::Key_F9);
    w.lines()->clear();
    w.hide();
    const QString table = inDialog ? "FakturPajak" : "HPenjualan";
    return {typed, value("SELECT " + column + " FROM " + table + " WHERE IDPenjualan <> 'PZ00000001'")};
}

// ---- Consignment ----------------------------------------------------------------

// A consignment note of AGEN SATU with one line, F9: the delivery, the sold
// and the returned notes share their header fields.
Outcome consignmentNote(ConsignmentWindow *w, const QString &table, const QString &fieldName, const QString &column,
                        const QString &text)
{
    run("SET @TanpaGerakStok = 1; DELETE FROM " + table + "; SET @TanpaGerakStok = NULL");
    run("UPDATE DSatuanAgen SET Stok = 50");
    Driver::open(w);
    QApplication::setActiveWindow(w);
    Driver::type(edit(w, "EditKodeAgen"), "A0001");
    w->lines()->append({7, "A001", "AQUA 600", 1, "PCS", "1.500,00", "1", "0"});
    QLineEdit *field = edit(w, fieldName);
    Driver::type(field, text);
    const QString typed = field->text();
    Modals modals([](QDialog *d) { d->reject(); });
    QTest::keyClick(w, Qt::Key_F9);
    w->lines()->clear();
    w->hide();
    return {typed, value("SELECT " + column + " FROM " + table)};
}

// ---- Corrections ----------------------------------------------------------------

// A saved note with "LAMA" in every text of its header, corrected in its
// window: the field typed, F9; `readSql` reads the column back.
template <class Window>
Outcome correction(const QString &id, const QString &fieldName, const QString &text, const QString &readSql)
{
    Window w;
    QString typed;
    Modals modals([&](QDialog *d) {
        if (d != &w) {
            d->reject();
            return;
        }
        QLineEdit *field = edit(d, fieldName);
        Driver::type(field, text);
        typed = field->text();
        // A tax note asks for its invoice first: none.
        Modals invoice([](QDialog *question) {
            if (question->objectName() == "TanyaFakturPajak")
                Driver::find<QPushButton>(question, "TombolTidakPakai")->click();
            else
                question->reject();
        });
        QTest::keyClick(d, Qt::Key_F9);
        if (d->isVisible())
            d->reject();
    });
    w.openNote(id);
    return {typed, changedFrom("LAMA", readSql)};
}

template <class Window>
Outcome salesCorrection(const QString &fieldName, const QString &column, const QString &text, bool taxNote)
{
    run("DELETE FROM FakturPajak; DELETE FROM HPenjualan WHERE IDPenjualan <> 'PZ00000001'");
    SalesNote n;
    n.taxNote = taxNote;
    n.idUser = QStringLiteral("1");
    n.idCustomer = QStringLiteral("00001");
    n.tanggal = QDateTime::currentDateTime();
    n.noBuktiToko = n.keterangan = n.keteranganExpedisi = QStringLiteral("LAMA");
    n.remarkForCash = true;
    SalesLine line;
    line.idTypeBarang = taxNote ? 8 : 7;
    line.idSatuan = 1;
    line.hargaSat = 1500;
    line.qty = 2;
    if (taxNote) {
        n.keteranganExpedisi.clear();
        n.pajakPersen = 10;
        line.tax = 10;
    }
    n.lines = {line};
    n.recompute();
    const SalesStore::Result saved = SalesStore::save(Session::db(), n);
    if (!saved.ok)
        qWarning("%s", qPrintable(saved.error));
    return correction<Window>(saved.idPenjualan, fieldName, text,
                              "SELECT " + column + " FROM HPenjualan WHERE IDPenjualan = '" + saved.idPenjualan + "'");
}

// The purchase note is on credit: a cash note keeps no remark.
Outcome purchaseCorrection(const QString &fieldName, const QString &column, const QString &text)
{
    run("DELETE FROM HPembelian WHERE IDPembelian <> 'BZ00000001'");
    PurchaseNote n;
    n.idUser = QStringLiteral("1");
    n.idSupplier = QStringLiteral("00001");
    n.tanggal = QDate::currentDate();
    n.noBuktiToko = n.noBuktiSupplier = n.keterangan = QStringLiteral("LAMA");
    n.kredit = true;
    n.batasTanggal = QDate::currentDate().addDays(30);
    PurchaseLine line;
    line.idTypeBarang = 7;
    line.idSatuan = 1;
    line.hargaSat = 1000;
    line.qty = 2;
    n.lines = {line};
    n.recompute();
    const PurchaseStore::Result saved = PurchaseStore::save(Session::db(), n);
    if (!saved.ok)
        qWarning("%s", qPrintable(saved.error));
    rowMessages->answers << true; // "Apakah yakin akan disimpan?"
    return correction<TFormKoreksiPembelian>(saved.idPembelian, fieldName, text,
                                             "SELECT " + column + " FROM HPembelian WHERE IDPembelian = '"
                                                 + saved.idPembelian + "'");
}

// A cost of AGEN SATU on 5 February 2024: its text typed into the sheet's
// cell editor, Ctrl+Enter saves the month.
Outcome agentCost(const QString &text)
{
    run("DELETE FROM BiayaAgen");
    TFormBiayaAgen w;
    Driver::open(&w);
    w.setPeriod(2024, 2);
    Driver::type(edit(&w, "EditKodeAgen"), "A0001");
    Driver::find<QPushButton>(&w, "TombolTampilkan")->click();
    w.sheet().setText(1, 0, "5");
    w.sheet().setText(1, 2, "1,00");
    Ledger::LedgerSheetView *view = w.view();
    view->setFocus();
    view->setCurrentCell({1, 1});
    QTest::keyClick(view, Qt::Key_F2);
    auto *cell = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    if (!cell) {
        qWarning("no cell editor");
        return {};
    }
    Driver::type(cell, text);
    const QString typed = cell->text();
    QTest::keyClick(cell, Qt::Key_Return, Qt::ControlModifier);
    return {typed, value("SELECT Keterangan FROM BiayaAgen")};
}

// The hand correction of AGEN SATU's holding (the small edit dialog on a
// double-click): a text that is no number is refused with its message. The
// stock is read back as typed ("50", not "50.00").
Outcome holdingCorrection(const QString &fieldName, const QString &column, const QString &text)
{
    run("UPDATE DSatuanAgen SET Stok = 50, Harga = 1500");
    TFormTitipanAgen w;
    Driver::open(&w);
    auto *agents = Driver::find<QListWidget>(&w, "DaftarAgen");
    agents->setCurrentItem(agents->findItems("AGEN SATU", Qt::MatchExactly).value(0));
    auto *grid = Driver::find<DataGrid>(&w, "DaftarStok");
    grid->setCurrentRow(0);
    QString typed;
    Modals modals([&](QDialog *d) {
        QLineEdit *field = edit(d, fieldName);
        Driver::type(field, text);
        typed = field->text();
        Driver::find<QPushButton>(d, "TombolSimpan")->click();
    });
    Driver::doubleClick(grid, 0, 1);
    const QString number = "TRIM(TRAILING '.' FROM TRIM(TRAILING '0' FROM " + column + "))";
    return {typed, changedFrom(column == "Stok" ? "50" : "1500",
                               "SELECT " + number + " FROM DSatuanAgen WHERE IDAgen = 'A0001' AND IDTypeBarang = 7")};
}

// A stored consignment note of AGEN SATU ("LAMA" in both its numbers, one
// line) corrected in its window: the field typed, F9. The correction
// replaces the note, so the table holds one note either way.
template <class Window>
Outcome consignmentCorrection(const QString &header, const QString &lines, const QString &fieldName,
                              const QString &column, const QString &text)
{
    const QString key = "ID" + header.mid(1);
    run("SET @TanpaGerakStok = 1; DELETE FROM " + header + "; DELETE FROM " + lines);
    run("INSERT INTO " + header + " (" + key + ", IDUser, IDAgen, Tanggal, NoBuktiToko, NoBuktiAgen) "
        "VALUES ('KX01', '1', 'A0001', NOW(), 'LAMA', 'LAMA')");
    run("INSERT INTO " + lines + " VALUES ('KX01', 1, 7, 1500, 1, 0, 1500)");
    run("SET @TanpaGerakStok = NULL; UPDATE DSatuanAgen SET Stok = 50");
    return correction<Window>("KX01", fieldName, text, "SELECT " + column + " FROM " + header);
}

// ---- Payments ---------------------------------------------------------------

// A payment of the open note in a payment window: the partner chosen in the
// list, the note double-clicked and 1.000 paid, the remark, F9.
Outcome payment(QWidget *w, const QString &partnerList, const QString &partner, const QString &text,
                const QString &table)
{
    Driver::open(w);
    Driver::clickItem(Driver::find<QListWidget>(w, partnerList), partner);
    auto *notes = Driver::find<QTableView>(w, "Daftar");
    if (notes->model()->rowCount() == 0) {
        qWarning("no open note of %s", qPrintable(partner));
        return {};
    }
    Modals modals([](QDialog *dialog) {
        Driver::type(edit(dialog, "EditDibayar"), "1000");
        QTest::keyClick(edit(dialog, "EditDibayar"), Qt::Key_Return);
    });
    Driver::doubleClick(notes, 0);
    QApplication::setActiveWindow(w);
    QLineEdit *field = edit(w, "EditKeterangan");
    Driver::type(field, text);
    const QString typed = field->text();
    Driver::press(w, Qt::Key_F9);
    w->hide();
    return {typed, value("SELECT Keterangan FROM " + table)};
}

Outcome receivablesPayment(const QString &text)
{
    run("DELETE FROM HBayarPiutang; UPDATE HPenjualan SET Sisa = GrandTotal WHERE IDPenjualan = 'PZ00000001'");
    return payment(&sharedWindow<TFormBayarPiutang>(), "DaftarCustomer", "TOKO BERKAH", text, "HBayarPiutang");
}

Outcome payablesPayment(const QString &text)
{
    run("DELETE FROM HBayarHutang; UPDATE HPembelian SET Sisa = GrandTotal WHERE IDPembelian = 'BZ00000001'");
    return payment(&sharedWindow<TFormBayarHutang>(), "DaftarSupplier", "PT SUMBER AIR", text, "HBayarHutang");
}

// A saved payment of 1.000 with the remark "LAMA", its remark changed in the
// correction window, F9.
Outcome paymentCorrection(PaymentCorrectionWindow *w, const PaymentSide &side, const QString &note,
                          const QString &table, const QString &key, const QString &text)
{
    Payment p;
    p.idPartner = QStringLiteral("00001");
    p.idUser = QStringLiteral("1");
    p.tanggal = QDate::currentDate();
    p.keterangan = QStringLiteral("LAMA");
    p.lines = {PaymentLine{note, Decimal(1000)}};
    const auto saved = PaymentStore::save(Session::db(), side, p);
    if (!saved.ok)
        qWarning("%s", qPrintable(saved.error));
    w->setPayment(saved.id, p.idPartner, p.tanggal, p.keterangan);
    Driver::open(w);
    QLineEdit *field = edit(w, "EditKeterangan");
    Driver::type(field, text);
    const QString typed = field->text();
    Modals modals([](QDialog *d) { d->reject(); });
    Driver::press(w, Qt::Key_F9);
    w->hide();
    return {typed, changedFrom("LAMA", "SELECT Keterangan FROM " + table + " WHERE " + key + " = '" + saved.id + "'")};
}

Outcome receivablesCorrection(const QString &text)
{
    run("DELETE FROM HBayarPiutang; UPDATE HPenjualan SET Sisa = GrandTotal WHERE IDPenjualan = 'PZ00000001'");
    return paymentCorrection(&sharedWindow<TFormKoreksiBayarPiutang>(), receivablesSide(), "PZ00000001", "HBayarPiutang",
                             "IDBayarPiutang", text);
}

Outcome payablesCorrection(const QString &text)
{
    run("DELETE FROM HBayarHutang; UPDATE HPembelian SET Sisa = GrandTotal WHERE IDPembelian = 'BZ00000001'");
    return paymentCorrection(&sharedWindow<TFormKoreksiBayarHutang>(), payablesSide(), "BZ00000001", "HBayarHutang",
                             "IDBayarHutang", text);
}

// ---- Returns ----------------------------------------------------------------

// A return of one piece of the sold line, the field filled, "Simpan".
Outcome salesReturn(const QString &fieldName, const QString &column, const QString &text)
{
    run("DELETE FROM ReturJual");
    TFormEditItemReturBarangJual dialog;
    auto typed = std::make_shared<QString>();
    Modals modals([fieldName, text, typed](QDialog *d) {
        edit(d, "EditJumlahRetur")->setText("1");
        QLineEdit *field = edit(d, fieldName);
        Driver::type(field, text);
        *typed = field->text();
        Driver::find<QPushButton>(d, "TombolSimpan")->click();
        d->reject();
    });
    dialog.editReturns("PZ00000001", {7, "A001", "AQUA 600", 1, "PCS", "1.500,00", "10", "0", "0,00"});
    return {*typed, value("SELECT " + column + " FROM ReturJual")};
}

// A return of one piece of the bought line, its remark typed, "Simpan".
Outcome purchaseReturn(const QString &text)
{
    run("DELETE FROM ReturBeli");
    TFormEditItemReturBarangBeli dialog;
    dialog.setLine("BZ00000001", {7, "A001", "AQUA 600", 1, "PCS", "1.000,00", "10", "0", "0,00"});
    Driver::open(&dialog);
    edit(&dialog, "EditJumlahRetur")->setText("1");
    auto *remark = Driver::find<QPlainTextEdit>(&dialog, "EditKeterangan");
    Driver::type(remark, text);
    const QString typed = remark->toPlainText();
    Driver::find<QPushButton>(&dialog, "TombolSimpan")->click();
    return {typed, value("SELECT Keterangan FROM ReturBeli")};
}

// ---- Stock card ---------------------------------------------------------------

// The remark of a card row, changed in its dialog (double-click, Simpan).
Outcome stockCardRemark(const QString &text)
{
    run("UPDATE KartuStok SET Keterangan = 'LAMA' WHERE IDKartuStok = 900");
    TFormKartuStok w;
    Driver::open(&w);
    Driver::find<QDateEdit>(&w, "EditTanggalAwal")->setDate(QDate(2024, 3, 1));
    Driver::find<QDateEdit>(&w, "EditTanggalAkhir")->setDate(QDate(2024, 3, 31));
    Driver::type(edit(&w, "EditPencarian"), "A001");
    QTest::keyClick(edit(&w, "EditPencarian"), Qt::Key_Return);
    DataGrid *grid = w.movementList();
    const int row = grid->findRow("IDKartuStok", 900);
    auto typed = std::make_shared<QString>();
    Modals modals([text, typed](QDialog *d) {
        auto *remark = Driver::find<QPlainTextEdit>(d, "EditKeterangan");
        Driver::type(remark, text);
        *typed = remark->toPlainText();
        Driver::find<QPushButton>(d, "TombolSimpan")->click();
    });
    Driver::doubleClick(grid, row, 3);
    return {*typed, changedFrom("LAMA", "SELECT Keterangan FROM KartuStok WHERE IDKartuStok = 900")};
}

QList<Field> fields()
{
    QList<Field> all;
    for (const QString name : {"EditNama", "EditKeterangan"}) {
        all.append({"TFormRequestPelanggan", name, [name](const QString &t) { return newRequest(name, t); }});
        all.append({"TFormUpdateDetailAntri", name, [name](const QString &t) { return changeRequest(name, t); }});
    }
    for (const QString name : {"EditPemberiBalasan", "EditKeteranganBalasan"})
        all.append({"TFormUpdateBalasRequest", name, [name](const QString &t) { return answerRequest(name, t); }});
    const QList<std::pair<QString, QString>> sales = {
        {"EditNoBukti", "NoBuktiToko"}, {"EditKeterangan", "Keterangan"}, {"EditKeteranganExpedisi", "keteranganexpedisi"}};
    for (const auto &[name, column] : sales)
        all.append({"TFormPenjualan", name, [name, column](const QString &t) { return salesNote(name, column, t); }});
    const QList<std::pair<QString, QString>> purchase = {
        {"EditNoBukti", "NoBuktiToko"}, {"EditNoBuktiSupp", "NoBuktiSupplier"}, {"EditKeterangan", "Keterangan"}};
    for (const auto &[name, column] : purchase)
        all.append({"TFormPembelian", name, [name, column](const QString &t) { return purchaseNote(name, column, t); }});
    // The tax note's own fields, then the invoice dialog's (simplified, standard).
    const QList<std::array<QString, 4>> taxFields = {
        {"TFormPenjualanDenganPajak", "EditNoBukti", "NoBuktiToko", "TombolTidakPakai"},
        {"TFormPenjualanDenganPajak", "EditKeterangan", "Keterangan", "TombolTidakPakai"},
        {"TFormIsiFakturPajakSederhana", "EditNomorSeri", "NomorSeri", "TombolSederhana"},
        {"TFormIsiFakturPajak", "EditNPPKP", "NPPKP", "TombolStandart"}};
    for (const auto &[window, name, column, kind] : taxFields)
        all.append({window, name, [name, column, kind](const QString &t) { return taxNote(name, column, kind, t); }});
    all.append({"TFormTitipan", "EditNoBukti", [](const QString &t) {
                    return consignmentNote(&sharedWindow<TFormTitipan>(), "HTitipan", "EditNoBukti", "NoBuktiToko", t);
                }});
    for (const auto &[name, column] : QList<std::pair<QString, QString>>{{"EditNoBukti", "NoBuktiToko"},
                                                                         {"EditNoBuktiAgen", "NoBuktiAgen"}}) {
        all.append({"TFormTitipanTerjual", name, [name, column](const QString &t) {
                        return consignmentNote(&sharedWindow<TFormTitipanTerjual>(), "HTitipanTerjual", name, column, t);
                    }});
        all.append({"TFormKembaliTitipan", name, [name, column](const QString &t) {
                        return consignmentNote(&sharedWindow<TFormKembaliTitipan>(), "HKembaliTitipan", name, column, t);
                    }});
    }
    for (const auto &[name, column] : sales)
        all.append({"TFormKoreksiPenjualan", name, [name, column](const QString &t) {
                        return salesCorrection<TFormKoreksiPenjualan>(name, column, t, false);
                    }});
    for (const auto &[window, name, column, kind] : taxFields)
        if (window == "TFormPenjualanDenganPajak")
            all.append({"TFormKoreksiPenjualanDenganPajak", name, [name, column](const QString &t) {
                            return salesCorrection<TFormKoreksiPenjualanDenganPajak>(name, column, t, true);
                        }});
    for (const auto &[name, column] : purchase)
        all.append({"TFormKoreksiPembelian", name,
                    [name, column](const QString &t) { return purchaseCorrection(name, column, t); }});
    all.append({"TFormBiayaAgen", "EditSel", agentCost});
    for (const auto &[name, column] : QList<std::pair<QString, QString>>{{"EditNilai", "Stok"}, {"EditNilai2", "Harga"}})
        all.append({"TFormSmallEdit", name, [name, column](const QString &t) { return holdingCorrection(name, column, t); }});
    all.append({"TFormKoreksiTitipan", "EditNoBukti", [](const QString &t) {
                    return consignmentCorrection<TFormKoreksiTitipan>("HTitipan", "DTitipan", "EditNoBukti", "NoBuktiToko", t);
                }});
    for (const auto &[name, column] : QList<std::pair<QString, QString>>{{"EditNoBukti", "NoBuktiToko"},
                                                                         {"EditNoBuktiAgen", "NoBuktiAgen"}}) {
        all.append({"TFormKoreksiTitipanTerjual", name, [name, column](const QString &t) {
                        return consignmentCorrection<TFormKoreksiTitipanTerjual>("HTitipanTerjual", "DTitipanTerjual", name,
                                                                                 column, t);
                    }});
        all.append({"TFormKoreksiTitipanKembali", name, [name, column](const QString &t) {
                        return consignmentCorrection<TFormKoreksiTitipanKembali>("HKembaliTitipan", "DKembaliTitipan", name,
                                                                                 column, t);
                    }});
    }
    all.append({"TFormBayarPiutang", "EditKeterangan", receivablesPayment});
    all.append({"TFormKoreksiBayarPiutang", "EditKeterangan", receivablesCorrection});
    all.append({"TFormKoreksiBayarHutang", "EditKeterangan", payablesCorrection});
    all.append({"TFormBayarHutang", "EditKeterangan", payablesPayment});
    for (const auto &[name, column] : QList<std::pair<QString, QString>>{{"EditPembawa", "Pembawa"}, {"EditKeterangan", "Keterangan"}})
        all.append({"TFormEditItemReturBarangJual", name,
                    [name, column](const QString &t) { return salesReturn(name, column, t); }});
    all.append({"TFormEditItemReturBarangBeli", "EditKeterangan", purchaseReturn});
    all.append({"TFormUpdateKartuStok", "EditKeterangan", stockCardRemark});
    return all;
}

} // namespace

class TestBadInputNotes : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("badinputnotes")};
    QList<Field> m_fields = fields();
    std::optional<QString> m_tables;

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        QString error;
        QVERIFY2(m_db.runSql(
            "UPDATE settingawal SET ubahhargajual=0, hargaaktif='HargaSistem', barangsama='Sama', "
            "  barcodemode='Input Langsung';"
            "INSERT INTO MasterSatuan (IDSatuan, Satuan) VALUES (1,'PCS'),(2,'DUS');"
            "INSERT INTO MasterKategori (IDKategori, Kategori) VALUES (1,'MINUMAN');"
            "INSERT INTO MasterCustomer (IDCustomer, NamaLengkap, Alamat, BatasPelunasan, Flag) "
            "  VALUES ('00001','TOKO BERKAH','Jl. Pasar 3',14,'0');"
            "INSERT INTO MasterSupplier (IDSupplier, NamaLengkap, Alamat, BatasPelunasan, Flag) "
            "  VALUES ('00001','PT SUMBER AIR','Jl. Gatot Subroto 1',30,'0');"
            "INSERT INTO MasterTypeBarang (IDTypeBarang, IDKategori, TypeBarang, KodeBarang, KenaPajak) "
            "  VALUES (7,1,'AQUA 600','A001','0'),(8,1,'TEH BOTOL','T001','1');"
            "UPDATE MasterTax SET TaxGlobal=10;"
            "INSERT INTO MasterAgen (IDAgen, NamaLengkap, Alamat, Flag) VALUES ('A0001','AGEN SATU','Jl. Mawar 1','0');"
            "INSERT INTO DSatuanAgen (IDAgen, IDTypeBarang, IDSatuan, Stok, Harga, PersenBagi) "
            "  VALUES ('A0001',7,1,50,1500,0);"
            "INSERT INTO DSatuan (idtypebarang, idsatuan, ket, berat, stok, hargabeli, harga, diskon, "
            "  hargagrosir, gantung, harga3, stokminimal) VALUES "
            "  (7,1,'',0,500,900,1500,0,1400,0,0,0),(8,1,'',0,500,3000,5000,0,4500,0,0,0);"
            // An open credit note of each side with one line of ten, to pay and to return goods of.
            "INSERT INTO HPenjualan (IDPenjualan, IDCustomer, Tanggal, NoBuktiToko, JenisNota, BayarKredit, Total, "
            "  GrandTotal, UangMuka, Sisa, BatasTanggal, Keterangan, DiskonPersen, DiskonRp, TotalPajak) VALUES "
            "  ('PZ00000001','00001','2026-01-10 09:00','PJB0001/01/26',0,'1',15000,15000,0,15000,'2026-02-09','',0,0,0);"
            "INSERT INTO DPenjualan (IDPenjualan, IDTypeBarang, IDSatuan, Qty, HargaSat) "
            "  VALUES ('PZ00000001',7,1,10,1500);"
            "INSERT INTO HPembelian (IDPembelian, IDSupplier, Tanggal, NoBuktiToko, NoBuktiSupplier, BayarKredit, Total,"
            "  DiskonPersen, DiskonRp, GrandTotal, UangMuka, Sisa, BatasTanggal, Keterangan) VALUES"
            "  ('BZ00000001','00001','2026-01-05','PB0001/01/26','SUP-17','1',10000,0,0,10000,0,10000,'2026-02-04','');"
            "INSERT INTO DPembelian (IDPembelian, IDTypeBarang, IDSatuan, Qty, HargaSat) "
            "  VALUES ('BZ00000001',7,1,10,1000);"
            "INSERT INTO KartuStok (IDKartuStok, IDTypeBarang, IDSatuan, Tanggal, Jenis, NoNota, Keterangan, Masuk, "
            "  Keluar, SisaStok) VALUES (900,7,1,'2024-03-15 10:00:00',1,'B-UJI','LAMA',5,0,5);",
            &error),
                 qPrintable(error));
        activeUser().IDUserAktif = QStringLiteral("1");
        activeUser().NamaUserAktif = QStringLiteral("admin");
        activeUser().LihatHargaAktif = QStringLiteral("Enable");
        activeUser().rights = Rights::fromWewenang(QStringLiteral("1111111111"));
        Session::setProgramFolder(TestDatabase::programDir());
        m_tables = value(kTableCount);
        QVERIFY(m_tables);
    }

    void cleanup()
    {
        Driver::hideWindows();
    }

    // Each field's way of saving works: plain text is stored as typed (so
    // an awkward text's "nothing stored" below is the window refusing it).
    void plainText_data()
    {
        QTest::addColumn<int>("field");
        for (int i = 0; i < m_fields.size(); ++i)
            QTest::newRow(qPrintable(m_fields.at(i).window + "/" + m_fields.at(i).field)) << i;
    }

    void plainText()
    {
        QFETCH(int, field);
        ScriptedMessages messages;
        rowMessages = &messages;
        const Outcome outcome = m_fields.at(field).save(QStringLiteral("12345"));
        QCOMPARE(outcome.typed, QStringLiteral("12345"));
        QCOMPARE(outcome.stored, std::optional<QString>(outcome.typed));
    }

    // An emoji typed as the last character a text area takes: the limit
    // counts UTF-16 units, so the emoji does not fit; it must go whole,
    // never leaving half of it behind to be stored as a broken character.
    void emojiPastATextAreaLimit_data()
    {
        QTest::addColumn<int>("field");
        for (int i = 0; i < m_fields.size(); ++i)
            if (m_fields.at(i).window == "TFormEditItemReturBarangBeli" || m_fields.at(i).window == "TFormUpdateKartuStok")
                QTest::newRow(qPrintable(m_fields.at(i).window)) << i;
    }

    void emojiPastATextAreaLimit()
    {
        QFETCH(int, field);
        ScriptedMessages messages;
        rowMessages = &messages;
        const Outcome outcome = m_fields.at(field).save(QString(254, QLatin1Char('x')) + QStringLiteral("\U0001F600"));
        const QString verdict = BadInput::verdict(outcome.typed, outcome.stored, messages.texts());
        QVERIFY2(verdict.isEmpty(), qPrintable(verdict.right(60)));
        QCOMPARE(outcome.typed, QString(254, QLatin1Char('x')));
    }

    void awkwardText_data()
    {
        QStringList names;
        for (const Field &f : m_fields)
            names << f.window + '/' + f.field;
        BadInput::addRows(names);
    }

    void awkwardText()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        ScriptedMessages messages;
        rowMessages = &messages;
        const Outcome outcome = m_fields.at(field).save(text);
        QStringList shown;
        for (const ScriptedMessages::Shown &s : messages.shown)
            if (s.kind != QLatin1String("information") || s.text != QLatin1String("Data telah disimpan"))
                shown << s.text;
        const QString verdict = BadInput::verdict(outcome.typed, outcome.stored, shown);
        QVERIFY2(verdict.isEmpty(), qPrintable(verdict));
        QVERIFY2(messages.unexpected.isEmpty(), qPrintable(messages.unexpected.join(" / ")));
        // The text never ran as SQL: the tables are all there, the items too.
        QCOMPARE(value(kTableCount), m_tables);
        QCOMPARE(value("SELECT COUNT(*) FROM MasterTypeBarang"), std::optional<QString>(QStringLiteral("2")));
    }
};

QTEST_MAIN(TestBadInputNotes)
#include "test_badinput_notes.moc"
