// Qt's own dialogs show Indonesian: the buttons of questions and input
// boxes, the file and folder dialogs, the print preview's tools and the
// edit menu of an entry field.

#include "indonesiantexts.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

namespace {

QString plain(QString text)
{
    // Removes every '&' so that mnemonic markers do not enter comparisons: "&Ya" compares as "Ya".
    return text.remove(QLatin1Char('&'));
}

QStringList buttonTexts(QWidget *dialog)
{
    // Collects the buttons of every QDialogButtonBox in the dialog, sorted so that the platform's
    // button order does not matter.
    QStringList texts;
    for (QDialogButtonBox *box : dialog->findChildren<QDialogButtonBox *>())
        for (QAbstractButton *b : box->buttons())
            texts << plain(b->text());
    texts.sort();
    return texts;
}

QStringList labelTexts(QWidget *dialog)
{
    // Only labels with text are kept, sorted; callers test them with contains().
    QStringList texts;
    for (QLabel *l : dialog->findChildren<QLabel *>())
        if (!l->text().isEmpty())
            texts << plain(l->text());
    texts.sort();
    return texts;
}

} // namespace

class TestIndonesianTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Installed once, before any test, so every dialog created afterwards uses the texts.
    void initTestCase() { installIndonesianQtTexts(qApp); }

    void messageBoxButtons_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QStringList>("texts");
        // The expected lists are already sorted, to match the sort done in the test.
        QTest::newRow("yes no") << int(QMessageBox::Yes | QMessageBox::No) << QStringList{"Tidak", "Ya"};
        QTest::newRow("ok cancel") << int(QMessageBox::Ok | QMessageBox::Cancel) << QStringList{"Batal", "OK"};
        QTest::newRow("save close") << int(QMessageBox::Save | QMessageBox::Close) << QStringList{"Simpan", "Tutup"};
    }
    void messageBoxButtons()
    {
        QFETCH(int, buttons);
        QFETCH(QStringList, texts);
        QMessageBox box(QMessageBox::Question, QStringLiteral("Dagang"), QStringLiteral("Apakah yakin?"),
                        QMessageBox::StandardButtons(buttons));
        QStringList got;
        // The buttons are read from the box directly, without showing it.
        for (QAbstractButton *b : box.buttons())
            got << plain(b->text());
        got.sort();
        QCOMPARE(got, texts);
    }

    void inputBoxButtons()
    {
        QInputDialog input;
        input.show();
        QCOMPARE(buttonTexts(&input), (QStringList{"Batal", "OK"}));
    }

    void fileDialogs_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("open") << 0 << QStringList{"Batal", "Buka"};
        QTest::newRow("save") << 1 << QStringList{"Batal", "Simpan"};
        QTest::newRow("folder") << 2 << QStringList{"Batal", "Pilih"};
    }
    void fileDialogs()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, buttons);
        QFileDialog dialog;
        // Qt's own widget dialog rather than the native one, since only that one has child widgets
        // to read.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        // mode 0 is open, 1 is save and 2 is folder, as set in the _data rows.
        if (mode == 1)
            dialog.setAcceptMode(QFileDialog::AcceptSave);
        if (mode == 2)
            dialog.setFileMode(QFileDialog::Directory);
        dialog.show();
        QCOMPARE(buttonTexts(&dialog), buttons);
        const QStringList labels = labelTexts(&dialog);
        QVERIFY2(labels.contains(QStringLiteral("Lihat di:")), qPrintable(labels.join(QLatin1Char('|'))));
        // In folder mode the name field's label is "Folder:"; otherwise it is "Nama file:".
        QVERIFY(labels.contains(mode == 2 ? QStringLiteral("Folder:") : QStringLiteral("Nama file:")));
        QVERIFY(labels.contains(QStringLiteral("Jenis file:")));
    }

    void printPreviewTools()
    {
        QPrinter printer;
        QPrintPreviewDialog preview(&printer);
        QStringList texts;
        // Reads the first QToolBar found; separators have no text and are skipped.
        for (QAction *a : preview.findChild<QToolBar *>()->actions())
            if (!a->isSeparator())
                texts << plain(a->text());
        // No English tool text may remain.
        for (const QString &english : QStringList{"Print", "Page setup", "Next page", "Zoom in", "Landscape"})
            QVERIFY2(!texts.contains(english), qPrintable(texts.join(QLatin1Char('|'))));
        QVERIFY(texts.contains(QStringLiteral("Cetak")));
        QVERIFY(texts.contains(QStringLiteral("Halaman berikutnya")));
    }

    void entryFieldEditMenu()
    {
        QLineEdit edit;
        edit.setText(QStringLiteral("isi"));
        // createStandardContextMenu returns a new menu that the caller must delete, so unique_ptr
        // holds it.
        std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList texts;
        for (QAction *a : menu->actions())
            if (!a->isSeparator())
                texts << plain(a->text()).section(QLatin1Char('\t'), 0, 0);
        // Unlike the dialog tests, order matters here, because this list is not sorted.
        QCOMPARE(texts, (QStringList{"Batalkan", "Ulangi", "Potong", "Salin", "Tempel", "Hapus", "Pilih Semua"}));
    }
};

QTEST_MAIN(TestIndonesianTexts)
#include "test_indonesiantexts.moc"
