/*
 * Maps the window names in WindowRegistry to their openers. Entry and report windows reuse one
 * shared instance via sharedWindow and run it modally; the three correction names open the note
 * picker for the matching ConsignmentKind. It also installs ConsignmentHandOver.
 */
#include "consignmentwindows.h"

#include "consignmenthandover.h"
#include "consignmentnotepicker.h"
#include "formbiayaagen.h"
#include "formkembalititipan.h"
#include "formlaporantitipan.h"
#include "formtitipan.h"
#include "formtitipanagen.h"
#include "formtitipanterjual.h"
#include "sharedwindow.h"
#include "windowregistry.h"

void registerConsignmentWindows()
{
    WindowRegistry::add(QStringLiteral("Titipan"), [] { sharedWindow<TFormTitipan>().exec(); });
    WindowRegistry::add(QStringLiteral("TitipanTerjual"), [] { sharedWindow<TFormTitipanTerjual>().exec(); });
    WindowRegistry::add(QStringLiteral("ReturTitipan"), [] { sharedWindow<TFormKembaliTitipan>().exec(); });
    WindowRegistry::add(QStringLiteral("KoreksiTitipan"),
                        [] { ConsignmentNotePicker::of(ConsignmentKind::delivery()).exec(); });
    WindowRegistry::add(QStringLiteral("KoreksiTitipanTerjual"),
                        [] { ConsignmentNotePicker::of(ConsignmentKind::sold()).exec(); });
    WindowRegistry::add(QStringLiteral("KoreksiReturTitipan"),
                        [] { ConsignmentNotePicker::of(ConsignmentKind::returned()).exec(); });
    WindowRegistry::add(QStringLiteral("StokTitipanAgen"), [] { sharedWindow<TFormTitipanAgen>().exec(); });
    WindowRegistry::add(QStringLiteral("BiayaAgen"), [] { sharedWindow<TFormBiayaAgen>().exec(); });
    WindowRegistry::add(QStringLiteral("NotaTitipan"), [] { sharedWindow<TFormLaporanTitipan>().exec(); });
    ConsignmentHandOver::install();
}
