// Awkward text typed into every free-text field of the master windows, the
// user windows, the start settings and the note printer: quotes, % and _,
// backslashes, 300 characters, emoji and SQL text. Each is stored as the
// field held it, or the save is refused with the window's message; none runs
// as SQL and none is cut without the user seeing it.

#include "activeuser.h"
#include "badinput.h"
#include "cityfield.h"
#include "datagrid.h"
#include "formagen.h"
#include "formbarang.h"
#include "formcabang.h"
#include "formexpedisi.h"
#include "formgantipassword.h"
#include "formhkategori.h"
#include "formjabatan.h"
#include "formkategori.h"
#include "formkota.h"
#include "formpelanggan.h"
#include "formprinternota.h"
#include "formprovinsi.h"
#include "formrute.h"
#include "formsatuan.h"
#include "formsettingawal.h"
#include "formsupplier.h"
#include "formuser.h"
#include "itemeditors.h"
#include "login.h"
#include "masterwindows.h"
#include "routefields.h"
#include "scriptedmessages.h"
#include "session.h"
#include "sqlstatement.h"
#include "testdatabase.h"
#include "windowdriver.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Every record a row edits, its texts "lama" (Last Close "00001", the item
// without supplier); a record a row adds is the one beside them. Reset
// before every row.
const char *kFixture =
    "DELETE FROM MasterCustomer WHERE IDCustomer<>'00000'; DELETE FROM MasterSupplier WHERE IDSupplier<>'00000';"
    "DELETE FROM MasterAgen WHERE IDAgen<>'00000'; UPDATE NomorMitra SET Nomor=1;"
    "INSERT INTO MasterCustomer (IDCustomer, NamaLengkap, NamaKasir, Alamat, Telp, Pembeli, NPWP, lastclose, Flag) "
    "  VALUES ('00001','lama','lama','lama','lama','lama','lama','00001','0');"
    "INSERT INTO MasterSupplier (IDSupplier, NamaLengkap, NamaKasir, Alamat, Telp, email, Bank, NPWP, kodepos, Flag) "
    "  VALUES ('00001','lama','lama','lama','lama','lama','lama','lama','lama','0');"
    "INSERT INTO MasterAgen (IDAgen, NamaLengkap, NamaKasir, Alamat, Telp, Bank, NPWP, Flag) "
    "  VALUES ('00001','lama','lama','lama','lama','lama','lama','0');"
    "DELETE FROM RutePengiriman; DELETE FROM MasterExpedisi; DELETE FROM MasterKota; DELETE FROM MasterProvinsi;"
    "INSERT INTO MasterProvinsi VALUES (1,'lama');"
    "INSERT INTO MasterKota VALUES (1,'lama',1),(2,'Kota Dua',1);"
    "INSERT INTO MasterExpedisi VALUES (1,'lama','lama');"
    "INSERT INTO RutePengiriman (idrutepengiriman, idexpedisi, idkotaasal, idkotatujuan, keterangan) "
    "  VALUES (1,1,1,2,'lama');"
    "DELETE FROM DKategori; DELETE FROM HKategori; DELETE FROM DSatuan; DELETE FROM MasterTypeBarang;"
    "DELETE FROM RelasiSatuan; DELETE FROM MasterSatuan; DELETE FROM MasterKategori;"
    "INSERT INTO MasterKategori VALUES (1,'lama',0,0);"
    "INSERT INTO MasterSatuan VALUES (1,'lama'),(2,'DUS');"
    "INSERT INTO MasterTypeBarang VALUES (1,1,'lama','lama','1','lama','');"
    "INSERT INTO DSatuan (IDTypeBarang, IDSatuan, Ket) VALUES (1,1,'lama');"
    "DELETE FROM MasterUser WHERE IDUser<>1; DELETE FROM MasterJabatan WHERE IDJabatan<>1;"
    "INSERT INTO MasterJabatan VALUES (2,'lama','0000000000','0');"
    "INSERT INTO MasterUser (IDUser, IDJabatan, NamaLengkap, Alamat, Telp, NamaUser, PasswordUser, idcabang) "
    "  VALUES (2,2,'lama','lama','lama','lama','lama',1);"
    "DELETE FROM MasterCabang; INSERT INTO MasterCabang VALUES (1,'lama','lama','00001');"
    "UPDATE settingawal SET nama='lama'; DELETE FROM PrinterNota";

