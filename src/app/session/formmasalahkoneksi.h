#pragma once

#include <QDialog>

// "  Koneksi Database": why the connection to the server could not be
// opened (the server, the file to check, what to do) with "Coba Lagi" and
// "Tutup". Shown at start for every failure that a new database or a
// restore would not mend: a server that does not answer, an account or
// password it refuses, TLS it does not offer or a certificate not of the
// shop's CA, an unreadable koneksi.ini.
class TFormMasalahKoneksi : public QDialog
{
    Q_OBJECT
public:
    explicit TFormMasalahKoneksi(const QString &text, QWidget *parent = nullptr);

    // True when "Coba Lagi" was pressed; closing the window otherwise ends
    // the program.
    bool retry() const { return m_retry; }

private:
    bool m_retry = false;
};
