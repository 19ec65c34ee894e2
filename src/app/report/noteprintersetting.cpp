/*
 * Reads, checks and stores the note printer setting of one workstation in the PrinterNota table.
 * read() turns a row into a NotePrinterSetting and falls back to the struct's defaults for a
 * missing row or an out-of-range value. problem() is the check that write() runs before its
 * insert-or-update, so any row written here has passed it. Mode and code page are stored as words:
 * graphicName/textName and escpCodePageName().
 */
#include "noteprintersetting.h"

#include "rawprint.h"
#include "sqlstatement.h"

#include <QSysInfo>

namespace {

// These are the words stored in the Mode column. read() compares only against textName, so any
// other word reads as graphic.
const QString graphicName = QStringLiteral("Grafis");
const QString textName = QStringLiteral("Teks");

} // namespace

namespace NotePrinterSettings {

QString thisWorkstation()
{
    return QSysInfo::machineHostName();
}

std::optional<NotePrinterSetting> read(QSqlDatabase db, const QString &workstation, QString *error)
{
    SqlStatement st(db, QStringLiteral("select Mode, Antrean, PanjangForm, KodeHalaman from PrinterNota "
                                       "where Workstation = :ws"));
    st.bind(QStringLiteral("ws"), workstation);
    if (!st.exec()) {
        if (error)
            *error = QStringLiteral("Setting printer nota tidak dapat dibaca.\n%1").arg(st.errorText());
        return std::nullopt;
    }
    NotePrinterSetting setting;
    // A workstation without a row is not an error: the struct's defaults are returned (graphic
    // mode, half-letter length, PC850).
    if (!st.query().next())
        return setting;
    // The table's checks hold the values to these; anything else read as
    // the default rather than guessed.
    setting.mode = st.value(QStringLiteral("Mode")).toString() == textName ? NotePrinterSetting::Mode::Text
                                                                          : NotePrinterSetting::Mode::Graphic;
    setting.queue = st.value(QStringLiteral("Antrean")).toString();
    // toInt() gives 0 for NULL or a non-number. Since 0 fails the range check, the default length
    // is kept; a stored 200 would keep the default too.
    const int length = st.value(QStringLiteral("PanjangForm")).toInt();
    if (length >= 1 && length <= TextForms::MaxFormLength)
        setting.formLength = length;
    // Only the exact "PC437" name selects PC437. Any other value, empty included, gives PC850,
    // which is also the struct's default.
    setting.codePage = st.value(QStringLiteral("KodeHalaman")).toString() == escpCodePageName(EscpCodePage::PC437)
        ? EscpCodePage::PC437
        : EscpCodePage::PC850;
    return setting;
}

QString problem(const NotePrinterSetting &setting)
{
    if (setting.formLength < 1 || setting.formLength > TextForms::MaxFormLength)
        return QStringLiteral("Panjang form harus 1 sampai %1 baris.").arg(TextForms::MaxFormLength);
    // The size is checked before isQueueName(), which also refuses names over 127 characters. This
    // way a too-long name gets the message that gives its length.
    if (setting.queue.size() > MaxQueue)
        return QStringLiteral("Nama antrean printer terlalu panjang: %1 karakter, paling banyak %2.")
            .arg(setting.queue.size())
            .arg(MaxQueue);
    if (!setting.queue.isEmpty() && !isQueueName(setting.queue))
        return QStringLiteral("Nama antrean printer \"%1\" tidak dapat dipakai: nama antrean CUPS tanpa spasi, "
                              "tanda kutip, \"/\", \"\\\" atau \"#\", dan tidak diawali \"-\".")
            .arg(setting.queue);
    // An empty queue passes in graphic mode, so a setting without a dot-matrix queue can still be
    // kept.
    if (setting.textMode() && setting.queue.isEmpty())
        return QStringLiteral("Pilih antrean printer dot matrix untuk mode teks.");
    return {};
}

bool write(QSqlDatabase db, const QString &workstation, const NotePrinterSetting &setting, QString *error)
{
    auto failed = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    // trimmed() makes a host name of only spaces count as empty.
    if (workstation.trimmed().isEmpty())
        return failed(QStringLiteral("Nama komputer ini kosong; setting printer nota tidak dapat disimpan."));
    if (workstation.size() > MaxWorkstation)
        return failed(QStringLiteral("Nama komputer \"%1\" lebih dari %2 karakter; setting printer nota tidak dapat "
                                     "disimpan.")
                          .arg(workstation)
                          .arg(MaxWorkstation));
    const QString why = problem(setting);
    if (!why.isEmpty())
        return failed(why);
    // Workstation is the key that decides between insert and update, so writing twice for one
    // workstation leaves a single row holding the latest values.
    SqlStatement st(db, QStringLiteral("insert into PrinterNota (Workstation, Mode, Antrean, PanjangForm, KodeHalaman) "
                                       "values (:ws, :mode, :queue, :length, :page) "
                                       "on duplicate key update Mode = values(Mode), Antrean = values(Antrean), "
                                       "PanjangForm = values(PanjangForm), KodeHalaman = values(KodeHalaman)"));
    st.bind({{QStringLiteral("ws"), workstation},
             {QStringLiteral("mode"), setting.textMode() ? textName : graphicName},
             {QStringLiteral("queue"), setting.queue},
             {QStringLiteral("length"), setting.formLength},
             {QStringLiteral("page"), escpCodePageName(setting.codePage)}});
    if (!st.exec())
        return failed(QStringLiteral("Setting printer nota tidak dapat disimpan.\n%1").arg(st.errorText()));
    return true;
}

} // namespace NotePrinterSettings
