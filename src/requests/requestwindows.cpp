/*
 * Registers the two request window names; each runs exec() on the window sharedWindow returns for
 * its form type.
 */
#include "requestwindows.h"

#include "formbalasrequest.h"
#include "formrequestpelanggan.h"
#include "sharedwindow.h"
#include "windowregistry.h"

void registerRequestWindows()
{
    using WindowRegistry::add;
    add(QStringLiteral("RequestPelanggan"), [] { sharedWindow<TFormRequestPelanggan>().exec(); });
    add(QStringLiteral("ViewRequestPelanggan"), [] { sharedWindow<TFormBalasRequest>().exec(); });
}
