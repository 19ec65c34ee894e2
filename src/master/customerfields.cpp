/*
 * Lists the customer columns for PartnerFields and adds the route, branch and "Last Close"
 * handling. fieldList() gives, for each column, its control, kind, length, clearing rules and the
 * uses (entry, edit, search) it is shown in. The constructor adds the route and branch rows
 * outside the search use, and values(), load() and clear() extend the base versions with them. An
 * event filter on "Last Close" rejects a text that is not 5 characters long when focus moves
 * inside the window, and puts back a fallback text.
 */
#include "customerfields.h"

#include "messages.h"
#include "routechoice.h"
#include "statementchooser.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSqlRecord>

namespace {

// The column name, used both in the field list and to fetch the edit through lineEdit().
const QString kLastClose = QStringLiteral("lastclose");

} // namespace

QList<PartnerField> CustomerFields::fieldList()
{
    using F = PartnerField;
    using K = PartnerField::Kind;
    const int everywhere = PartnerUse::Entry | PartnerUse::Edit | PartnerUse::Search;
    // Each entry pairs a stored column with a control name and a caption that need not match: the
    // Bank column is shown as "Kode Pos" and Pembeli as "E-Mail".
    return {
        F(QStringLiteral("IDCustomer"), QStringLiteral("EditKode"), QStringLiteral("Kode"), K::Key, 5)
            .shownIn(PartnerUse::Edit | PartnerUse::Search),
        F(QStringLiteral("NamaLengkap"), QStringLiteral("EditNamaLengkap"), QStringLiteral("Nama Customer"), K::Text, 100)
            .shownIn(everywhere),
        F(QStringLiteral("NamaKasir"), QStringLiteral("EditNamaPerusahaan"), QStringLiteral("Nama Perusahaan"), K::Text,
          100).shownIn(everywhere),
        F(QStringLiteral("Alamat"), QStringLiteral("EditAlamat"), QStringLiteral("Alamat"), K::Memo, 512)
            .shownIn(everywhere),
        F(QStringLiteral("Telp"), QStringLiteral("EditTelp"), QStringLiteral("Telp / Fax / HP"), K::Memo, 255)
            .shownIn(everywhere),
        F(QStringLiteral("Pembeli"), QStringLiteral("EditEmail"), QStringLiteral("E-Mail"), K::Text, 100)
            .shownIn(everywhere),
        F(QStringLiteral("NPWP"), QStringLiteral("EditNPWP"), QStringLiteral("NPWP"), K::Text, 20).shownIn(everywhere),
        F(QStringLiteral("Bank"), QStringLiteral("EditKodePos"), QStringLiteral("Kode Pos"), K::Digits, 30)
            .startsColumn().shownIn(everywhere),
        F(QStringLiteral("nomorrekening"), QStringLiteral("EditNomorRekening"), QStringLiteral("Nomor Rekening"),
          K::Digits, 30).keptOnClear(),
        F(QStringLiteral("BatasPelunasan"), QStringLiteral("EditBatasPelunasan"), QStringLiteral("Batas Pelunasan"),
          K::Days).cleared(QStringLiteral("30")).shownIn(everywhere),
        // DECIMAL(18,2) and DECIMAL(9,2): their digits and the decimal comma.
        F(QStringLiteral("tambahanrupiah"), QStringLiteral("EditTambahanRupiah"), QStringLiteral("Tambahan Rupiah"),
          K::Amount, 19).cleared(QStringLiteral("0")),
        F(QStringLiteral("tambahanpersen"), QStringLiteral("EditTambahanPersen"), QStringLiteral("Tambahan Persen"),
          K::Amount, 10).cleared(QStringLiteral("0")),
        F(kLastClose, QStringLiteral("EditLastClose"), QStringLiteral("Last Close"), K::Text, 5)
            .cleared(QStringLiteral("00001")).keptOnClear(),
        // Shown by the search dialog only; elsewhere a new customer gets "0"
        // and an edit keeps the stored value.
        F(QStringLiteral("KenaPajak"), QStringLiteral("ComboKenaPajak"), QStringLiteral("Kena Pajak"), K::TaxChoice)
            .cleared(QStringLiteral("0")).shownIn(PartnerUse::Search),
    };
}

CustomerFields::CustomerFields(int use, QWidget *parent) : PartnerFields(fieldList(), use, parent)
{
    // The search dialog gets neither route nor branch, so both pointers stay null there; values(),
    // load(), clear() and fillBranches() test them before use.
    if (use != PartnerUse::Search) {
        m_route = new RouteChoice(this);
        m_branch = new QComboBox(this);
        m_branch->setObjectName(QStringLiteral("ComboCabang"));
        addRow(QStringLiteral("Expedisi/ Kota"), m_route);
        addRow(QStringLiteral("Cabang"), m_branch);
    }
    // The filter is installed only when the field list yields an edit for lastclose.
    if (QLineEdit *lastClose = lineEdit(kLastClose))
        lastClose->installEventFilter(this);
}

MasterValues CustomerFields::values() const
{
    MasterValues v = PartnerFields::values();
    // Only m_route is tested because the route and the branch are created together.
    if (m_route) {
        v.insert(QStringLiteral("idrutepengiriman"), m_route->key());
        v.insert(QStringLiteral("idcabang"), StatementChooser::key(m_branch));
    }
    return v;
}

void CustomerFields::load(const QSqlRecord &row)
{
    PartnerFields::load(row);
    // Kept so that eventFilter can restore it when no fallback is set.
    m_loadedLastClose = row.value(kLastClose).toString();
    if (m_route) {
        m_route->setRoute(row.value(QStringLiteral("idrutepengiriman")).toInt());
        StatementChooser::selectKey(m_branch, row.value(QStringLiteral("idcabang")));
    }
}

void CustomerFields::clear()
{
    PartnerFields::clear();
    if (m_route)
        m_route->clear();
}

bool CustomerFields::fillBranches()
{
    if (!m_branch)
        return true;
    const bool filled = StatementChooser::fill(m_branch, QStringLiteral(" select * from mastercabang "),
                                               QStringLiteral("namacabang"), QStringLiteral("idcabang"));
    // Nothing stays chosen, whatever fill() did and even when it failed; values() then reports no
    // branch.
    m_branch->setCurrentIndex(-1);
    return filled;
}

bool CustomerFields::lastCloseFits(const QString &text)
{
    // Only the length counts, after trimming: "00001" and "AB C1" fit, " 123 " (3 once trimmed)
    // does not.
    return text.trimmed().size() == 5;
}

QString CustomerFields::lastCloseMessage()
{
    return QStringLiteral("Jumlah digit harus 5");
}

bool CustomerFields::eventFilter(QObject *watched, QEvent *event)
{
    QLineEdit *lastClose = lineEdit(kLastClose);
    if (watched == lastClose && event->type() == QEvent::FocusOut) {
        // Leaving the field for another field of the window; not another
        // window (a message box) taking the focus.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // A Tab or a click on another field checks the text. For example, "123" shows the message
        // and the field gets the fallback, or else the loaded value.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
            && !lastCloseFits(lastClose->text())) {
            messages().error(lastCloseMessage());
            // With no fallback set and no row loaded, the loaded value is empty.
            lastClose->setText(m_lastCloseFallback ? m_lastCloseFallback() : m_loadedLastClose);
        }
    }
    // Every event also reaches the base class filter.
    return PartnerFields::eventFilter(watched, event);
}
