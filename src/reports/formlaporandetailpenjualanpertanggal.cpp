/*
 * Sales per-date detail report, with the Size combo and every sales-only button. Its caption is
 * "--".
 */
#include "formlaporandetailpenjualanpertanggal.h"

TFormLaporanDetailPenjualanPerTanggal::TFormLaporanDetailPenjualanPerTanggal(QWidget *parent)
    : DetailReportWindow(TradeSide::Sales, QStringLiteral("TFormLaporanDetailPenjualanPerTanggal"), QStringLiteral("--"),
                         parent)
{
}
