/*
 * Registers the general ledger and cash book by name; each opens its single shared window modally.
 */
#include "generalledgerwindows.h"

#include "formbukubesar.h"
#include "formbukukas.h"
#include "sharedwindow.h"
#include "tdm.h"
#include "windowregistry.h"

void registerGeneralLedgerBooks()
{
    using WindowRegistry::add;
    add(QStringLiteral("BukuBesar"), [] { sharedWindow<TFormBukuBesar>().exec(); });
    add(QStringLiteral("BukuKas"), [] { sharedWindow<TFormBukuKas>().exec(); });
}
