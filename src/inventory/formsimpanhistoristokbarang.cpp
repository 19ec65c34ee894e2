/*
 * Stores the current stock as the history of the chosen month. After a yes/no question, it makes
 * one call to the server function SimpanHistoriStokBarang. HistoryMonth supplies the month and the
 * year. store reports success both by its return value and by closing the dialog with accept.
 */
#include "formsimpanhistoristokbarang.h"

#include "buttons.h"
#include "historymonth.h"
#include "messages.h"
#include "session.h"
#include "sqlstatement.h"

#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

TFormSimpanHistoriStokBarang::TFormSimpanHistoriStokBarang(QWidget *parent)
    : QDialog(parent), m_month(new HistoryMonth(this))
{
    setObjectName(QStringLiteral("TFormSimpanHistoriStokBarang"));
    setWindowTitle(QStringLiteral("Simpan Histori Stok Barang"));

    auto *save = makeButton(this, QStringLiteral("TombolSimpan"), QStringLiteral("Simpan Histori Stok Barang"),
                            ButtonRole::Default);
    auto *close = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup Form [Esc]"));
    connect(save, &QPushButton::clicked, this, &TFormSimpanHistoriStokBarang::store);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("Bulan"), m_month);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttonRow({save}, {close}));
}

bool TFormSimpanHistoriStokBarang::store()
{
    // Answering no returns false without touching the server, and the window stays open.
    if (!messages().askYesNo(QStringLiteral("Apakah yakin data stok barang untuk bulan ini akan disimpan ke history??")))
        return false;
    // One statement: the function's replace of the month is all or nothing.
    SqlStatement st(Session::db(), QStringLiteral("SELECT SimpanHistoriStokBarang(:Bulan,:Tahun)"));
    st.bind(QStringLiteral("Bulan"), m_month->month());
    // The year is bound as its decimal text, while the month is bound as HistoryMonth returns it.
    st.bind(QStringLiteral("Tahun"), QString::number(m_month->year()));
    // After a failure the server's text is shown and the dialog stays open, so the user can try
    // again.
    if (!st.exec()) {
        messages().error(st.errorText());
        return false;
    }
    // accept closes the dialog with Accepted, so a caller can check either the return value or the
    // result of exec.
    accept();
    return true;
}
