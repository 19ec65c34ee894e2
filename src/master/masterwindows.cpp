#include "masterwindows.h"

#include "formexpedisi.h"
#include "formkota.h"
#include "formpajak.h"
#include "formprovinsi.h"
#include "formrute.h"
#include "formsatuan.h"
#include "sharedwindow.h"
#include "windowregistry.h"

void registerMasterWindows()
{
    using WindowRegistry::add;
    add(QStringLiteral("MasterSatuan"), [] { sharedWindow<TFormSatuan>().exec(); });
    add(QStringLiteral("MasterPajak"), [] { sharedWindow<TFormPajak>().exec(); });
    add(QStringLiteral("MasterProvinsi"), [] { sharedWindow<TFormProvinsi>().exec(); });
    add(QStringLiteral("MasterKota"), [] { sharedWindow<TFormKota>().exec(); });
    add(QStringLiteral("MasterExpedisi"), [] { sharedWindow<TFormExpedisi>().exec(); });
    add(QStringLiteral("MasterRute"), [] { sharedWindow<TFormRute>().exec(); });
}
