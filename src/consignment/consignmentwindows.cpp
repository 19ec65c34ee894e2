#include "consignmentwindows.h"

#include "consignmenthandover.h"
#include "formtitipan.h"
#include "sharedwindow.h"
#include "windowregistry.h"

void registerConsignmentWindows()
{
    WindowRegistry::add(QStringLiteral("Titipan"), [] { sharedWindow<TFormTitipan>().exec(); });
    ConsignmentHandOver::install();
}