// Types `text` key by key into a one-line or several-line field.
void typeInto(QWidget *field, const QString &text)
{
    if (auto *line = qobject_cast<QLineEdit *>(field)) {
        Driver::type(line, text);
        return;
    }
    auto *memo = qobject_cast<QPlainTextEdit *>(field);
    QVERIFY2(memo, qPrintable(field->objectName()));
    Driver::type(memo, text);
}

QString textOf(QWidget *field)
{
    if (auto *line = qobject_cast<QLineEdit *>(field))
        return line->text();
    return qobject_cast<QPlainTextEdit *>(field)->toPlainText();
}

void choose(QWidget *root, const char *combo, const QString &text)
{
    auto *chooser = Driver::find<QComboBox>(root, QLatin1String(combo));
    chooser->setCurrentIndex(chooser->findText(text));
}

// One field of one window, and how a user reaches and saves it.
struct Target {
    std::function<QWidget *()> make;
    QString field;
    // The window's (or the dialog's) name edit: focused before saving (so
    // that a field's leave check runs first); on an add it gets a name of
    // its own when the field is another.
    QString nameField;
    // Further entries an add needs, each filled unless it is the field.
    QList<std::pair<QString, QString>> fillers;
    // Chooses what must be chosen, in the window (add) or the dialog (edit).
    std::function<void(QWidget *, ScriptedMessages &)> prepare;
    // Add: the user's save in the window. Empty: an edit, run by `edit`.
    std::function<void(QWidget *)> save;
    // Edit: moves the window to the "lama" record and opens its dialog,
    // which `fillAndSave` fills and saves with "Simpan".
    using DialogHandler = std::function<void(QDialog *)>;
    std::function<void(QWidget *, const DialogHandler &fillAndSave)> edit;
    // Types the text where the field is not in the window itself (a
    // dialog the window opens); returns the text as the field held it.
    std::function<QString(QWidget *, const QString &)> enter;
    // One value: of the record added, or of the record edited.
    QString readSql;
    bool trimmed = true;
    // The value that means nothing was written (a record left "lama").
    QString old = QStringLiteral("lama");
    // Reads what is stored in another way (a password, by logging in).
    std::function<std::optional<QString>(const QString &typed)> read;
};

template <class W>
std::function<QWidget *()> window()
{
    return [] { return new W; };
}

// Opens the edit dialog of a list window on the row whose `field` is `value`.
template <class W>
auto editOn(const QString &field, const QString &value)
{
    return [=](QWidget *w, const Target::DialogHandler &fillAndSave) {
        auto *list = static_cast<W *>(w)->list();
        list->setCurrentRow(list->findRow(field, value));
        Driver::onNextModal(fillAndSave);
        static_cast<W *>(w)->editCurrent();
    };
}

// The edit twin of an add: the same field on the "lama" record, whose
// dialog `open` brings up, read back by `readSql`; nothing is chosen or
// saved in the window itself.
Target editTwin(const Target &add, std::function<void(QWidget *, const Target::DialogHandler &)> open,
                const QString &readSql)
{
    Target edit = add;
    edit.prepare = nullptr;
    edit.save = nullptr;
    edit.edit = std::move(open);
    edit.readSql = readSql;
    return edit;
}

// The search dialog's edit ("Pencarian...", the key word "lama", "Detail...").
void editFound(QWidget *w, const Target::DialogHandler &fillAndSave)
{
    Driver::onNextModal([fillAndSave](QDialog *search) {
        Driver::type(Driver::find<QLineEdit>(search, "EditKataKunci"), "lama");
        QTest::keyClick(search, Qt::Key_Return);
        Driver::onNextModal(fillAndSave);
        Driver::find<QPushButton>(search, "TombolDetail")->click();
        QTest::keyClick(search, Qt::Key_Escape);
    });
    Driver::action(w, "MenuPencarian")->trigger();
}

