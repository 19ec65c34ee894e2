/*
 * Registers the core windows and reports by id. Most ids open a dialog with exec, the three
 * reports call MainReports, and LogAudit first checks the user's rights. It also hands the busy
 * display its show and hide functions.
 */
#include "appwindows.h"

#include "formbackup.h"
#include "formcabang.h"
#include "formgantipassword.h"
#include "formjabatan.h"
#include "formrestore.h"
#include "formsettingawal.h"
#include "formtunggusebentar.h"
#include "formhapustransaksi.h"
#include "formlogaudit.h"
#include "formuser.h"
#include "mainreports.h"
#include "messages.h"
#include "activeuser.h"
#include "sharedwindow.h"
#include "windowregistry.h"

void registerAppWindows()
{
    using WindowRegistry::add;
    add(QStringLiteral("GantiPassword"), [] { sharedWindow<TFormGantiPassword>().exec(); });
    add(QStringLiteral("Jabatan"), [] { sharedWindow<TFormJabatan>().exec(); });
    add(QStringLiteral("User"), [] { sharedWindow<TFormUser>().exec(); });
    add(QStringLiteral("SettingAwal"), [] { sharedWindow<TFormSettingAwal>().exec(); });
    add(QStringLiteral("MasterCabang"), [] { sharedWindow<TFormCabang>().exec(); });
    add(QStringLiteral("Backup"), [] { sharedWindow<TFormBackUp>().exec(); });
    add(QStringLiteral("Restore"), [] { sharedWindow<TFormRestore>().exec(); });
    add(QStringLiteral("LaporanMasterBarang"), [] { MainReports::itemReport(); });
    add(QStringLiteral("LaporanDaftarStok"), [] { MainReports::stockReport(); });
    add(QStringLiteral("LaporanBarangRupiah"), [] { MainReports::stockValueReport(); });
    add(QStringLiteral("MaintainStok"), [] { sharedWindow<TFormHapusTransaksi>().exec(); });
    // The audit record is for the "Special" right alone, however it is reached.
    add(QStringLiteral("LogAudit"), [] {
        // The check sits inside the registered function, so every way of reaching the id goes
        // through it.
        if (!activeUser().rights.has(Rights::Special)) {
            messages().error(QStringLiteral("Anda tidak memiliki hak akses Special"));
            return;
        }
        sharedWindow<TFormLogAudit>().exec();
    });
    // The busy window of long actions (the transaction deletion).
    setBusyDisplay([](const QString &text) { sharedWindow<TFormTungguSebentar>().showStep(text); },
                   [] { sharedWindow<TFormTungguSebentar>().hide(); });
}
