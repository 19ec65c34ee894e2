/*
 * Registers the accounting windows by name with WindowRegistry, each opened through sharedWindow
 * and exec, and gives the search dialog an editor for account rows; the book windows register
 * through their own modules.
 */
#include "accountingwindows.h"

#include "debtbooks.h"
#include "expensebooks.h"
#include "formlabarugi.h"
#include "formlabarugiomzet.h"
#include "formneraca.h"
#include "formpencarian.h"
#include "formperkiraanakuntansi.h"
#include "generalledgerwindows.h"
#include "sharedwindow.h"
#include "windowregistry.h"

void registerAccountingWindows()
{
    using WindowRegistry::add;
    add(QStringLiteral("PerkiraanAkuntansi"), [] { sharedWindow<TFormPerkiraanAkuntansi>().exec(); });
    // The search dialog lists whole MasterPerkiraan rows.
    TFormPencarian::registerEditor(QStringLiteral("Perkiraan"), [](const QSqlRecord &row) {
        // Passes the whole MasterPerkiraan row to the account window and hands back whatever
        // editRecord returns.
        return sharedWindow<TFormPerkiraanAkuntansi>().editRecord(row);
    });
    registerGeneralLedgerBooks();
    registerExpenseBooks();
    registerDebtBooks();
    add(QStringLiteral("Neraca"), [] { sharedWindow<TFormNeraca>().exec(); });
    add(QStringLiteral("LabaRugi"), [] { sharedWindow<TFormLabaRugi>().exec(); });
    add(QStringLiteral("LabaRugiOmzet"), [] { sharedWindow<TFormLabaRugiOmzet>().exec(); });
}
