#include "debtbooks.h"

#include "formbukuhutangpiutang.h"
#include "sharedwindow.h"
#include "windowregistry.h"

void registerDebtBooks()
{
    WindowRegistry::add(QStringLiteral("BukuHutang"), [] { sharedWindow<TFormBukuHutang>().exec(); });
    WindowRegistry::add(QStringLiteral("BukuPiutang"), [] { sharedWindow<TFormBukuPiutang>().exec(); });
}
