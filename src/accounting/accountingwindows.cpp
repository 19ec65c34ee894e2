#include "accountingwindows.h"

#include "formpencarian.h"
#include "formperkiraanakuntansi.h"
#include "sharedwindow.h"
#include "windowregistry.h"

void registerAccountingWindows()
{
    using WindowRegistry::add;
    add(QStringLiteral("PerkiraanAkuntansi"), [] { sharedWindow<TFormPerkiraanAkuntansi>().exec(); });
    // The search dialog lists whole MasterPerkiraan rows.
    TFormPencarian::registerEditor(QStringLiteral("Perkiraan"), [](const QSqlRecord &row) {
        return sharedWindow<TFormPerkiraanAkuntansi>().editRecord(row);
    });
}