void pressReturn(QWidget *w) { Driver::press(w, Qt::Key_Return); }
// The window is active again after a dialog of its own closed.
void pressF9(QWidget *w)
{
    QApplication::setActiveWindow(w);
    Driver::press(w, Qt::Key_F9);
}
void clickSave(QWidget *w) { Driver::find<QPushButton>(w, "TombolSimpan")->click(); }

QString valueSql(const char *column, const char *table, const char *where)
{
    return QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(QLatin1String(column), QLatin1String(table), QLatin1String(where));
}

// The add of a window whose one name field Return saves; `readSql` reads
// the record added.
template <class W>
Target nameAdd(const char *field, const QString &readSql)
{
    Target add;
    add.make = window<W>();
    add.field = add.nameField = QLatin1String(field);
    add.save = pressReturn;
    add.readSql = readSql;
    return add;
}

// A partner window's text fields, added and edited.
template <class List>
void addPartner(QMap<QString, Target> &targets, const QString &prefix, const char *table, const char *key,
                const QList<std::tuple<QString, const char *, bool>> &fields, const QStringList &found = {})
{
    for (const auto &[field, column, trimmed] : fields) {
        Target add;
        add.make = window<List>();
        add.field = field;
        add.nameField = "EditNamaLengkap";
        add.fillers = {{"EditNamaLengkap", "Nama Uji"}};
        add.save = pressReturn;
        add.readSql = valueSql(column, table, qPrintable(QStringLiteral("%1 NOT IN ('00000','00001')").arg(QLatin1String(key))));
        add.trimmed = trimmed;
        Target edit = editTwin(add, editOn<List>("NamaLengkap", "lama"),
                               valueSql(column, table, qPrintable(QStringLiteral("%1='00001'").arg(QLatin1String(key)))));
        targets.insert(prefix + " tambah " + field, add);
        targets.insert(prefix + " ubah " + field, edit);
        if (found.contains(field)) {
            edit.edit = editFound;
            targets.insert(prefix + " cari " + field, edit);
        }
    }
}

