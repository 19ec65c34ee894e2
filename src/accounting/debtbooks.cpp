/*
 * Binds the names "BukuHutang" and "BukuPiutang" to actions that run, with exec, the window
 * sharedWindow returns for the payables or receivables form type.
 */
#include "debtbooks.h"

#include "formbukuhutang.h"
#include "formbukupiutang.h"
#include "sharedwindow.h"
#include "windowregistry.h"

void registerDebtBooks()
{
    WindowRegistry::add(QStringLiteral("BukuHutang"), [] { sharedWindow<TFormBukuHutang>().exec(); });
    WindowRegistry::add(QStringLiteral("BukuPiutang"), [] { sharedWindow<TFormBukuPiutang>().exec(); });
}
