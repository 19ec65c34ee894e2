/*
 * Builds the login reminder text from purchase notes that still have an amount open at or past
 * their due date, one line per note.
 */
#include "duepayables.h"

#include "numbertext.h"
#include "sqlstatement.h"

#include <QDate>

namespace DuePayables {

bool reminderText(const QSqlDatabase &db, QString *text, QString *error)
{
    SqlStatement st(db, QStringLiteral(
        "select namalengkap, hp.sisa, hp.batastanggal, s.bank from mastersupplier s, hpembelian hp  "
        "where hp.idsupplier=s.idsupplier and hp.batastanggal<=now() and hp.sisa>0 order by hp.batastanggal "));
    // On failure *text is left as it was; only a successful run clears and refills it.
    if (!st.exec()) {
        *error = st.errorText();
        return false;
    }
    text->clear();
    while (st.query().next()) {
        *text += st.query().value(0).toString() + QStringLiteral(" : ") + NumberText::plainFromDb(st.query().value(1))
            + QLatin1Char(' ') + st.query().value(2).toDate().toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char(' ')
            + st.query().value(3).toString() + QStringLiteral("\n\r");
    }
    return true;
}

} // namespace DuePayables