const QMap<QString, Target> &targets()
{
    static const QMap<QString, Target> all = [] {
        QMap<QString, Target> t;
        addPartner<TFormPelanggan>(t, "pelanggan", "MasterCustomer", "IDCustomer",
                                   {{"EditNamaLengkap", "NamaLengkap", true},
                                    {"EditNamaPerusahaan", "NamaKasir", true},
                                    {"EditAlamat", "Alamat", true},
                                    {"EditTelp", "Telp", true},
                                    {"EditEmail", "Pembeli", true},
                                    {"EditNPWP", "NPWP", true},
                                    {"EditLastClose", "lastclose", true}},
                                   {"EditNamaLengkap", "EditNamaPerusahaan", "EditAlamat", "EditTelp", "EditEmail",
                                    "EditNPWP"});
        for (const char *k : {"pelanggan tambah EditLastClose", "pelanggan ubah EditLastClose"})
            t[QString::fromLatin1(k)].old = "00001";
        addPartner<TFormSupplier>(t, "supplier", "MasterSupplier", "IDSupplier",
                                  {{"EditNamaLengkap", "NamaLengkap", true},
                                   {"EditNamaPerusahaan", "NamaKasir", true},
                                   {"EditAlamat", "Alamat", true},
                                   {"EditTelp", "Telp", true},
                                   {"EditEmail", "email", false},
                                   {"EditBank", "Bank", true},
                                   {"EditNPWP", "NPWP", true},
                                   {"EditKodePos", "kodepos", false}},
                                  {"EditNamaLengkap", "EditNamaPerusahaan", "EditAlamat", "EditTelp", "EditBank",
                                   "EditNPWP"});
        addPartner<TFormAgen>(t, "agen", "MasterAgen", "IDAgen",
                              {{"EditNamaLengkap", "NamaLengkap", true},
                               {"EditNamaKasir", "NamaKasir", true},
                               {"EditAlamat", "Alamat", true},
                               {"EditTelp", "Telp", true},
                               {"EditBank", "Bank", true},
                               {"EditNPWP", "NPWP", true}});

        // Provinces, cities, expeditions and routes.
        {
            Target add = nameAdd<TFormProvinsi>("EditProvinsi", valueSql("provinsi", "MasterProvinsi", "idprovinsi<>1"));
            t.insert("provinsi tambah", add);
            t.insert("provinsi ubah", editTwin(add, editOn<TFormProvinsi>("provinsi", "lama"),
                                               valueSql("provinsi", "MasterProvinsi", "idprovinsi=1")));
        }
        {
            Target add = nameAdd<TFormKota>("EditKota", valueSql("kota", "MasterKota", "idkota>2"));
            add.prepare = [](QWidget *w, ScriptedMessages &) { choose(w, "ComboProvinsi", "lama"); };
            t.insert("kota tambah", add);
            t.insert("kota ubah", editTwin(add, editOn<TFormKota>("kota", "lama"),
                                           valueSql("kota", "MasterKota", "idkota=1")));
        }
        for (const auto &[field, column] : {std::pair<QString, const char *>{"EditExpedisi", "expedisi"},
                                            {"EditKeterangan", "keterangan"}}) {
            Target add;
            add.make = window<TFormExpedisi>();
            add.field = field;
            add.nameField = "EditExpedisi";
            add.fillers = {{"EditExpedisi", "Expedisi Uji"}};
            add.save = pressReturn;
            add.readSql = valueSql(column, "MasterExpedisi", "idexpedisi<>1");
            add.trimmed = field == "EditExpedisi";
            t.insert("expedisi tambah " + field, add);
            t.insert("expedisi ubah " + field, editTwin(add, editOn<TFormExpedisi>("expedisi", "lama"),
                                                        valueSql(column, "MasterExpedisi", "idexpedisi=1")));
        }
        {
            Target add;
            add.make = window<TFormRute>();
            add.field = "EditKeterangan";
            add.prepare = [](QWidget *w, ScriptedMessages &) {
                RouteFields *f = static_cast<TFormRute *>(w)->fields();
                f->expedition()->setCurrentIndex(f->expedition()->findText("lama"));
                f->origin()->setCity(2, "Kota Dua");
                f->destination()->setCity(1, "lama");
            };
            add.save = [](QWidget *w) {
                Driver::find<QWidget>(w, "ComboExpedisi")->setFocus(Qt::TabFocusReason);
                pressReturn(w);
            };
            add.readSql = valueSql("keterangan", "RutePengiriman", "idrutepengiriman<>1");
            add.trimmed = false;
            t.insert("rute tambah EditKeterangan", add);
            t.insert("rute ubah EditKeterangan", editTwin(add, editOn<TFormRute>("idrutepengiriman", "1"),
                                                          valueSql("keterangan", "RutePengiriman", "idrutepengiriman=1")));
        }

        // Categories and their groups, units.
        {
            Target add = nameAdd<TFormKategori>("EditKategori", valueSql("Kategori", "MasterKategori", "IDKategori<>1"));
            t.insert("kategori tambah", add);
            t.insert("kategori ubah", editTwin(add, editOn<TFormKategori>("Kategori", "lama"),
                                               valueSql("Kategori", "MasterKategori", "IDKategori=1")));
        }
        {
            Target add;
            add.make = window<TFormHKategori>();
            add.field = add.nameField = "EditHKategori";
            add.prepare = [](QWidget *w, ScriptedMessages &) {
                choose(w, "ComboKategori", "lama");
                static_cast<TFormHKategori *>(w)->TombolAddClick();
            };
            add.save = clickSave;
            add.readSql = valueSql("hkategori", "HKategori", "1");
            t.insert("grup kategori tambah", add);
        }
        {
            Target add = nameAdd<TFormSatuan>("EditSatuan", valueSql("Satuan", "MasterSatuan", "IDSatuan>2"));
            t.insert("satuan tambah", add);
            const auto openUnit = [](QWidget *w, const Target::DialogHandler &fillAndSave) {
                auto *form = static_cast<TFormSatuan *>(w);
                form->unitList()->setCurrentRow(form->unitList()->findRow("Satuan", "lama"));
                Driver::onNextModal(fillAndSave);
                form->editUnit();
            };
            t.insert("satuan ubah", editTwin(add, openUnit, valueSql("Satuan", "MasterSatuan", "IDSatuan=1")));
        }

        // Items: name, brand, code and supplier, added and edited; a unit's note.
        // The supplier's code is looked up: a code that names no supplier is refused.
        for (const auto &[field, column] : {std::pair<QString, const char *>{"EditNamaBarang", "TypeBarang"},
                                            {"EditMerk", "Merk"},
                                            {"EditKodeBarang", "KodeBarang"},
                                            {"EditKodeSupplier", "KodeSupplier"}}) {
            Target add;
            add.make = window<TFormBarang>();
            add.field = field;
            add.nameField = "EditNamaBarang";
            add.fillers = {{"EditNamaBarang", "Nama Uji"}};
            // A brand is asked about: the code stays as typed.
            add.prepare = [](QWidget *w, ScriptedMessages &m) {
                choose(w, "ComboKategori", "lama");
                m.answers << false;
            };
            add.save = pressF9;
            add.readSql = valueSql(column, "MasterTypeBarang", "IDTypeBarang<>1");
            t.insert("barang tambah " + field, add);
            Target edit = editTwin(add, editOn<TFormBarang>("TypeBarang", "lama"),
                                   valueSql(column, "MasterTypeBarang", "IDTypeBarang=1"));
            edit.prepare = [](QWidget *, ScriptedMessages &m) { m.answers << false; };
            if (field == "EditKodeSupplier")
                edit.old = QString(); // the item "lama" has no supplier
            t.insert("barang ubah " + field, edit);
        }

        {
            // A unit's note, typed in the unit dialog (Insert on the unit list).
            Target add = t.value("barang tambah EditNamaBarang");
            add.field = "EditKeterangan";
            add.enter = [](QWidget *root, const QString &text) {
                QString typed;
                Driver::onNextModal([&](QDialog *d) {
                    auto *grid = Driver::find<DataGrid>(d, "Daftar");
                    grid->setCurrentRow(grid->findRow("Satuan", "DUS"));
                    auto *note = Driver::find<QLineEdit>(d, "EditKeterangan");
                    typeInto(note, text);
                    Driver::find<QLineEdit>(d, "EditBerat")->setFocus(Qt::TabFocusReason);
                    typed = note->text().trimmed();
                    clickSave(d);
                    if (d->isVisible())
                        QTest::keyClick(d, Qt::Key_Escape);
                });
                auto *units = Driver::find<QTableWidget>(root, "DaftarSatuan");
                units->setFocus();
                QTest::keyClick(units, Qt::Key_Insert);
                return typed;
            };
            add.readSql = valueSql("Ket", "DSatuan", "IDTypeBarang<>1 AND IDSatuan=2");
            t.insert("barang tambah satuan EditKeterangan", add);
            Target edit = t.value("barang ubah EditNamaBarang");
            edit.field = add.field;
            edit.enter = add.enter;
            edit.readSql = valueSql("Ket", "DSatuan", "IDTypeBarang=1 AND IDSatuan=2");
            t.insert("barang ubah satuan EditKeterangan", edit);
        }

        // Positions and users.
        {
            Target add = nameAdd<TFormJabatan>("EditJabatan", valueSql("Jabatan", "MasterJabatan", "IDJabatan>2"));
            t.insert("jabatan tambah", add);
            t.insert("jabatan ubah", editTwin(add, editOn<TFormJabatan>("Jabatan", "lama"),
                                              valueSql("Jabatan", "MasterJabatan", "IDJabatan=2")));
        }
        for (const auto &[field, column] : {std::pair<QString, const char *>{"EditNamaLengkap", "NamaLengkap"},
                                            {"EditAlamat", "Alamat"},
                                            {"EditTelp", "Telp"},
                                            {"EditNamaUser", "NamaUser"},
                                            {"EditPassword", ""}}) {
            Target add;
            add.make = window<TFormUser>();
            add.field = field;
            add.nameField = "EditNamaLengkap";
            add.fillers = {{"EditNamaLengkap", "Nama Uji"}, {"EditNamaUser", "uji"}, {"EditPassword", "sandi"}};
            add.save = pressReturn;
            add.readSql = valueSql(column, "MasterUser", "IDUser>2");
            Target edit = editTwin(add, editOn<TFormUser>("NamaLengkap", "lama"),
                                   valueSql(column, "MasterUser", "IDUser=2"));
            if (field == "EditPassword") {
                // Stored as a hash: the password typed must log in, blanks and all.
                add.trimmed = edit.trimmed = false;
                add.read = [](const QString &typed) -> std::optional<QString> {
                    if (TestDatabase::scalar("SELECT COUNT(*) FROM MasterUser WHERE IDUser>2") == "0")
                        return std::nullopt;
                    return CekLogin(Session::db(), "uji", typed).row ? typed : QStringLiteral("(tidak dapat masuk)");
                };
                edit.read = [](const QString &typed) -> std::optional<QString> {
                    if (CekLogin(Session::db(), "lama", typed).row)
                        return typed;
                    if (TestDatabase::scalar("SELECT PasswordUser FROM MasterUser WHERE IDUser=2") == "lama")
                        return std::nullopt;
                    return QStringLiteral("(tidak dapat masuk)");
                };
            }
            t.insert("user tambah " + field, add);
            t.insert("user ubah " + field, edit);
        }

        // The password change of the user "lama" (password "lama"): the new
        // login name is stored as typed, the new password logs in.
        for (const QString field : {"EditUserBaru", "EditPasswordBaru"}) {
            Target change;
            change.make = window<TFormGantiPassword>();
            change.field = field;
            change.nameField = "EditUserLama";
            change.fillers = {{"EditUserLama", "lama"}, {"EditPasswordLama", "lama"}, {"EditUserBaru", "lama"},
                              {"EditPasswordBaru", "baru"}, {"EditUlangPassword", "baru"}};
            change.trimmed = false;
            change.readSql = "SELECT NamaUser FROM MasterUser WHERE IDUser=2";
            change.save = clickSave;
            if (field == "EditPasswordBaru") {
                change.save = [](QWidget *w) {
                    // Typed again in the repeat field, as the user does.
                    typeInto(Driver::find<QWidget>(w, "EditUlangPassword"),
                             Driver::find<QLineEdit>(w, "EditPasswordBaru")->text());
                    clickSave(w);
                };
                change.read = [](const QString &typed) -> std::optional<QString> {
                    if (CekLogin(Session::db(), "lama", typed).row)
                        return typed;
                    if (CekLogin(Session::db(), "lama", "lama").row)
                        return std::nullopt;
                    return QStringLiteral("(tidak dapat masuk)");
                };
            }
            t.insert("ganti password " + field, change);
        }

        // Branches (a new name adds, a name held already updates) and the
        // business name of the start settings.
        for (const auto &[field, column] : {std::pair<QString, const char *>{"EditCabang", "namacabang"},
                                            {"EditAlamat", "alamat"},
                                            {"EditLastClose", "lastclose"}}) {
            Target add;
            add.make = window<TFormCabang>();
            add.field = field;
            add.nameField = "EditCabang";
            add.fillers = {{"EditCabang", "Cabang Uji"}};
            add.save = clickSave;
            add.readSql = valueSql(column, "MasterCabang", "idcabang<>1");
            add.trimmed = false;
            t.insert("cabang tambah " + field, add);
            if (field == "EditCabang")
                continue;
            // The name of a branch held already: asked, then changed.
            Target change = add;
            change.fillers = {{"EditCabang", "lama"}};
            change.prepare = [](QWidget *, ScriptedMessages &m) { m.answers << true; };
            change.readSql = valueSql(column, "MasterCabang", "idcabang=1");
            change.old = field == "EditLastClose" ? "00001" : "lama";
            t.insert("cabang ubah " + field, change);
        }
        {
            Target settings;
            settings.make = window<TFormSettingAwal>();
            settings.field = settings.nameField = "EditNama";
            settings.save = clickSave;
            settings.readSql = "SELECT nama FROM settingawal";
            settings.trimmed = false;
            t.insert("setting awal EditNama", settings);
        }
        {
            // This workstation's note printer: the queue typed (graphic
            // mode keeps it too).
            Target printer;
            printer.make = window<TFormPrinterNota>();
            printer.field = printer.nameField = "EditAntrean";
            printer.save = clickSave;
            printer.readSql = "SELECT Antrean FROM PrinterNota";
            t.insert("printer nota EditAntrean", printer);
        }
        return t;
    }();
    return all;
}

