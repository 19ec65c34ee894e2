#pragma once

#include "noteprintersetting.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;

// "  Printer Nota": how this workstation prints its notes, kept on the
// server under the computer's host name (shown in the window), so each
// counter keeps its own printer whoever logs in there. "Printer Grafis"
// prints through the print dialog as before; "Printer Dot Matrix (teks)"
// sends the notes as text forms raw to a CUPS queue (the list CUPS knows,
// or a name typed), with the form length in lines of 1/6 inch (33 for a
// 5.5-inch form) and the printer's code page. "Cetak Percobaan" prints one
// form on the chosen queue with every line numbered and a column ruler, so
// the shop can align the forms before saving.
class TFormPrinterNota : public QDialog
{
    Q_OBJECT
public:
    explicit TFormPrinterNota(QWidget *parent = nullptr);

    // The setting as the controls show it, or nullopt after showing why
    // it cannot be used.
    std::optional<NotePrinterSetting> chosen() const;

    void TombolSimpanClick();
    void TombolCetakPercobaanClick();

    // The test form: formLength lines, each numbered, a ruler on the
    // second, the workstation and queue on the first.
    static TextForms testForm(const NotePrinterSetting &setting, const QString &workstation);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showSetting(const NotePrinterSetting &setting);

    QString m_workstation;
    QLabel *m_computer;
    QLabel *m_cups;
    QComboBox *m_mode;
    QComboBox *m_queue;
    QLineEdit *m_length;
    QComboBox *m_codePage;
};