std::optional<QString> stored(const Target &target, const QString &typed)
{
    if (target.read)
        return target.read(typed);
    SqlStatement st(Session::db(), target.readSql);
    if (!st.execFirst())
        return std::nullopt;
    const QString value = st.query().value(0).toString();
    if (value == target.old)
        return std::nullopt;
    return value;
}

// Fills the window's or the dialog's entries, types the text and reads it
// back as the field shows it when the user saves.
QString fill(const Target &target, QWidget *root, const QString &text, ScriptedMessages &messages)
{
    if (target.prepare)
        target.prepare(root, messages);
    if (!target.edit) {
        for (const auto &[field, filler] : target.fillers)
            if (field != target.field)
                typeInto(Driver::find<QWidget>(root, field), filler);
    }
    if (target.enter)
        return target.enter(root, text);
    QWidget *field = Driver::find<QWidget>(root, target.field);
    typeInto(field, text);
    if (!target.nameField.isEmpty() && target.nameField != target.field)
        Driver::find<QWidget>(root, target.nameField)->setFocus(Qt::TabFocusReason);
    const QString typed = textOf(field);
    return target.trimmed ? typed.trimmed() : typed;
}

} // namespace

class TestBadInputMasters : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("badinputmasters")};
    QString m_tables;

    QString tables() const
    {
        return TestDatabase::scalar("SELECT GROUP_CONCAT(TABLE_NAME ORDER BY TABLE_NAME) FROM information_schema.TABLES "
                                    "WHERE TABLE_SCHEMA=DATABASE()");
    }

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        registerItemEditors();
        registerMasterWindows();
        m_tables = tables();
    }

    // Through the session's connection in one transaction: quicker than
    // the client program, and the windows see it at once.
    void init()
    {
        QSqlDatabase db = Session::db();
        QVERIFY(db.transaction());
        for (const QString &statement : QString::fromLatin1(kFixture).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            QString error;
            if (!execSql(db, statement, {}, &error)) {
                db.rollback();
                QFAIL(qPrintable(error));
            }
        }
        QVERIFY(db.commit());
        // The user the password change window changes is the one logged in.
        activeUser().NamaUserAktif = QStringLiteral("lama");
    }

    void storedAsTypedOrRefused_data()
    {
        BadInput::addRows(targets().keys());
    }
    void storedAsTypedOrRefused()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        const Target &t = targets().value(targets().keys().at(field));
        ScriptedMessages messages;
        std::unique_ptr<QWidget> w(t.make());
        Driver::open(w.get());
        QString typed;
        if (t.edit) {
            bool opened = false;
            t.edit(w.get(), [&](QDialog *d) {
                opened = true;
                typed = fill(t, d, text, messages);
                clickSave(d);
                if (d->isVisible())
                    QTest::keyClick(d, Qt::Key_Escape);
            });
            QVERIFY2(opened, "the edit dialog did not open");
        } else {
            typed = fill(t, w.get(), text, messages);
            t.save(w.get());
        }
        const QString verdict = BadInput::verdict(typed, stored(t, typed), messages.texts());
        QVERIFY2(verdict.isEmpty(), qPrintable(verdict));
        QCOMPARE(tables(), m_tables);
    }
};

QTEST_MAIN(TestBadInputMasters)
#include "test_badinput_masters.moc"
